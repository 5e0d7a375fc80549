#include "platform/desktop/net/network.hpp"

#include <fmt/core.h>

#include "base/files.hpp"
#include "base/in_flight.hpp"
#include "platform/desktop/net/transport.hpp"

namespace dizava {
namespace {

constexpr int mostRedirects = 5;

/// One request, through its redirects, to the promise that `accept` resolves.
template <class T>
struct Fetch : std::enable_shared_from_this<Fetch<T>> {
    explicit Fetch(Transport& transport) : transport(transport) {}

    void Send(const std::optional<Url>& url) {
        if (!url) return promise.Reject(HttpError("not a usable web address"));
        request.url = *url;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        HttpRequest hop = request;
        hop.timeoutSeconds = std::max(0.001, request.timeoutSeconds - spent.count());
        transport.Send(hop, [self = this->shared_from_this()](HttpResult result) { self->Receive(result); });
    }

    void Receive(HttpResult& result) {
        if (!result.failure.empty()) return promise.Reject(HttpError(result.failure));
        if (result.status / 100 == 3 && !result.location.empty()) {
            if (++redirects > mostRedirects) return promise.Reject(HttpError("too many redirects"));
            return Send(request.url.Follow(result.location));
        }
        if (result.status >= 400)
            return promise.Reject(HttpError(fmt::format("HTTP status {}", result.status), result.status));
        accept(promise, HttpResponse{result.status, std::move(result.body)});
    }

    InFlight flight;
    Transport& transport;
    HttpRequest request;
    std::function<void(const Promise<T>&, HttpResponse)> accept;
    Promise<T> promise;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    int redirects = 0;
};

template <class T, class Accept>
Reply<T> Start(Transport& transport, const std::string& url, HttpRequest request, Accept accept) {
    const auto fetch = std::make_shared<Fetch<T>>(transport);
    if (request.timeoutSeconds <= 0) request.timeoutSeconds = Http::defaultTimeout;
    fetch->request = std::move(request);
    fetch->accept = std::move(accept);
    fetch->Send(Url::Parse(url));
    return fetch->promise.GetReply();
}

void HandOver(const Promise<HttpResponse>& promise, HttpResponse response) {
    promise.Resolve(std::move(response));
}

}  // namespace

Network::Network(const std::string& trustedCertificate) : transport_(Transport::Make(trustedCertificate)) {}

Network::~Network() = default;

void Network::SetOnline(bool online) {
    online_ = online;
    transport_->SetOnline(online);
}

Reply<HttpResponse> Network::Get(const std::string& url, double timeout) {
    return Start<HttpResponse>(*transport_, url, {.method = "GET", .timeoutSeconds = timeout}, HandOver);
}

Reply<HttpResponse> Network::Head(const std::string& url, double timeout) {
    return Start<HttpResponse>(*transport_, url, {.method = "HEAD", .timeoutSeconds = timeout}, HandOver);
}

Reply<> Network::Download(const std::string& url, const std::filesystem::path& file, double timeout,
                          size_t largest) {
    const std::filesystem::path partial = file.string() + ".tmp";
    const HttpRequest request{
        .method = "GET", .timeoutSeconds = timeout, .largestReply = largest, .bodyFile = partial};
    const auto arrived = [file, partial](const Promise<>& promise, const HttpResponse& response) {
        try {
            if (response.status != 200)
                throw std::runtime_error(fmt::format("HTTP status {}", response.status));
            MoveFileIntoPlace(partial, file);
            promise.Resolve();
        } catch (const std::exception& error) {
            promise.Reject(HttpError(error.what()));
        }
    };
    return Start<void>(*transport_, url, request, arrived).Then([partial](const Reply<>& done) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        done.Get();
    });
}

}  // namespace dizava
