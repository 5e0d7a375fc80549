#include "backend/raw.hpp"

namespace dizava {
namespace {

Url LocalUrl(int port, const std::string& target) {
    return {.secure = false, .host = "127.0.0.1", .port = port, .target = target};
}

}  // namespace

HttpResult RawRequest(Network& network, int port, const std::string& method, const std::string& target,
                      const std::string& authorization, const std::string& body) {
    const Promise<HttpResult> promise;
    network.GetTransport().Send({method, LocalUrl(port, target), authorization, body},
                                [promise](const HttpResult& result) { promise.Resolve(result); });
    return promise.GetReply().Get();
}

RawSocket::RawSocket(Network& network, int port, const std::string& target) {
    const auto closed = [this](const std::string&, int refusal) {
        Change([&] {
            closed_ = true;
            if (refusal != 0) status = refusal;
        });
    };
    link_ = network.GetTransport().Open(
        LocalUrl(port, target), 30,
        {.opened = [this] { Change([&] { status = 101; }); },
         .received = [this](const std::string& text) { Change([&] { frames_.push_back(text); }); },
         .closed = closed});
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return status != 0 || closed_; });
}

RawSocket::~RawSocket() {
    link_->Close();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return closed_; });
}

std::optional<std::string> RawSocket::Next() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(30), [&] { return closed_ || !frames_.empty(); });
    if (frames_.empty()) return closed_ ? std::nullopt : std::optional("{}");
    const std::string frame = frames_.front();
    frames_.pop_front();
    return frame;
}

std::optional<nlohmann::json> RawSocket::NextWhere(const std::function<bool(const nlohmann::json&)>& wanted) {
    for (int frames = 0; frames < 20; ++frames) {
        const auto frame = Next();
        if (!frame) return std::nullopt;
        if (nlohmann::json parsed = nlohmann::json::parse(*frame); wanted(parsed)) return parsed;
    }
    return nlohmann::json();
}

void RawSocket::Change(const std::function<void()>& change) {
    const std::lock_guard lock(mutex_);
    change();
    changed_.notify_all();
}

}  // namespace dizava
