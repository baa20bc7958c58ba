#include "services/http_fetch.h"

#include <httplib.h>

#include <optional>

namespace services {
namespace {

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

}  // namespace

bool HttpsSupported() {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    return true;
#else
    return false;
#endif
}

HttpResult HttpGet(const std::string& url, int timeoutSeconds) {
    const auto parts = Split(url);
    if (!parts) return {false, "", "'" + url + "' is not an http:// or https:// URL"};
    if (parts->base.rfind("https", 0) == 0 && !HttpsSupported())
        return {false, "", "this build cannot fetch https:// URLs"};
    httplib::Client client(parts->base);
    if (!client.is_valid()) return {false, "", "cannot make a client for '" + parts->base + "'"};
    client.set_connection_timeout(timeoutSeconds, 0);
    client.set_read_timeout(timeoutSeconds, 0);
    client.set_write_timeout(timeoutSeconds, 0);
    client.set_follow_location(true);
    auto response = client.Get(parts->path);
    if (!response) return {false, "", "request failed: " + httplib::to_string(response.error())};
    if (response->status != 200)
        return {false, "", "the server answered with status " + std::to_string(response->status)};
    return {true, response->body, ""};
}

}  // namespace services
