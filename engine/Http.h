#pragma once
// HTTP GET with a time-out and response headers, driven from the frame loop
// (libcurl multi interface, no thread). Results reach the callback on the game
// thread from a later Poll. TLS peers and host names are always verified;
// redirects are followed (up to 5, http and https only).
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

namespace eng {

struct HttpResponse {
    bool transportOk = false;  // the exchange completed (any status)
    long status = 0;           // HTTP status, 0 when none
    std::string error;         // transport error text
    std::string body;
    // Headers of the final response, in arrival order.
    std::vector<std::pair<std::string, std::string>> headers;
    // Header value by name, regardless of case; empty when missing.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    bool Ok() const { return transportOk && status >= 200 && status < 300; }
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Starts a GET; the callback runs from Poll on a later frame. A body
    // larger than 8 MiB fails the request.
    static void Get(const std::string& url, float timeoutSeconds, Callback cb,
                    const std::vector<std::pair<std::string, std::string>>& headers = {});
    // Drives transfers; called once per frame by the frame loop.
    static void Poll();
    static size_t ActiveCount();
    // Cancels every transfer without calling back (shutdown, tests).
    static void CancelAll();
};

} // namespace eng
