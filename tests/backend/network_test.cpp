/*
 * Tests the network layer against small servers that run inside the test. For TLS, a fake server
 * presents a certificate made on the spot, takes the encryption off and passes the bytes to the
 * fixture's server, so that only trust and host name decide whether a client gets through. The
 * HTTP tests script the answers byte by byte, and cut or withhold some, to check redirects,
 * limits, downloads and the repeating of requests.
 */
#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>

#include "backend/fixture.hpp"
#include "backend/raw.hpp"

namespace dizava {
namespace {

// Pairs an OpenSSL object with the function that frees it. The function is a value and not part of
// the type, so every use must hand it over; it is not called for a null pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A self-signed certificate.
struct Identity {
    // `subject` is an alternative name in OpenSSL's notation, such as "DNS:localhost"; the subject
    // proper is "test" for every certificate. The signature covers the fields as they stand, so
    // X509_sign has to stay last.
    explicit Identity(const char* subject) {
        X509* x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        // Valid from an hour before now until an hour after, which keeps the start from falling
        // into the very second of the test.
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
        X509_set_pubkey(x509, key.get());
        X509_NAME* name = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"),
                                   -1, -1, 0);
        // Issuer and subject are the same and the key signs its own certificate, so trusting this
        // one PEM is enough to complete the chain.
        X509_set_issuer_name(x509, name);
        const Owned<X509_EXTENSION> names(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject), X509_EXTENSION_free);
        // The certificate takes a copy of the extension, so `names` still frees its own.
        X509_add_ext(x509, names.get(), -1);
        X509_sign(x509, key.get(), EVP_sha256());
    }

    std::string Pem() const {
        // BIO_vfree is BIO_free without a result, which fits the deleter's signature.
        const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
        PEM_write_bio_X509(memory.get(), certificate.get());
        char* text = nullptr;
        // `text` points into the BIO's own memory and has no terminator, so the string is copied
        // by size before `memory` goes.
        const long size = BIO_get_mem_data(memory.get(), &text);
        return {text, static_cast<size_t>(size)};
    }

    // A fresh key for each Identity is what sets `impostor` apart from `right`, which has the same
    // names.
    Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Owned<X509> certificate{X509_new(), X509_free};
};

/// Takes TLS off a connection and passes it on to `port`.
void Unwrap(Tcp& outside, const Identity& identity, int port) {
    const Owned<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    const Owned<SSL> tls(SSL_new(context.get()), SSL_free);
    SSL_use_certificate(tls.get(), identity.certificate.get());
    SSL_use_PrivateKey(tls.get(), identity.key.get());
    SSL_set_fd(tls.get(), outside.descriptor);
    // A client that refuses the certificate breaks off the handshake, and then the server behind
    // is not contacted at all.
    if (SSL_accept(tls.get()) != 1) return;
    Tcp inside(Tcp::ConnectTo(port));
    // Waits for both ends at once, so one loop serves both directions. When both are ready the
    // outside goes first; the inside stays readable and gets its turn in a later round.
    for (pollfd ends[] = {{outside.descriptor, POLLIN}, {inside.descriptor, POLLIN}};
         poll(ends, 2, -1) > 0;) {
        // 16 << 10 is 16384 bytes, the most that one TLS record carries. A smaller buffer could
        // leave a rest inside OpenSSL, where poll does not see it, and the loop would hang.
        std::string bytes = ends[0].revents ? std::string(16 << 10, '\0') : inside.Read();
        const int size = static_cast<int>(bytes.size());
        const int moved = ends[0].revents ? SSL_read(tls.get(), bytes.data(), size)
                                          : SSL_write(tls.get(), bytes.data(), size);
        if (moved <= 0) return;
        // SSL_read may fill only part of the buffer, so just the bytes it moved go on. In the
        // other direction SSL_write has already delivered them.
        if (ends[0].revents) inside.Write(bytes.substr(0, moved));
    }
}

using Tls = BackendTest;

TEST_F(Tls, NeedsATrustedCertificateForTheRightName) {
    const Identity right("DNS:localhost"), impostor("DNS:localhost"), other("DNS:example.com"),
        address("IP:127.0.0.1");
    const std::string refused = "certificate verify failed";
    const struct {
        const Identity& shown;
        std::string trusted, host, outcome;
    } cases[] = {
        {right, right.Pem(), "localhost", "ok"},       {address, address.Pem(), "127.0.0.1", "ok"},
        {impostor, right.Pem(), "localhost", refused}, {right, "", "localhost", refused},
        {other, other.Pem(), "localhost", refused},    {right, right.Pem(), "127.0.0.1", refused},
    };
    for (const auto& [shown, trusted, host, outcome] : cases) {
        const FakeServer proxy([&](Tcp& connection) { Unwrap(connection, shown, server->Port()); });
        Network network(trusted);
        const auto client =
            nakama::NakamaBackend(network, clock).NewClient({"https", host, proxy.port, "key"});
        const auto socket = client->NewSocket();
        // Both ways to the server are checked, the HTTPS call and the socket, since each has to
        // verify the certificate.
        EXPECT_THAT(OutcomeOf(client->GetAccountAsync(ada.session)), testing::StartsWith(outcome));
        EXPECT_THAT(OutcomeOf(socket->ConnectAsync(ada.session)), testing::StartsWith(outcome));
    }
}

