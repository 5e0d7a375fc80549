/*
 * Lets a test speak HTTP and WebSocket to a local server more roughly than a proper client would.
 * Some functions write bytes straight to a Tcp connection and may hang up before the request is
 * complete or its answer read; others go through the transport of a Network. RawSocket turns that
 * transport's callbacks into blocking reads: each callback changes the state under one mutex and
 * wakes whoever waits for it.
 */
#include "backend/raw.hpp"

#include <sys/socket.h>

#include <algorithm>

namespace dizava {
namespace {

Url LocalUrl(int port, const std::string& target) {
    return {.secure = false, .host = "127.0.0.1", .port = port, .target = target};
}

/// Completes the handshake of a socket.
void Upgrade(Tcp& tcp, const std::string& token) {
    tcp.Write("GET /ws?token=" + token +
              " HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    std::string answer;
    // Reads byte by byte to stop exactly after the headers; a larger read could swallow the first
    // frames behind them.
    for (char next = 0; !answer.ends_with("\r\n\r\n") && recv(tcp.descriptor, &next, 1, 0) == 1;)
        answer += next;
    if (!answer.starts_with("HTTP/1.1 101")) throw std::runtime_error("the socket was refused: " + answer);
}

/// A client's frame of text, masked, here with a key of zeros.
std::string ClientFrame(const std::string& text) {
    // 0x81 marks a text frame that is complete in itself.
    std::string frame = "\x81";
    if (text.size() < 126) {
        // The top bit says that the frame is masked, as a client's must be; the other seven hold a
        // length up to 125.
        frame += static_cast<char>(0x80 | text.size());
    } else {
        // 0xfe is the mask bit with 126, which announces a length in the next two bytes, high byte
        // first: 300 becomes 0x01 0x2c. The text may have at most 65535 bytes.
        frame += '\xfe';
        frame += static_cast<char>(text.size() >> 8);
        frame += static_cast<char>(text.size() & 0xff);
    }
    return frame + std::string(4, '\0') + text;
}

/// The body of a chunked answer.
std::string Unchunked(std::string_view chunks) {
    // Each chunk is its size in hexadecimal, a line end, the data and another line end, and size 0
    // ends the body: "4\r\ngood\r\n0\r\n\r\n" gives "good". An answer cut short gives what had
    // arrived.
    std::string body;
    while (true) {
        const size_t line = chunks.find("\r\n");
        if (line == std::string_view::npos) return body;
        const size_t size = std::stoul(std::string(chunks.substr(0, line)), nullptr, 16);
        if (size == 0) return body;
        body += chunks.substr(line + 2, size);
        // The bound matters for a chunk cut short, as removing more than is there is undefined.
        chunks.remove_prefix(std::min(chunks.size(), line + 2 + size + 2));
    }
}

}  // namespace

HttpResult RawRequest(Network& network, int port, const std::string& method, const std::string& target,
                      const std::string& authorization, const std::string& body) {
    const Promise<HttpResult> promise;
    network.GetTransport().Send({method, LocalUrl(port, target), authorization, body},
                                [promise](const HttpResult& result) { promise.Resolve(result); });
    return promise.GetReply().Get();
}

void RequestAndHangUp(int port, const std::string& method, const std::string& target,
                      const std::string& authorization, const std::string& body,
                      const std::function<void()>& meanwhile) {
    Tcp tcp(Tcp::ConnectTo(port));
    tcp.Write(method + " " + target + " HTTP/1.1\r\nHost: a\r\nAuthorization: " + authorization +
              "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
              "\r\n\r\n" + body);
    // Runs when the request is written and the connection still open; the answer is not read.
    meanwhile();
}

HttpResult RequestOnTcp(int port, const std::string& method, const std::string& target,
                        const std::string& authorization, const std::string& body,
                        std::optional<size_t> hangUpLeaving) {
    Tcp tcp(Tcp::ConnectTo(port));
    // "Connection: close" makes the server end the connection after its answer, which is what ends
    // the reading loop below.
    const std::string request =
        method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + authorization +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    // `hangUpLeaving` is the number of bytes held back at the end, no more than the request has.
    // With a body of 10 and 4 held back, the server gets 6 of the 10 announced. Zero sends
    // everything but still leaves without reading.
    tcp.Write(std::string_view(request).substr(0, request.size() - hangUpLeaving.value_or(0)));
    if (hangUpLeaving) return {};
    std::string answer;
    for (std::string piece; !(piece = tcp.Read()).empty();) answer += piece;
    const size_t head = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 ") || head == std::string::npos) return {.failure = "no answer"};
    std::string headers = answer.substr(0, head);
    // Header names may come in any case. Only this copy is lowered, so the body keeps its own.
    std::ranges::transform(headers, headers.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view rest = std::string_view(answer).substr(head + 4);
    // "HTTP/1.1 " has nine characters, so the status is the three digits from index 9.
    return {.status = std::stoi(answer.substr(9, 3)),
            .body = headers.find("transfer-encoding: chunked") != std::string::npos ? Unchunked(rest)
                                                                                    : std::string(rest)};
}

void SendAndHangUp(int port, const std::string& token, const std::vector<std::string>& messages,
                   size_t leaving) {
    Tcp tcp(Tcp::ConnectTo(port));
    Upgrade(tcp, token);
    std::string frames;
    for (const std::string& message : messages) frames += ClientFrame(message);
    // All frames go out in one write, less the last `leaving` bytes, which may not exceed their
    // total.
    tcp.Write(std::string_view(frames).substr(0, frames.size() - leaving));
}

SilentSocket::SilentSocket(int port, const std::string& token, const std::string& teamId)
    : tcp_(Tcp::ConnectTo(port, "127.0.0.1", true)) {
    Upgrade(tcp_, token);
    const std::string join =
        nlohmann::json{{"cid", "1"},
                       {"channel_join", {{"type", 3}, {"target", teamId}, {"persistence", true}}}}
            .dump();
    // Nothing is read after this, not even the answer to the join, until Drain is called.
    tcp_.Write(ClientFrame(join));
}

// Reads until `most` channel messages have been counted or the connection ends; the second value
// tells that it ended.
SilentSocket::Drained SilentSocket::Drain(int most) {
    Drained drained;
    std::string bytes;
    // An unmasked frame: its length in 7 bits, or in the next 2 or 8 bytes.
    const auto complete = [&]() -> size_t {
        // 0 means that more bytes are needed; a whole frame has at least two, so the two cannot be
        // confused.
        if (bytes.size() < 2) return 0;
        const size_t mark = static_cast<unsigned char>(bytes[1]) & 0x7f;
        const size_t header = mark < 126 ? 2 : mark == 126 ? 4 : 10;
        if (bytes.size() < header) return 0;
        size_t length = mark < 126 ? mark : 0;
        // Puts the length together from the high byte down: 0x01 0x2c gives 300. For a short frame
        // the loop does not run.
        for (size_t at = 2; at < header; ++at) length = length << 8 | static_cast<unsigned char>(bytes[at]);
        if (bytes.size() < header + length) return 0;
        constexpr std::string_view message = R"({"channel_message":)";
        // Counted only once the frame is complete. Other frames, such as the answer to the join,
        // are skipped.
        if (bytes.compare(header, message.size(), message) == 0) ++drained.messages;
        return header + length;
    };
    while (drained.messages < most) {
        // A successful call has already counted the frame, so it must be erased before the next
        // call or it would count twice.
        if (const size_t frame = complete()) {
            bytes.erase(0, frame);
            continue;
        }
        const std::string more = tcp_.Read();
        if (more.empty()) return {drained.messages, true};
        bytes += more;
    }
    return drained;
}

RawSocket::RawSocket(Network& network, int port, const std::string& target) {
    const auto closed = [this](const std::string&, int refusal) {
        Change([&] {
            closed_ = true;
            // Zero means that no status came with the close, and then the one already set stays.
            if (refusal != 0) status = refusal;
        });
    };
    link_ = network.GetTransport().Open(
        LocalUrl(port, target), 30,
        {.opened = [this] { Change([&] { status = 101; }); },
         .received = [this](const std::string& text) { Change([&] { frames_.push_back(text); }); },
         .closed = closed});
    // Returns once the handshake has succeeded or failed, so `status` can be read right after
    // construction.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return status != 0 || closed_; });
}

RawSocket::~RawSocket() {
    link_->Close();
    std::unique_lock lock(mutex_);
    // The callbacks hold `this`, so the object must outlive the last of them, the one for the
    // close.
    changed_.wait(lock, [&] { return closed_; });
}

std::optional<std::string> RawSocket::Next() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(30), [&] { return closed_ || !frames_.empty(); });
    // Frames that came before the close are still handed out. After 30 seconds of silence an empty
    // object stands in for a frame, so nothing at all means closed.
    if (frames_.empty()) return closed_ ? std::nullopt : std::optional("{}");
    const std::string frame = frames_.front();
    frames_.pop_front();
    return frame;
}

std::optional<nlohmann::json> RawSocket::NextWhere(const std::function<bool(const nlohmann::json&)>& wanted) {
    // Bounds the search: with a silent server, 20 waits of 30 seconds end it after ten minutes.
    // The null returned then differs from the empty optional of a closed socket.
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
    // Notified with the lock held, so the destructor cannot finish its wait and destroy `changed_`
    // during this call.
    changed_.notify_all();
}

}  // namespace dizava
