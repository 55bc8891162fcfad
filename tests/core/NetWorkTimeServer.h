/*
 * Serves canned replies over real sockets, so a client under test goes through its full network
 * path. One acceptor thread takes connections and starts a worker thread for each, which reads the
 * request head, looks its path up in the reply table and answers or just closes. The table and the
 * worker list share one mutex, so replies can be changed while requests run. Destruction raises
 * the stop flag, shuts the listening socket down to wake the acceptor, then waits for the threads.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for the network clock's tests: each path
// answers with its own status, Date header and delay, or drops the connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string date;       // empty: no Date header
        int delayMs = 0;
        bool drop = false;      // close without answering
    };

    LoopbackHttpServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname below reads it back for Url.
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 16);
        acceptor_ = std::thread([this] { Loop(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        // The acceptor goes first: only it appends to workers_, so the list no longer changes
        // while the loop joins it. A worker still sleeping out its delayMs holds the destructor
        // up.
        acceptor_.join();
        for (auto& t : workers_) t.join();
    }
    void Set(const std::string& path, Reply r) {
        std::lock_guard<std::mutex> g(mu_);
        replies_[path] = r;
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void Loop() {
        while (!stop_) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) {
                if (stop_) return;
                continue;
            }
            std::lock_guard<std::mutex> g(mu_);
            workers_.emplace_back([this, c] { Serve(c); });
        }
    }
    void Serve(int c) {
        std::string req;
        char buf[2048];
        // The head may arrive in pieces, so reading goes on to the blank line that ends it.
        while (req.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, static_cast<size_t>(n));
        }
        std::string path = "/";
        size_t sp = req.find(' ');
        // "GET /a HTTP/1.1" has spaces at 3 and 6: 6 - 3 - 1 = 2 characters, "/a".
        if (sp != std::string::npos) path = req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
        Reply r;
        {
            std::lock_guard<std::mutex> g(mu_);
            auto it = replies_.find(path);
            // Copied under the lock, so the delay below does not hold up other requests. A path
            // never set keeps the default reply: 200, no Date.
            if (it != replies_.end()) r = it->second;
        }
        if (r.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
        if (!r.drop) {
            std::string body = "hello";
            std::string resp = "HTTP/1.1 " + std::to_string(r.status) + " X\r\n";
            if (!r.date.empty()) resp += "Date: " + r.date + "\r\n";
            resp += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            ::send(c, resp.data(), resp.size(), MSG_NOSIGNAL);
        }
        ::close(c);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::mutex mu_;
    std::vector<std::thread> workers_;
    std::map<std::string, Reply> replies_;
};
