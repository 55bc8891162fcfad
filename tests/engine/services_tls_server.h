/*
 * Creates a key and a certificate signed with that same key in memory, then answers TLS
 * connections on a loopback port from a background thread. A client that breaks off over the
 * certificate never completes the handshake, so handshakesDone() stays where it was; one that goes
 * through gets a fixed empty 200 reply. As the thread uses the context and the listening socket,
 * the destructor joins it before releasing them.
 */
#pragma once
// A TLS server on 127.0.0.1 with a freshly made self-signed certificate, to
// show that the HTTP client refuses peers it cannot verify.
#include <atomic>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace svc_test {

class SelfSignedTlsServer {
public:
    SelfSignedTlsServer() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        // The field counts from zero: 2 means X.509 version 3.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), 0);
        // Valid from now for 3600 seconds, one hour, so the dates give a client no reason to
        // refuse it.
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        // Issuer equal to subject is what makes the certificate self-signed.
        X509_set_issuer_name(cert_, name);
        // Signed last, since the signature covers the fields set above; a later change would
        // invalidate it.
        X509_sign(cert_, key_, EVP_sha256());
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert_);
        SSL_CTX_use_PrivateKey(ctx_, key_);

        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~SelfSignedTlsServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
        // The context holds its own references to the certificate and key, so each of the three is
        // freed once here.
        SSL_CTX_free(ctx_);
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    int handshakesDone() const { return handshakes_; }

private:
    void Run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            // Without this two-second limit a client that connects and says nothing would block
            // SSL_accept or SSL_read, and with them the join in the destructor.
            timeval tv{2, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            SSL* ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, c);
            if (SSL_accept(ssl) == 1) {
                ++handshakes_;
                char buf[2048];
                SSL_read(ssl, buf, sizeof buf);
                const char resp[] = "HTTP/1.1 200 OK\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nContent-Length: 0\r\n\r\n";
                // One less than sizeof, to leave out the terminating zero.
                SSL_write(ssl, resp, static_cast<int>(sizeof resp - 1));
                SSL_shutdown(ssl);
            }
            SSL_free(ssl);
            ::close(c);
        }
    }

    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    SSL_CTX* ctx_ = nullptr;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> handshakes_{0};
    std::thread thread_;
};

} // namespace svc_test
