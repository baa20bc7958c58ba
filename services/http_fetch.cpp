#include "services/http_fetch.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "services/http_header_budget.h"
#include "services/worker.h"

namespace services {
namespace {

using Clock = std::chrono::steady_clock;

bool IsHttpUrl(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    const std::string prefix = url.substr(0, scheme);
    if (prefix != "http" && prefix != "https") return false;
    const auto host = scheme + 3;
    return host < url.size() && url[host] != '/';
}

// One request. The request runs on a thread of its own and the caller stops waiting at the
// deadline (or on cancel), leaving the thread to unwind by itself: the library gives up at its
// next callback, or at its own timeout a second later. Everything the thread touches lives
// here, shared.
struct Flight {
    std::mutex mutex;
    std::condition_variable wake;
    bool finished = false;
    bool cancelled = false;
    HttpResult result;
};

struct Registry {
    std::mutex mutex;
    std::set<std::shared_ptr<Flight>> live;
    bool cancelled = false;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry();  // never destroyed: a flight may outlive exit
    return *registry;
}

constexpr double kTimeoutMargin = 1.0;
// Redirects followed before giving up; each hop's headers count against the same budget.
constexpr long kMaxRedirects = 5;

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", s);
    return text;
}

void InitLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// What the callbacks of one transfer share.
struct Transfer {
    std::shared_ptr<Flight> flight;
    HttpHeaderBudget headers;
    size_t maxBodyBytes = 0;
    std::string body;
    std::string tooLarge;  // which cap tripped, when one did

    bool Stopped() {
        std::lock_guard<std::mutex> lock(flight->mutex);
        return flight->cancelled;
    }
};

// Returning anything but `size` (or non-zero from the progress callback) aborts the transfer.
size_t OnHeader(char* data, size_t one, size_t size, void* user) {
    auto* t = static_cast<Transfer*>(user);
    (void)one;  // always 1
    if (!t->headers.Take(std::string_view(data, size))) {
        t->tooLarge = t->headers.error();
        return 0;
    }
    // A declared length over the cap is refused before a byte of the body is read.
    if (const auto declared = t->headers.contentLength(); declared && *declared > t->maxBodyBytes) {
        t->tooLarge = HttpBodyTooLargeError(t->maxBodyBytes);
        return 0;
    }
    return t->Stopped() ? 0 : size;
}

size_t OnBody(char* data, size_t one, size_t size, void* user) {
    auto* t = static_cast<Transfer*>(user);
    (void)one;
    if (t->body.size() + size > t->maxBodyBytes) {
        t->tooLarge = HttpBodyTooLargeError(t->maxBodyBytes);
        return 0;
    }
    t->body.append(data, size);
    return t->Stopped() ? 0 : size;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->Stopped() ? 1 : 0;
}

// Runs on the flight's own thread.
void Fetch(const std::shared_ptr<Flight>& flight, const std::string& url, HttpLimits limits) {
    Transfer t{flight,
               HttpHeaderBudget(limits.maxHeaderBytes, limits.maxHeaderLines),
               limits.maxBodyBytes,
               {},
               {}};
    HttpResult result;
    char message[CURL_ERROR_SIZE] = "";
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a request";
    } else {
        const auto timeoutMs = static_cast<long>((limits.totalSeconds + kTimeoutMargin) * 1000);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        // The library's timeout only backs the deadline up: a second later, so that a loaded
        // machine waking the caller late still reports the deadline.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // The game asks the server it was given, never one the environment names.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        const CURLcode code = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        if (!t.tooLarge.empty()) {
            result.error = t.tooLarge;
        } else if (code != CURLE_OK) {
            // The library keeps one line of the head whole before handing it on, up to a
            // length of its own, and runs out of room past it: that is the header cap too.
            result.error = code == CURLE_OUT_OF_MEMORY && t.headers.inHead()
                               ? t.headers.LineTooLongError()
                               : "request failed: " +
                                     std::string(*message ? message : curl_easy_strerror(code));
        } else if (status != 200) {
            result.error = "the server answered with status " + std::to_string(status);
        } else {
            result.ok = true;
            result.body = std::move(t.body);
        }
    }
    std::lock_guard<std::mutex> lock(flight->mutex);
    flight->result = std::move(result);
    flight->finished = true;
    flight->wake.notify_all();
}

}  // namespace

bool HttpsSupported() {
    InitLibraryOnce();
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    return info && (info->features & CURL_VERSION_SSL) != 0;
}

HttpResult HttpGet(const std::string& url, const HttpLimits& limits) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(limits.totalSeconds));
    if (!IsHttpUrl(url)) return {false, "", "'" + url + "' is not an http:// or https:// URL"};
    if (url.rfind("https", 0) == 0 && !HttpsSupported())
        return {false, "", "this build cannot fetch https:// URLs"};
    InitLibraryOnce();
    auto flight = std::make_shared<Flight>();

    Registry& registry = TheRegistry();
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        if (registry.cancelled) return {false, "", "cancelled: the game is quitting"};
        registry.live.insert(flight);
    }
    std::thread(Fetch, flight, url, limits).detach();

    HttpResult result;
    {
        std::unique_lock<std::mutex> lock(flight->mutex);
        flight->wake.wait_until(lock, deadline,
                                [&flight] { return flight->finished || flight->cancelled; });
        if (flight->finished) {
            result = std::move(flight->result);
        } else {
            result.error = flight->cancelled
                               ? "cancelled: the game is quitting"
                               : "no whole answer within " + Seconds(limits.totalSeconds) + " s";
            flight->cancelled = true;  // the transfer gives up at its next callback
        }
    }
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.live.erase(flight);
    return result;
}

void HttpGetAsync(const std::string& url, const HttpLimits& limits,
                  std::function<void(HttpResult)> done) {
    auto result = std::make_shared<HttpResult>();
    Worker::Run([url, limits, result] { *result = HttpGet(url, limits); },
                [result, done = std::move(done)] {
                    if (done) done(std::move(*result));
                });
}

void CancelHttpFetches() {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.cancelled = true;
    for (const auto& flight : registry.live) {
        std::lock_guard<std::mutex> flightLock(flight->mutex);
        flight->cancelled = true;
        flight->wake.notify_all();
    }
}

void ResumeHttpFetches() {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.cancelled = false;
}

}  // namespace services
