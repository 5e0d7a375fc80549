#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/http.hpp"
#include "platform/udp.hpp"

namespace dizava {

class Transport;

/// The machine's network. It must outlive the clients and sockets made on it; what is still in flight when it
/// is destroyed fails.
class Network final : public Http, public Udp {
public:
    /// `trustedCertificate`, in PEM form, is trusted in place of the system's authorities.
    explicit Network(const std::string& trustedCertificate = "");
    ~Network() override;

    /// While off, everything behaves as if the network were down: connections break and requests fail.
    void SetOnline(bool online);
    bool IsOnline() const { return online_; }

    Reply<HttpResponse> Get(const std::string& url, double timeout = defaultTimeout) override;
    Reply<HttpResponse> Head(const std::string& url, double timeout = defaultTimeout) override;
    Reply<> Download(const std::string& url, const std::filesystem::path& file,
                     double timeout = defaultTimeout, size_t largest = largestDownload) override;

    std::optional<std::string> Resolve(const std::string& host, double timeout) override;
    std::string Exchange(const std::string& address, int port, std::string_view request,
                         double timeout) override;

    Transport& GetTransport() { return *transport_; }

private:
    std::atomic<bool> online_ = true;
    std::unique_ptr<Transport> transport_;
};

}  // namespace dizava
