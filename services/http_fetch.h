#pragma once
/// One HTTP(S) GET with a time limit and a size limit. Blocking: call it from a Worker job.

#include <cstddef>
#include <functional>
#include <string>

namespace services {

struct HttpResult {
    bool ok = false;
    std::string body;   // when ok
    std::string error;  // when not ok: what went wrong, for the debug log
};

struct HttpLimits {
    /// From the start of the call to the last byte of the answer, connecting included: a
    /// server that trickles its answer cannot stretch the fetch past this.
    double totalSeconds = 5;
    /// Longest answer body accepted; a longer one is cut off and the fetch fails.
    size_t maxBodyBytes = 256 * 1024;
    /// The status line and header lines together, of every redirect followed: longer, or more
    /// lines, and the fetch fails before the body is read. Real answers have a few hundred
    /// bytes in a dozen lines.
    size_t maxHeaderBytes = 64 * 1024;
    size_t maxHeaderLines = 256;
};

/// GETs `url` ("http://host[:port][/path]", or https:// when this build has TLS); anything but
/// status 200 with the whole answer within the limits is an error, and the error says which
/// limit an answer passed.
HttpResult HttpGet(const std::string& url, const HttpLimits& limits);

/// The same GET without holding up the frame: `done` gets the result on the main thread at the
/// start of a later frame (MainThread). The desktop runs HttpGet as a Worker job; the browser
/// uses its own asynchronous fetch, under the same limits and with the same errors.
void HttpGetAsync(const std::string& url, const HttpLimits& limits,
                  std::function<void(HttpResult)> done);

/// Makes every fetch in flight, and any started until ResumeHttpFetches, fail at once with
/// "cancelled". Safe from any thread; quitting calls it so that no fetch holds the exit.
void CancelHttpFetches();
/// Lets fetches run again (a fresh run after a cancel).
void ResumeHttpFetches();

/// Whether https:// URLs can be fetched by this build.
bool HttpsSupported();

}  // namespace services
