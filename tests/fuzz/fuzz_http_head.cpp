// What a server may answer to the game's fetch, byte for byte: its status line, its header
// lines and its body reach the real client through a loopback socket, under small caps. The
// fetch must end (the server hangs up after the input), stay within the caps, and the header
// budget must agree with itself whatever lines it is fed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "fuzz_support.h"
#include "services/http_fetch.h"
#include "services/http_header_budget.h"

namespace {

constexpr size_t kMaxBody = 4096;
constexpr size_t kMaxHead = 2048;
constexpr size_t kMaxLines = 16;

/// Answers each connection, one after another, with the current input, then hangs up.
class OneAnswerServer {
  public:
    OneAnswerServer() {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (listen_ < 0 || bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(listen_, 8) != 0)
            abort();
        socklen_t len = sizeof addr;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/config";
        std::thread([this] { Serve(); }).detach();  // lives as long as the process
    }
    const std::string& url() const { return url_; }
    void SetAnswer(std::string_view answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = answer;
    }

  private:
    void Serve() {
        for (;;) {
            const int fd = accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            std::string head;
            char buffer[1024];
            while (head.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                head.append(buffer, static_cast<size_t>(n));
            }
            std::string answer;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                answer = answer_;
            }
            size_t sent = 0;
            while (sent < answer.size()) {
                const ssize_t n =
                    send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;  // the client gave up: a cap tripped
                sent += static_cast<size_t>(n);
            }
            shutdown(fd, SHUT_RDWR);
            close(fd);
        }
    }

    int listen_ = -1;
    std::string url_;
    std::mutex mutex_;
    std::string answer_;
};

void CheckBudget(std::string_view text) {
    services::HttpHeaderBudget budget(kMaxHead, kMaxLines);
    size_t bytes = 0;
    size_t lines = 0;
    bool refused = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end == std::string_view::npos ? end : end + 1);
        text.remove_prefix(line.size());
        bytes += line.size();
        ++lines;
        const bool taken = budget.Take(line);
        // Once refused, always refused; refused exactly when a cap is passed.
        if (refused && taken) abort();
        if (!refused && taken == (bytes > kMaxHead || lines > kMaxLines)) abort();
        if (!taken && budget.error().empty()) abort();
        refused = refused || !taken;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static OneAnswerServer* server = [] {
        fuzz::ScratchDir();  // quiet logs
        return new OneAnswerServer();
    }();
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    CheckBudget(answer);
    server->SetAnswer(answer);
    const services::HttpResult result =
        services::HttpGet(server->url(), {2.0, kMaxBody, kMaxHead, kMaxLines});
    if (result.ok && result.body.size() > kMaxBody) abort();
    if (!result.ok && result.error.empty()) abort();
    return 0;
}
