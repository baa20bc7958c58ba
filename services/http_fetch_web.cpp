// The browser build's HTTP: the page's own fetch. A page cannot open sockets and has no
// threads to block, so only HttpGetAsync fetches: the request runs in the browser while the
// frames go on, and its end is handed to the main thread like any platform completion. The
// limits and the error texts are the desktop's, so the remote configuration's rules (throttle,
// cache, failure) see the same results on both.

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "services/http_fetch.h"
#include "services/main_thread.h"

namespace services {
namespace {

// Starts one fetch; its end calls hunch_web_fetch_done(id, ok, bytes, length) once, with the
// body or the error text in memory the C side frees. The whole fetch, from the request to the
// last byte, has `seconds`; a body past `maxBytes` is refused (by its declared length before
// reading, or as it streams). Module.hunchFetch keeps the fetches in flight for a cancel.
EM_JS(void, hunch_fetch_start, (int id, const char* url, double seconds, double maxBytes), {
    var state = Module.hunchFetch =
        Module.hunchFetch || {live : {}, cancelled : false, started : 0};
    var target = UTF8ToString(url);
    var settled = false;
    var controller = typeof AbortController != 'undefined' ? new AbortController() : null;
    var timer = 0;
    var hand = function(ok, bytes) {
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        delete state.live[id];
        var ptr = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, ptr);
        Module._hunch_web_fetch_done(id, ok ? 1 : 0, ptr, bytes.length);
    };
    var failWith = function(text) {
        if (controller) controller.abort();
        hand(false, new TextEncoder().encode(text));
    };
    if (state.cancelled) {
        failWith('cancelled: the game is quitting');
        return;
    }
    state.started++;
    state.live[id] = failWith;
    timer = setTimeout(
        function() { failWith('no whole answer within ' + seconds + ' s'); }, seconds * 1000);
    var tooLarge = "the answer's body is larger than " + maxBytes + ' bytes';
    fetch(target, {
        cache : 'no-store',
        credentials : 'omit',
        redirect : 'follow',
        signal : controller ? controller.signal : undefined
    })
        .then(function(response) {
            if (settled) return;
            if (response.status != 200) {
                failWith('the server answered with status ' + response.status);
                return;
            }
            var declared = response.headers.get('Content-Length');
            if (declared != null && Number(declared) > maxBytes) {
                failWith(tooLarge);
                return;
            }
            var chunks = [];
            var length = 0;
            var whole = function() {
                var body = new Uint8Array(length);
                var at = 0;
                chunks.forEach(function(c) {
                    body.set(c, at);
                    at += c.length;
                });
                hand(true, body);
            };
            if (!response.body || !response.body.getReader) {
                return response.arrayBuffer().then(function(buffer) {
                    if (buffer.byteLength > maxBytes) return failWith(tooLarge);
                    chunks.push(new Uint8Array(buffer));
                    length = buffer.byteLength;
                    whole();
                });
            }
            var reader = response.body.getReader();
            var pump = function() {
                return reader.read().then(function(step) {
                    if (settled) return;
                    if (step.done) return whole();
                    length += step.value.length;
                    if (length > maxBytes) return failWith(tooLarge);
                    chunks.push(step.value);
                    return pump();
                });
            };
            return pump();
        })
        .catch(function(e) { failWith('request failed: ' + ((e && e.message) || e)); });
});

EM_JS(void, hunch_fetch_cancel_all, (), {
    var state = Module.hunchFetch =
        Module.hunchFetch || {live : {}, cancelled : false, started : 0};
    state.cancelled = true;
    Object.keys(state.live).forEach(function(id) {
        state.live[id]('cancelled: the game is quitting');
    });
});

EM_JS(void, hunch_fetch_resume, (), {
    var state = Module.hunchFetch =
        Module.hunchFetch || {live : {}, cancelled : false, started : 0};
    state.cancelled = false;
});

std::map<int, std::function<void(HttpResult)>>& Waiting() {
    static auto* waiting = new std::map<int, std::function<void(HttpResult)>>();
    return *waiting;
}

bool IsHttpUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0 &&
            url[prefix.size()] != '/')
            return true;
    }
    return false;
}

}  // namespace

bool HttpsSupported() {
    return true;  // the browser holds the TLS
}

HttpResult HttpGet(const std::string& url, const HttpLimits&) {
    return {false, "", "the browser build cannot wait for '" + url + "': use HttpGetAsync"};
}

void HttpGetAsync(const std::string& url, const HttpLimits& limits,
                  std::function<void(HttpResult)> done) {
    if (!IsHttpUrl(url)) {
        HttpResult result{false, "", "'" + url + "' is not an http:// or https:// URL"};
        MainThread::Post([result = std::move(result), done = std::move(done)]() mutable {
            if (done) done(std::move(result));
        });
        return;
    }
    static int next = 0;
    const int id = ++next;
    Waiting()[id] = std::move(done);
    hunch_fetch_start(id, url.c_str(), limits.totalSeconds,
                      static_cast<double>(limits.maxBodyBytes));
}

void CancelHttpFetches() {
    hunch_fetch_cancel_all();
}

void ResumeHttpFetches() {
    hunch_fetch_resume();
}

}  // namespace services

/// The end of a fetch started by hunch_fetch_start: the body (ok) or the error text, in memory
/// the page allocated for us.
extern "C" EMSCRIPTEN_KEEPALIVE void hunch_web_fetch_done(int id, int ok, unsigned char* bytes,
                                                          int length) {
    services::HttpResult result;
    result.ok = ok != 0;
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    std::free(bytes);
    if (result.ok)
        result.body = std::move(text);
    else
        result.error = std::move(text);
    auto& waiting = services::Waiting();
    auto it = waiting.find(id);
    if (it == waiting.end()) return;
    auto done = std::move(it->second);
    waiting.erase(it);
    services::MainThread::Post([result = std::move(result), done = std::move(done)]() mutable {
        if (done) done(std::move(result));
    });
}
