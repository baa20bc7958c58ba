#include "services/http_fetch.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "services/worker.h"

namespace services {
namespace {

using Clock = std::chrono::steady_clock;

struct SplitUrl {
    std::string base;  // scheme://host[:port]
    std::string path;  // from the first '/' after the host, "/" when none
};

std::optional<SplitUrl> Split(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return std::nullopt;
    const std::string prefix = url.substr(0, scheme);
    if (prefix != "http" && prefix != "https") return std::nullopt;
    const auto slash = url.find('/', scheme + 3);
    if (slash == scheme + 3) return std::nullopt;  // no host
    if (slash == std::string::npos) return SplitUrl{url, "/"};
    return SplitUrl{url.substr(0, slash), url.substr(slash)};
}

// One request. The library's own timeouts apply to each connect and each read, so a server
// sending a byte now and then never trips them; the request therefore runs on a thread of its
// own and the caller stops waiting at the deadline (or on cancel), shutting the socket and
// leaving the thread to unwind by itself. Everything the thread touches lives here, shared.
struct Flight {
    std::mutex mutex;
    std::condition_variable wake;
    bool finished = false;
    bool cancelled = false;
    HttpResult result;
    std::unique_ptr<httplib::Client> client;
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

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", s);
    return text;
}

void SetTimeouts(httplib::Client& client, double seconds) {
    const auto whole = static_cast<time_t>(seconds);
    const auto micros = static_cast<time_t>((seconds - static_cast<double>(whole)) * 1e6);
    client.set_connection_timeout(whole, micros);
    client.set_read_timeout(whole, micros);
    client.set_write_timeout(whole, micros);
}

// Runs on the flight's own thread.
void Fetch(const std::shared_ptr<Flight>& flight, const std::string& path, size_t maxBytes) {
    std::string body;
    bool tooLarge = false;
    auto stopped = [&flight] {
        std::lock_guard<std::mutex> lock(flight->mutex);
        return flight->cancelled;
    };
    auto response = flight->client->Get(
        path,
        [&](const httplib::Response& head) {
            // A declared length over the cap is refused before a byte of it is read.
            if (head.has_header("Content-Length")) {
                const std::string length = head.get_header_value("Content-Length");
                if (length.size() > 15 || std::stoull("0" + length) > maxBytes) {
                    tooLarge = true;
                    return false;
                }
            }
            return true;
        },
        [&](const char* data, size_t size) {
            if (body.size() + size > maxBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, size);
            return !stopped();
        });
    HttpResult result;
    if (tooLarge) {
        result.error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
    } else if (!response) {
        result.error = "request failed: " + httplib::to_string(response.error());
    } else if (response->status != 200) {
        result.error = "the server answered with status " + std::to_string(response->status);
    } else {
        result.ok = true;
        result.body = std::move(body);
    }
    std::lock_guard<std::mutex> lock(flight->mutex);
    flight->result = std::move(result);
    flight->finished = true;
    flight->wake.notify_all();
}

}  // namespace

bool HttpsSupported() {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    return true;
#else
    return false;
#endif
}

HttpResult HttpGet(const std::string& url, const HttpLimits& limits) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(limits.totalSeconds));
    const auto parts = Split(url);
    if (!parts) return {false, "", "'" + url + "' is not an http:// or https:// URL"};
    if (parts->base.rfind("https", 0) == 0 && !HttpsSupported())
        return {false, "", "this build cannot fetch https:// URLs"};
    auto flight = std::make_shared<Flight>();
    flight->client = std::make_unique<httplib::Client>(parts->base);
    if (!flight->client->is_valid())
        return {false, "", "cannot make a client for '" + parts->base + "'"};
    // The library's timeouts only back the deadline up: a second later, so that a loaded machine
    // waking this thread late still reports the deadline, not whichever read gave up first.
    SetTimeouts(*flight->client, limits.totalSeconds + kTimeoutMargin);
    flight->client->set_follow_location(true);

    Registry& registry = TheRegistry();
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        if (registry.cancelled) return {false, "", "cancelled: the game is quitting"};
        registry.live.insert(flight);
    }
    std::thread(Fetch, flight, parts->path, limits.maxBodyBytes).detach();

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
            flight->cancelled = true;  // the receiver gives up at its next chunk
        }
    }
    // Wakes a read blocked on the socket; a flight still connecting gives up at its own
    // connection timeout, a second after the deadline.
    if (!result.ok) flight->client->stop();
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
