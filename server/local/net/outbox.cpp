/*
 * Counts each queued frame twice, in its own outbox and in the total over the open ones. An outbox
 * that is refused a frame for want of room leaves that total at once, so its last frame no longer
 * weighs on the others.
 */
#include "local/net/outbox.hpp"

#include <algorithm>

namespace dizava::server {

Outbox::Outbox(Outboxes& all, Peer& owner) : all_(all), owner_(owner) {
    all_.open_.insert(this);
}

Outbox::~Outbox() {
    if (all_.open_.erase(this) > 0) all_.held_ -= held_;
}

bool Outbox::Add(std::string text) {
    if (!all_.open_.contains(this)) return false;
    const size_t bytes = text.size() + perFrame;
    if (held_ + bytes > all_.mostOfOne_) {
        Drop();
        return false;
    }
    frames_.push_back(std::move(text));
    Hold(bytes, true);
    while (all_.held_ > all_.mostOfAll_) {
        Outbox& furthest = **std::ranges::max_element(all_.open_, {}, &Outbox::held_);
        furthest.Drop();
        if (&furthest == this) return false;
        furthest.owner_.Close();
    }
    return true;
}

void Outbox::pop_front() {
    Hold(frames_.front().size() + perFrame, false);
    frames_.pop_front();
}

void Outbox::Hold(size_t bytes, bool more) {
    held_ = more ? held_ + bytes : held_ - bytes;
    if (all_.open_.contains(this)) all_.held_ = more ? all_.held_ + bytes : all_.held_ - bytes;
}

// The outbox leaves the open set and the total first, so that Hold below lowers its own count
// alone; otherwise the dropped frames would be subtracted from the total twice.
void Outbox::Drop() {
    all_.open_.erase(this);
    all_.held_ -= held_;
    while (frames_.size() > 1) {
        Hold(frames_.back().size() + perFrame, false);
        frames_.pop_back();
    }
}

}  // namespace dizava::server
