#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>

#include "local/net/listener.hpp"

namespace dizava::server {

class Outbox;

/// All the outboxes of a listener's sockets, and how much they may hold, each and together. Used on the
/// listener's thread alone.
class Outboxes {
public:
    Outboxes(size_t mostOfOne, size_t mostOfAll) : mostOfOne_(mostOfOne), mostOfAll_(mostOfAll) {}
    Outboxes(const Outboxes&) = delete;
    Outboxes& operator=(const Outboxes&) = delete;

private:
    friend class Outbox;

    const size_t mostOfOne_, mostOfAll_;
    /// What the open ones hold. One that is closed keeps only the frame under way, until its write ends.
    size_t held_ = 0;
    /// Those that still take frames.
    std::unordered_set<Outbox*> open_;
};

/// The frames that a socket has yet to write, oldest first. A peer that falls so far behind has stopped
/// reading, and is closed: its frames go, but for the one in front, which a write may be using.
class Outbox {
public:
    Outbox(Outboxes& all, Peer& owner);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    /// False when its peer is to be closed, having fallen too far behind. Beyond what all may hold together,
    /// the peers furthest behind are closed, as many as bring the rest within it, which may be this one.
    bool Add(std::string text);

    bool empty() const { return frames_.empty(); }
    /// Stays where it is until it is taken off.
    const std::string& front() const { return frames_.front(); }
    void pop_front();

private:
    /// What a frame takes beside its text.
    static constexpr size_t perFrame = 64;

    void Hold(size_t bytes, bool more);
    void Drop();

    Outboxes& all_;
    Peer& owner_;
    std::deque<std::string> frames_;
    size_t held_ = 0;
};

}  // namespace dizava::server
