/*
 * Runs the prefs subcommands and turns their outcome into an exit status. RunPrefsCommand picks
 * the handler from the first word: Dump gathers the store's entries into one JSON object, and Set
 * serves both set and set-string. Set parses its arguments into a list of entries before opening
 * the store, then writes them in the order given.
 */
#include "engine/prefs/prefs_cli.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/prefs/prefs_store.h"

namespace engine {

namespace {

constexpr int kOk = 0;
constexpr int kStoreFailed = 1;
constexpr int kUsage = 2;

using Json = nlohmann::json;

// Keys and values are arbitrary bytes; replacing invalid UTF-8 keeps dump from throwing and
// keeps every message on one line.
std::string ToText(const Json& json) {
    // The -1 turns indentation off, which puts a whole object on one line; false leaves valid
    // non-ASCII text unescaped.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Quote(const std::string& text) {
    return ToText(Json(text));
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 with stop at
    // the x and is rejected by the second test. Empty text, a leading plus or space, and
    // 2147483648 set ec instead.
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

// One K=V argument as the entry to write, or the line explaining why it is not one.
std::optional<PrefsStore::Entry> ParseAssignment(const std::string& arg, bool isInt,
                                                 std::string* problem) {
    // Splitting at the first '=' means a key cannot contain one but a value can: a=b=c gives key a
    // and value b=c.
    const size_t equals = arg.find('=');
    if (equals == std::string::npos) {
        *problem = Quote(arg) + " is not K=V";
        return std::nullopt;
    }
    PrefsStore::Entry entry;
    entry.key = arg.substr(0, equals);
    entry.isInt = isInt;
    if (entry.key.empty()) {
        *problem = Quote(arg) + " has an empty key";
        return std::nullopt;
    }
    // For "K=" this yields an empty string, which set-string accepts and set rejects in ParseInt.
    const std::string value = arg.substr(equals + 1);
    if (!isInt) {
        entry.stringValue = value;
        return entry;
    }
    const std::optional<int> number = ParseInt(value);
    if (!number) {
        *problem = Quote(arg) + ": " + Quote(value) + " is not a decimal 32-bit integer";
        return std::nullopt;
    }
    entry.intValue = *number;
    return entry;
}

// On null the reason has already been written to err, so callers only return kStoreFailed.
std::unique_ptr<PrefsStore> OpenStore(const std::string& dataDir, std::ostream& err) {
    std::string report;
    auto store = PrefsStore::Open(dataDir, &report);
    // Also printed when the store did open: a file was moved aside and the user should know.
    if (!report.empty()) err << report << '\n';
    return store;
}

int Dump(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
         std::ostream& err) {
    // args[0] is the command word itself, so a size of 1 means no extra arguments.
    if (args.size() > 1) {
        err << "prefs dump: unexpected argument " << Quote(args[1]) << '\n';
        return kUsage;
    }
    const auto store = OpenStore(dataDir, err);
    if (!store) return kStoreFailed;
    // Starting from an object rather than a default Json makes an empty store print {} instead of
    // null.
    Json all = Json::object();
    for (const PrefsStore::Entry& entry : store->All()) {
        all[entry.key] = entry.isInt ? Json(entry.intValue) : Json(entry.stringValue);
    }
    out << ToText(all) << '\n';
    return kOk;
}

int Set(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& err) {
    const std::string& command = args[0];
    if (args.size() < 2) {
        err << "prefs " << command << ": give at least one K=V\n";
        return kUsage;
    }
    std::vector<PrefsStore::Entry> entries;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string problem;
        auto entry = ParseAssignment(args[i], command == "set", &problem);
        if (!entry) {
            err << "prefs " << command << ": " << problem << '\n';
            return kUsage;
        }
        entries.push_back(std::move(*entry));
    }
    const auto store = OpenStore(dataDir, err);
    if (!store) return kStoreFailed;
    // Each entry is a separate write, so a failure partway leaves the earlier ones stored. With a
    // repeated key the last wins: K=1 K=2 ends with 2.
    for (const PrefsStore::Entry& entry : entries) {
        const bool written = entry.isInt ? store->SetInt(entry.key, entry.intValue)
                                         : store->SetString(entry.key, entry.stringValue);
        if (!written) {
            err << store->lastError() << '\n';
            return kStoreFailed;
        }
    }
    return kOk;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir,
                    std::ostream& out, std::ostream& err) {
    // Must come before the lines below, which read args[0].
    if (args.empty()) {
        err << "prefs: missing command: use dump, set K=V or set-string K=V\n";
        return kUsage;
    }
    if (args[0] == "dump") return Dump(args, dataDir, out, err);
    if (args[0] == "set" || args[0] == "set-string") return Set(args, dataDir, err);
    err << "prefs: unknown command " << Quote(args[0]) << ": use dump, set or set-string\n";
    return kUsage;
}

}  // namespace engine
