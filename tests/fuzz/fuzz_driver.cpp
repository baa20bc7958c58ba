// The replay driver used where libFuzzer is not available (GCC builds, every `make test`):
// runs the harness over each seed file, then over a fixed number of fresh mutations of them,
// from a fixed random seed so that a failure can be replayed. A crash, a sanitizer report or
// a hang ends the process, which is what fails the test.
//
//   fuzz_<name> [--mutations N] [--seed S] [--max-len BYTES] SEED_FILE_OR_DIR...

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tokens that steer mutations toward the structures the parsers care about.
const char* const kTokens[] = {"{",
                               "}",
                               "[",
                               "]",
                               "\"",
                               ":",
                               ",",
                               "0",
                               "-1",
                               "1.5",
                               "1e999",
                               "null",
                               "true",
                               "\\u0000",
                               "[[[[",
                               "{\"a\":",
                               "2147483648",
                               "-2147483649",
                               "\"children\":[",
                               "<svg ",
                               "width=\"99999\"",
                               "IHDR",
                               "\"scene\"",
                               "@",
                               "#",
                               "[99999999999]",
                               "\r\n",
                               "HTTP/1.1 200 OK\r\n",
                               "Content-Length: ",
                               "Transfer-Encoding: chunked\r\n"};

class Mutator {
  public:
    explicit Mutator(uint64_t seed) : random_(seed) {}

    std::string Mutate(std::string input, const std::vector<std::string>& seeds, size_t maxLen) {
        const int rounds = 1 + Below(4);
        for (int r = 0; r < rounds; ++r) MutateOnce(input, seeds);
        if (input.size() > maxLen) input.resize(maxLen);
        return input;
    }

  private:
    size_t Below(size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_);
    }

    void MutateOnce(std::string& s, const std::vector<std::string>& seeds) {
        const size_t at = Below(s.size() + 1);
        switch (Below(8)) {
            case 0:  // flip a bit
                if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1 << Below(8));
                break;
            case 1:  // any byte
                if (!s.empty()) s[Below(s.size())] = static_cast<char>(Below(256));
                break;
            case 2:  // insert a token
                s.insert(at, kTokens[Below(std::size(kTokens))]);
                break;
            case 3: {  // delete a run
                const size_t n = Below(std::min<size_t>(s.size() - std::min(at, s.size()), 64) + 1);
                s.erase(std::min(at, s.size()), n);
                break;
            }
            case 4: {  // repeat a run (deep nesting, long arrays)
                if (s.empty()) break;
                const size_t from = Below(s.size());
                const size_t n = 1 + Below(std::min<size_t>(s.size() - from, 32));
                const std::string run = s.substr(from, n);
                const size_t times = 1 + Below(64);
                std::string repeated;
                for (size_t i = 0; i < times; ++i) repeated += run;
                s.insert(from, repeated);
                break;
            }
            case 5: {  // splice in part of another seed
                const std::string& other = seeds[Below(seeds.size())];
                if (other.empty()) break;
                const size_t from = Below(other.size());
                s.insert(at,
                         other.substr(from, 1 + Below(std::min<size_t>(other.size() - from, 256))));
                break;
            }
            case 6:  // cut short
                s.resize(at);
                break;
            default: {  // a digit run: numbers at and past every limit
                static const char* const kNumbers[] = {
                    "0", "65535", "4097", "2147483647", "99999999999999999999", "-0", "1e308"};
                s.insert(at, kNumbers[Below(std::size(kNumbers))]);
                break;
            }
        }
    }

    std::mt19937_64 random_;
};

}  // namespace

int main(int argc, char** argv) {
    long long mutations = 1000;
    uint64_t seed = 1;
    size_t maxLen = 256 * 1024;
    std::vector<std::string> seeds;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--mutations" && i + 1 < argc) {
            mutations = std::atoll(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--max-len" && i + 1 < argc) {
            maxLen = std::strtoull(argv[++i], nullptr, 10);
        } else if (fs::is_directory(arg)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::recursive_directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());  // the same order on every machine
            for (const auto& f : files) {
                seeds.push_back(ReadAll(f));
                names.push_back(f.string());
            }
        } else if (fs::is_regular_file(arg)) {
            seeds.push_back(ReadAll(arg));
            names.push_back(arg);
        } else {
            std::fprintf(stderr, "fuzz: no such seed file or folder: %s\n", arg.c_str());
            return 2;
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "fuzz: no seeds given\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    long long executions = 0;
    for (size_t i = 0; i < seeds.size(); ++i) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size());
        ++executions;
    }
    const char* lastInput = std::getenv("FUZZ_LAST_INPUT");
    Mutator mutator(seed);
    std::mt19937_64 pick(seed ^ 0x9e3779b97f4a7c15ull);
    for (long long m = 0; m < mutations; ++m) {
        const std::string input = mutator.Mutate(seeds[pick() % seeds.size()], seeds, maxLen);
        // With FUZZ_LAST_INPUT set, each input is saved first: after a crash it holds the culprit.
        if (lastInput) std::ofstream(lastInput, std::ios::binary | std::ios::trunc) << input;
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++executions;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %lld executions (%zu seeds, %lld mutations, seed %llu) in %.1f s, 0 crashes\n",
                fs::path(argv[0]).filename().c_str(), executions, seeds.size(), mutations,
                static_cast<unsigned long long>(seed), seconds);
    return 0;
}
