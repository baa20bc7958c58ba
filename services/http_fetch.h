#pragma once
/// One HTTP(S) GET with a time limit. Blocking: call it from a Worker job.

#include <string>

namespace services {

struct HttpResult {
    bool ok = false;
    std::string body;   // when ok
    std::string error;  // when not ok: what went wrong, for the debug log
};

/// GETs `url` ("http://host[:port][/path]", or https:// when this build has TLS); anything but
/// status 200 within `timeoutSeconds` (connect and each read) is an error.
HttpResult HttpGet(const std::string& url, int timeoutSeconds);

/// Whether https:// URLs can be fetched by this build.
bool HttpsSupported();

}  // namespace services
