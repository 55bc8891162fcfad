#pragma once
// A small HTTP server on 127.0.0.1 for tests. Every connection is served on a
// thread of its own with one answer: a fixed reply, the reply set for the
// request's path, or whatever a handler makes of the request. A reply can
// carry a status, a Date header and a body, come late, be raw bytes (garbage
// included), drop the connection, or hold it open without ever answering.
// Every wait polls in short steps, so stopping the server takes a bounded
// time: a held connection is closed then.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

class LoopbackHttpServer {
public:
    struct Reply {
        Reply(int code = 200, std::string dateHeader = "", int delay = 0, bool dropIt = false)
            : status(code), date(std::move(dateHeader)), delayMs(delay), drop(dropIt) {}

        int status = 200;
        std::string date;   // empty: no Date header
        int delayMs = 0;    // waits this long before answering
        bool drop = false;  // closes the connection without answering
        bool hold = false;  // never answers; the connection stays open until the server stops
        std::string body;
        std::string raw;    // not empty: sent as it stands instead of a built answer

        static Reply Raw(std::string bytes) {
            Reply r;
            r.raw = std::move(bytes);
            return r;
        }
        static Reply Silent() {
            Reply r;
            r.hold = true;
            return r;
        }
    };
    struct Request {
        std::string method;
        std::string path;
        std::string head;  // the request line and headers as they arrived
    };
    using Handler = std::function<Reply(const Request&)>;
    // Takes over an accepted connection instead of the HTTP answer (the
    // server closes it afterwards); for protocols layered on the socket.
    using ConnectionHandler = std::function<void(int fd)>;

    // Answers every request with `fallback` unless a path reply or a handler is set.
    LoopbackHttpServer() { Listen(); }
    explicit LoopbackHttpServer(Reply fallback) : fallback_(std::move(fallback)) { Listen(); }
    explicit LoopbackHttpServer(ConnectionHandler onConnection) : onConnection_(std::move(onConnection)) {
        Listen();
    }
    ~LoopbackHttpServer() { Stop(); }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Stops accepting, ends every connection still open and waits for them.
    void Stop() {
        if (stopped_) return;
        stopped_ = true;
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard<std::mutex> g(mu_);
            workers.swap(workers_);
        }
        for (auto& t : workers) t.join();
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    // The reply for one path (the rest of the request line is ignored).
    void Set(const std::string& path, Reply r) {
        std::lock_guard<std::mutex> g(mu_);
        replies_[path] = std::move(r);
    }
    // Decides every answer from the request; overrides the path replies.
    void SetHandler(Handler h) {
        std::lock_guard<std::mutex> g(mu_);
        handler_ = std::move(h);
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Connections accepted and read so far.
    int Requests() const { return requests_; }

    // A port on 127.0.0.1 on which nothing listens (connection refused).
    static int ClosedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = LoopbackAddress();
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(s);
        return ntohs(a.sin_port);
    }
    // An RFC 1123 date of now, as a Date header carries it.
    static std::string HttpDateNow() {
        char date[64];
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        gmtime_r(&now, &tm);
        std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &tm);
        return date;
    }

private:
    static constexpr int kStepMs = 20;
    static constexpr int kReadLimitMs = 5000;  // for reading a request head or sending an answer
    static constexpr int kHoldLimitMs = 60 * 1000;  // longer than any test runs

    static sockaddr_in LoopbackAddress() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        return a;
    }
    static const char* Reason(int status) {
        switch (status) {
            case 200: return "OK";
            case 204: return "No Content";
            case 302: return "Found";
            case 404: return "Not Found";
            case 500: return "Internal Server Error";
            default: return "Status";
        }
    }

    void Listen() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a = LoopbackAddress();
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }

    void AcceptLoop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, kStepMs) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::lock_guard<std::mutex> g(mu_);
            workers_.emplace_back([this, c] {
                if (onConnection_) {
                    ++requests_;
                    onConnection_(c);
                } else {
                    Serve(c);
                }
                ::close(c);
            });
        }
    }

    // Sleeps up to `ms`, in short steps; false when the server is stopping.
    bool Wait(int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, kStepMs)));
        return !stop_;
    }

    static Request Parse(std::string head) {
        Request r;
        size_t sp = head.find(' ');
        if (sp != std::string::npos) {
            r.method = head.substr(0, sp);
            r.path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
        }
        if (r.path.empty()) r.path = "/";
        r.head = std::move(head);
        return r;
    }

    void Serve(int c) {
        std::string head;
        char buf[4096];
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadLimitMs);
        while (head.find("\r\n\r\n") == std::string::npos && !stop_ && std::chrono::steady_clock::now() < until) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, kStepMs) <= 0) continue;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, static_cast<size_t>(n));
        }
        ++requests_;
        Request req = Parse(std::move(head));
        Reply r = fallback_;
        Handler handler;
        {
            std::lock_guard<std::mutex> g(mu_);
            handler = handler_;
            auto it = replies_.find(req.path);
            if (it != replies_.end()) r = it->second;
        }
        if (handler) r = handler(req);
        if (r.hold) {
            Wait(kHoldLimitMs);  // until the server stops
            return;
        }
        if (r.delayMs > 0 && !Wait(r.delayMs)) return;
        if (r.drop) return;
        std::string out = r.raw;
        if (out.empty()) {
            out = "HTTP/1.1 " + std::to_string(r.status) + " " + Reason(r.status) + "\r\n";
            if (!r.date.empty()) out += "Date: " + r.date + "\r\n";
            out += "Content-Length: " + std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body;
        }
        SendAll(c, out);
        ::shutdown(c, SHUT_WR);
    }

    void SendAll(int c, const std::string& out) {
        size_t off = 0;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadLimitMs);
        while (off < out.size() && !stop_ && std::chrono::steady_clock::now() < until) {
            pollfd q{c, POLLOUT, 0};
            if (::poll(&q, 1, kStepMs) <= 0) continue;
            ssize_t n = ::send(c, out.data() + off, out.size() - off, MSG_NOSIGNAL);
            if (n <= 0) break;
            off += static_cast<size_t>(n);
        }
    }

    Reply fallback_;
    ConnectionHandler onConnection_;
    Handler handler_;
    std::map<std::string, Reply> replies_;
    int fd_ = -1;
    int port_ = 0;
    bool stopped_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mu_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

} // namespace testsupport
