/*
 * Listens on a loopback port and serves one connection at a time from a background thread. The
 * constructor returns with the socket already listening, so port() and url() can be used at once
 * and early clients wait in the backlog. For each connection the loop reads up to the blank line,
 * counts it, then sends the reply and closes, or keeps the socket open in silent mode. The counter
 * and the stop flag are atomic because the thread and its owner both touch them.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: answers every request with a
// fixed raw response, or holds the connection without answering.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace svc_test {

class TinyHttpServer {
public:
    // `response` is sent as it stands after the request head has arrived;
    // with `silent` the server reads the request and never answers.
    explicit TinyHttpServer(std::string response, bool silent = false)
        : response_(std::move(response)), silent_(silent) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so several servers can run side by side;
        // getsockname below reads the number back.
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Started last: Run() reads fd_ without a lock, which works because nothing writes it from
        // here on.
        thread_ = std::thread([this] { Run(); });
    }
    ~TinyHttpServer() {
        stop_ = true;
        // Join before closing: the thread polls fd_ and fills held_ without a lock, so both may be
        // touched here only once it has ended.
        thread_.join();
        for (int c : held_) ::close(c);
        ::close(fd_);
    }
    int port() const { return port_; }
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

    // A port on which nothing listens (connection refused).
    static int ClosedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(s);
        return ntohs(a.sin_port);
    }

private:
    void Run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The 20 ms timeout brings the loop back to stop_, which bounds the destructor's wait
            // when no client comes.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string req;
            char buf[4096];
            // Searching all of req, not just the latest piece, finds a blank line split across two
            // reads.
            while (req.find("\r\n\r\n") == std::string::npos && !stop_) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 20) <= 0) continue;
                ssize_t n = ::read(c, buf, sizeof buf);
                if (n <= 0) break;
                req.append(buf, static_cast<size_t>(n));
            }
            // Counted before the reply goes out, so a client holding its answer already finds its
            // request in requests().
            ++requests_;
            if (silent_) {
                held_.push_back(c);  // never answered, closed at the end
                continue;
            }
            size_t off = 0;
            while (off < response_.size()) {
                // send may take only part of the data, hence the offset. MSG_NOSIGNAL makes a
                // closed peer an error return instead of a SIGPIPE that would end the test
                // program.
                ssize_t n = ::send(c, response_.data() + off, response_.size() - off, MSG_NOSIGNAL);
                if (n <= 0) break;
                off += static_cast<size_t>(n);
            }
            ::shutdown(c, SHUT_WR);
            ::close(c);
        }
    }

    std::string response_;
    bool silent_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
    std::thread thread_;
};

} // namespace svc_test
