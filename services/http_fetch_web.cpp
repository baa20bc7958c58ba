// The browser build's HTTP: none. A page cannot open sockets, and the browser's own fetch is
// asynchronous while HttpGet blocks inside a Worker job (a deferred main-thread call here), so
// every URL fails at once with a message for the debug log. The remote configuration then
// behaves as after any failed fetch; the bundled default (a content file) works as everywhere.

#include "services/http_fetch.h"

namespace services {

bool HttpsSupported() {
    return false;
}

HttpResult HttpGet(const std::string& url, const HttpLimits&) {
    return {false, "", "the browser build fetches no URLs ('" + url + "')"};
}

void CancelHttpFetches() {}
void ResumeHttpFetches() {}

}  // namespace services