TEST(Http, FollowsRedirectsTimesOutAndKeepsAGoodFileFromABrokenDownload) {
    std::atomic<int> connections = 0;
    const FakeServer host([&](Tcp& connection) {
        ++connections;
        // Serves one request after another on a connection until an empty read marks its end, so
        // `connections` grows only when the client opens a new one.
        for (std::string request; !(request = connection.Read()).empty();) {
            const auto redirect = [&](const std::string& to) {
                connection.Write("HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + to + "\r\n\r\n");
            };
            // The target is relative and holds a space: seen from /a/old, "new file" must be
            // requested as /a/new%20file.
            if (request.starts_with("GET /a/old ")) redirect("new file");
            if (request.starts_with("GET /loop ")) redirect("/loop");
            if (request.starts_with("GET /a/new%20file "))
                connection.Write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ngood");
            // Promises nine bytes, sends three and leaves, which ends the connection in the middle
            // of the body.
            if (request.starts_with("GET /cut "))
                return connection.Write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nbad");
        }
    });
    const TempFolder folder;
    Network network;
    const std::string origin = fmt::format("http://127.0.0.1:{}", host.port);
    network.Download(origin + "/a/old", folder / "file").Get();
    EXPECT_EQ(OutcomeOf(network.Get(origin + "/loop")), "too many redirects");
    // Belongs before the /cut request, which ends the connection and forces a new one.
    EXPECT_EQ(connections, 1) << "the connection is kept alive";
    EXPECT_EQ(OutcomeOf(network.Download(origin + "/cut", folder / "file")), "partial message");
    // The host has no answer for /silent, so only the time limit ends this request.
    EXPECT_EQ(OutcomeOf(network.Download(origin + "/silent", folder / "file", 0.02)), "timed out");
    // The body "good" has four bytes and the limit is three.
    EXPECT_EQ(OutcomeOf(network.Download(origin + "/a/new%20file", folder / "file", 1, 3)),
              "body limit exceeded");
    EXPECT_EQ(ReadFile(folder / "file"), "good");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "nothing half-done";
    for (const char* url : {"", "ftp://host/", "http://host:0/", "http://user@host/"})
        EXPECT_EQ(OutcomeOf(network.Get(url)), "not a usable web address") << url;
    EXPECT_FALSE(Url::Parse("https://host/")->Follow("http://host/")) << "a redirect must not give up TLS";
}

TEST(Http, SendsARequestAgainOnlyWhereTheServerCannotHaveActedOnIt) {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, int> copies;
    bool closed = false;
    const FakeServer host([&](Tcp& connection) {
        for (std::string request; !(request = connection.Read()).empty();) {
            // The method and target, such as "POST /lost", under which the copies of a request
            // that reach the host are counted.
            const std::string line = request.substr(0, request.find(" HTTP/"));
            std::unique_lock lock(mutex);
            const int copy = ++copies[line];
            lock.unlock();
            // Leaves without an answer: every time for the POST, but only for the first copy of
            // the GET, so that a repeated one succeeds.
            if (line == "POST /lost" || (line == "GET /lost" && copy == 1)) return;
            connection.Write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
            if (line == "GET /closing") {
                // The shutdown comes before the flag, so whoever sees `closed` set knows that the
                // connection has ended.
                shutdown(connection.descriptor, SHUT_RDWR);
                lock.lock();
                closed = true;
                changed.notify_all();
                return;
            }
        }
    });
    Network network;
    const auto send = [&](const std::string& method, const std::string& path) {
        Promise<HttpResult> promise;
        const Reply<HttpResult> reply = promise.GetReply();
        network.GetTransport().Send(
            {method, *Url::Parse(fmt::format("http://127.0.0.1:{}{}", host.port, path))},
            [promise](HttpResult answer) mutable { promise.Resolve(std::move(answer)); });
        const HttpResult answer = reply.Get();
        return answer.failure.empty() ? answer.body : "failed";
    };
    // Leaves a connection open, so that the POST after it can go out on one already used, where a
    // loss is hardest to tell from a connection that had ended before.
    EXPECT_EQ(send("GET", "/first"), "ok");
    EXPECT_EQ(send("POST", "/lost"), "failed") << "it may have been served";
    EXPECT_EQ(send("GET", "/first"), "ok");
    EXPECT_EQ(send("GET", "/lost"), "ok") << "a GET can be repeated";
    EXPECT_EQ(send("GET", "/closing"), "ok");
    std::unique_lock lock(mutex);
    // Without this wait the POST could be sent before the host shuts the connection, and would
    // then be lost like the one to /lost.
    changed.wait(lock, [&] { return closed; });
    lock.unlock();
    EXPECT_EQ(send("POST", "/after"), "ok") << "the connection had ended before the request";
    EXPECT_EQ(copies, (std::map<std::string, int>{{"GET /first", 2},
                                                  {"GET /lost", 2},
                                                  {"GET /closing", 1},
                                                  {"POST /lost", 1},
                                                  {"POST /after", 1}}));
}

}  // namespace
}  // namespace dizava
