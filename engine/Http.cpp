/*
 * Runs HTTP GET requests through one shared libcurl multi handle without blocking the caller. Get
 * builds a Transfer, sets up its easy handle and queues it; libcurl then fills its response
 * through OnHeader and OnBody while Poll drives the transfers. Poll records each result, frees the
 * curl handles and only then runs the callbacks. A null easy handle marks a transfer as finished,
 * which is how Poll separates those to report from those still in progress. The state has no lock,
 * so the calls belong on one thread.
 */
#include "engine/Http.h"

#include <cctype>
#include <exception>
#include <memory>
#include <vector>

#include <curl/curl.h>

#include "engine/Log.h"

namespace eng {

namespace {

constexpr size_t kMaxBody = 8u << 20;

// Everything one request needs until its callback has run. libcurl holds raw pointers to this
// object and to errbuf, so it lives behind a unique_ptr: its address stays the same when the
// vector grows or the pointer moves.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Http::Callback cb;
    HttpResponse resp;
    std::string url;
    char errbuf[CURL_ERROR_SIZE] = {0};
    bool tooLarge = false;
};

struct HttpState {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

HttpState& St() {
    static HttpState s;
    return s;
}

CURLM* Multi() {
    HttpState& s = St();
    // Created on first use and then kept, so curl_global_init runs before the other libcurl calls
    // made here.
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    return s.multi;
}

std::string TrimWs(std::string_view v) {
    size_t b = 0, e = v.size();
    while (b < e && (v[b] == ' ' || v[b] == '\t' || v[b] == '\r' || v[b] == '\n')) ++b;
    while (e > b && (v[e - 1] == ' ' || v[e - 1] == '\t' || v[e - 1] == '\r' || v[e - 1] == '\n')) --e;
    return std::string(v.substr(b, e - b));
}

size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t len = size * n;
    std::string_view line(data, len);
    if (line.rfind("HTTP/", 0) == 0) {
        t->resp.headers.clear();  // a new response (after a redirect or 100 Continue)
        return len;
    }
    size_t colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        t->resp.headers.emplace_back(TrimWs(line.substr(0, colon)), TrimWs(line.substr(colon + 1)));
    return len;
}

size_t OnBody(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t len = size * n;
    // Checked before appending, so the stored body never exceeds the limit; a body of exactly
    // 8388608 bytes still passes. The flag lets Poll give a clearer error than libcurl's write
    // failure.
    if (t->resp.body.size() + len > kMaxBody) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->resp.body.append(data, len);
    return len;
}

// The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
// header list is freed last because the easy handle refers to it. Fields are nulled, so a second
// call does nothing.
void Release(Transfer& t) {
    if (t.easy) {
        curl_multi_remove_handle(Multi(), t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.headers) {
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (SameNoCase(k, name)) return v;
    return std::string();
}

bool HttpResponse::HasHeader(std::string_view name) const {
    for (const auto& kv : headers)
        if (SameNoCase(kv.first, name)) return true;
    return false;
}

void Http::Get(const std::string& url, float timeoutSeconds, Callback cb,
               const std::vector<std::pair<std::string, std::string>>& headers) {
    HttpState& s = St();
    CURLM* multi = Multi();
    auto t = std::make_unique<Transfer>();
    t->cb = std::move(cb);
    t->url = url;
    t->easy = curl_easy_init();
    if (!multi || !t->easy) {
        // Reported like any transport failure, from the next Poll.
        t->resp.error = "the HTTP client could not be started";
        Log::Error("http: " + t->resp.error);
        s.transfers.push_back(std::move(t));
        return;
    }
    CURL* e = t->easy;
    // 2.5 seconds becomes 2500 ms. Zero, negative and tiny values such as 0.0005 come out as 0,
    // which libcurl takes as no time limit, so they are raised to 1 ms.
    long ms = timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds * 1000.0f) : 0;
    if (ms <= 0) ms = 1;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(e, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "lifegame/1.0");
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    for (const auto& [k, v] : headers) t->headers = curl_slist_append(t->headers, (k + ": " + v).c_str());
    // libcurl does not copy this list, so the Transfer keeps it until Release.
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    CURLMcode mc = curl_multi_add_handle(multi, e);
    if (mc != CURLM_OK) {
        t->resp.error = curl_multi_strerror(mc);
        Log::Error("http: cannot start " + url + ": " + t->resp.error);
        curl_easy_cleanup(t->easy);
        // With no easy handle, the next Poll treats the transfer as finished and passes the error
        // to the callback.
        t->easy = nullptr;
    }
    s.transfers.push_back(std::move(t));
}

void Http::Poll() {
    HttpState& s = St();
    if (s.transfers.empty()) return;
    CURLM* multi = Multi();
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t) continue;
        // The result is copied out before Release, because removing the handle from the multi
        // handle invalidates msg.
        CURLcode rc = msg->data.result;
        long status = 0;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        // Set for failures too: a body cut off at the size limit can carry status 200 with
        // transportOk false. A 404 that arrives whole has transportOk true.
        t->resp.status = status;
        if (rc == CURLE_OK) {
            t->resp.transportOk = true;
        } else {
            t->resp.transportOk = false;
            t->resp.error = t->tooLarge ? std::string("response too large")
                                        : (t->errbuf[0] ? std::string(t->errbuf) : curl_easy_strerror(rc));
        }
        Release(*t);
    }
    // Finished transfers (and those that never started) call back now; a
    // callback may start new requests.
    std::vector<std::unique_ptr<Transfer>> done;
    std::vector<std::unique_ptr<Transfer>> keep;
    for (auto& t : s.transfers) {
        if (t->easy) keep.push_back(std::move(t));
        else done.push_back(std::move(t));
    }
    // The unfinished transfers go back before any callback runs. Callbacks can then call Get or
    // CancelAll, which change s.transfers, without disturbing the loop over done.
    s.transfers.swap(keep);
    for (auto& t : done) {
        if (!t->cb) continue;
        // An exception is logged and stopped here so that the remaining callbacks still run.
        try {
            t->cb(t->resp);
        } catch (const std::exception& e) {
            Log::Error("http: the callback for " + t->url + " threw: " + e.what());
        } catch (...) {
            Log::Error("http: the callback for " + t->url + " threw");
        }
    }
}

// Includes requests that failed to start and still wait for Poll to report them.
size_t Http::ActiveCount() { return St().transfers.size(); }

void Http::CancelAll() {
    HttpState& s = St();
    // Transfer has no destructor that frees its curl handles, so they must be released before the
    // vector is cleared.
    for (auto& t : s.transfers) Release(*t);
    s.transfers.clear();
}

} // namespace eng
