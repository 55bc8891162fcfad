/*
 * Makes a P-256 key, a certificate signed with that same key and a TLS context, then hands Serve
 * to the loopback server as its connection handler. Serve handshakes, counts a success and answers
 * with an empty 200. Serve uses the context, so the constructor starts the server last and the
 * destructor stops it first.
 */
#pragma once
// A TLS server on 127.0.0.1 with a freshly made self-signed certificate, to
// show that the HTTP client refuses peers it cannot verify. The socket side is
// the shared loopback server; this adds the certificate and the handshake.
#include <atomic>
#include <memory>
#include <string>

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <sys/time.h>

#include "support/LoopbackHttpServer.h"

namespace svc_test {

class SelfSignedTlsServer {
public:
    SelfSignedTlsServer() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        // The version field counts from zero, so 2 means X.509 version 3.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        // Issuer equals subject, and the signature comes last because it covers the fields set
        // above.
        X509_set_issuer_name(cert_, name);
        X509_sign(cert_, key_, EVP_sha256());
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert_);
        SSL_CTX_use_PrivateKey(ctx_, key_);
        server_ = std::make_unique<testsupport::LoopbackHttpServer>(
            testsupport::LoopbackHttpServer::ConnectionHandler([this](int c) { Serve(c); }));
    }
    ~SelfSignedTlsServer() {
        server_->Stop();  // no handshake may still use the context below
        SSL_CTX_free(ctx_);
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(server_->Port()) + "/"; }
    int HandshakesDone() const { return handshakes_; }

private:
    void Serve(int c) {
        // Each receive waits two seconds at most, so a silent client cannot hold the handler.
        timeval tv{2, 0};
        ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, c);
        // A client that refuses the certificate breaks off here, and the count stays as it was.
        if (SSL_accept(ssl) == 1) {
            ++handshakes_;
            char buf[2048];
            SSL_read(ssl, buf, sizeof buf);
            const char resp[] = "HTTP/1.1 200 OK\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nContent-Length: 0\r\n\r\n";
            SSL_write(ssl, resp, static_cast<int>(sizeof resp - 1));
            SSL_shutdown(ssl);
        }
        // This does not close c, since SSL_set_fd leaves the descriptor with the caller.
        SSL_free(ssl);
    }

    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    SSL_CTX* ctx_ = nullptr;
    std::atomic<int> handshakes_{0};
    std::unique_ptr<testsupport::LoopbackHttpServer> server_;
};

} // namespace svc_test
