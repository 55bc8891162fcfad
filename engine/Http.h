#pragma once
// HTTP GET with a time-out and response headers, driven from the frame loop.
// Results reach the callback on the game thread on a later frame.
#include <functional>
#include <string>
#include <vector>
#include <utility>

namespace eng {

struct HttpResponse {
    bool transportOk = false;  // the exchange completed (any status)
    long status = 0;           // HTTP status, 0 when none
    std::string error;         // transport error text
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Header value by name, regardless of case; empty when missing.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    bool Ok() const { return transportOk && status >= 200 && status < 300; }
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Starts a GET; the callback runs from Poll on a later frame.
    static void Get(const std::string& url, float timeoutSeconds, Callback cb,
                    const std::vector<std::pair<std::string, std::string>>& headers = {});
    // Drives transfers; called once per frame by the frame loop.
    static void Poll();
    static size_t ActiveCount();
    // Cancels every transfer without calling back (shutdown, tests).
    static void CancelAll();
};

} // namespace eng
