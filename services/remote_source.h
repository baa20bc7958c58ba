#pragma once
/// Where the remote-configuration service gets its answers (--remote): the bundled default
/// answer (content/remote_default.json), a JSON file, an HTTP(S) URL, or nothing at all.

#include <cstddef>
#include <string>

namespace services {

/// The bundled answer, under content/.
inline constexpr const char* kBundledRemoteAnswer = "remote_default.json";
/// Whole fetch, connect to last byte.
inline constexpr int kRemoteFetchTimeoutSeconds = 5;
/// The real answer is under 1 KB; anything far past it is a broken or hostile server.
inline constexpr size_t kRemoteAnswerMaxBytes = 256 * 1024;

struct RemoteSource {
    enum class Kind { Bundled, File, Url, Off };
    Kind kind = Kind::Bundled;
    std::string location = kBundledRemoteAnswer;  // the content path, file path or URL
    /// Off only: why nothing is served although a source was asked for (it failed when it was
    /// read once for the whole session, as a recording does); `location` then describes it.
    std::string unanswered;

    /// From the option's text: "" the bundled answer, "off", an http:// or https:// URL, else a
    /// file path.
    static RemoteSource FromOption(const std::string& option);
    /// Off, because `asked` was read once for the session and failed with `why`: fetches fail
    /// with that reason and name `asked`, so the log tells what really went wrong.
    static RemoteSource Unanswered(const RemoteSource& asked, std::string why);
    /// "the bundled default", "file 'x.json'", "'http://...'", "off", for log lines.
    std::string Describe() const;
};

struct SourceText {
    bool ok = false;
    std::string text;   // when ok
    std::string error;  // when not
};

/// Reads a Bundled or File source at once; Url and Off are not read here.
SourceText ReadLocalSource(const RemoteSource& source);

}  // namespace services
