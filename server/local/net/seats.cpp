#include "local/net/seats.hpp"

#include <algorithm>

namespace dizava::server {

Seat::Seat(Seats& seats, std::string client, Occupant& occupant)
    : seats_(seats), client_(std::move(client)), occupant_(occupant) {
    seats_.Sit(*this);
    Wait();
}

Seat::~Seat() {
    StopWaiting();
    Leave();
}

void Seat::Wait() {
    if (seated_ && !turn_) seats_.Wait(*this);
}

void Seat::StopWaiting() {
    if (turn_) seats_.StopWaiting(*this);
}

void Seat::LogIn() {
    if (seated_ && !loggedIn_) seats_.LogIn(*this);
}

bool Seat::BecomeSocket() {
    return seated_ && !socketTurn_ && seats_.BecomeSocket(*this);
}

void Seat::Hold(size_t bytes) {
    if (seated_) seats_.Hold(*this, bytes);
}

void Seat::Leave() {
    if (std::exchange(seated_, false)) seats_.Leave(*this);
}

Seats::Seats(const ConnectionLimits& limits, size_t most, std::function<Moment()> now)
    : limits_(limits),
      most_(most),
      mostSockets_(limits.mostSockets ? limits.mostSockets : most * 9 / 10),
      mostSocketsPerAddress_(limits.mostSocketsPerAddress ? limits.mostSocketsPerAddress
                                                          : std::max<size_t>(1, mostSockets_ / 4)),
      now_(std::move(now)) {}

bool Seats::MakeRoom(const std::string& client) {
    if (const auto count = withoutLogin_.find(client);
        count != withoutLogin_.end() && count->second >= limits_.mostPerAddress) {
        const auto waiting = waitingWithoutLogin_.find(client);
        if (waiting == waitingWithoutLogin_.end()) return false;
        if (Seat& longest = *waiting->second.begin()->second;
            now_() - longest.waitingSince_ >= limits_.sheddableAfter)
            Shed(longest);
    }
    if (seated_ < most_) return true;
    if (waiting_.empty()) return ShedSocketForOne(client);
    Shed(*waiting_.begin()->second);
    return true;
}

bool Seats::HasEbbed() {
    const bool ebbed =
        peakSeated_ >= seated_ + std::max<size_t>(100, peakSeated_ / 4) || peakHeld_ >= held_ + (8 << 20);
    if (ebbed) std::tie(peakSeated_, peakHeld_) = std::pair(seated_, held_);
    return ebbed;
}

void Seats::Sit(Seat& seat) {
    peakSeated_ = std::max(peakSeated_, ++seated_);
    ++withoutLogin_[seat.client_];
}

void Seats::Leave(Seat& seat) {
    Hold(seat, 0);
    --seated_;
    if (const auto turn = std::exchange(seat.socketTurn_, std::nullopt)) {
        --sockets_;
        const auto own = socketsByClient_.find(seat.client_);
        holders_.erase({own->second.size(), seat.client_});
        own->second.erase(*turn);
        if (own->second.empty())
            socketsByClient_.erase(own);
        else
            holders_.emplace(own->second.size(), seat.client_);
    }
    if (!seat.loggedIn_) Forget(seat.client_);
}

void Seats::Forget(const std::string& client) {
    if (--withoutLogin_[client] == 0) withoutLogin_.erase(client);
}

void Seats::LogIn(Seat& seat) {
    if (seat.turn_) StopWaitingWithoutLogin(seat, *seat.turn_);
    seat.loggedIn_ = true;
    Forget(seat.client_);
}

bool Seats::BecomeSocket(Seat& seat) {
    if (SocketsOf(seat.client_) >= mostSocketsPerAddress_) return false;
    if (sockets_ >= mostSockets_ && !ShedSocketForOne(seat.client_)) return false;
    ++sockets_;
    seat.socketTurn_ = ++turns_;
    auto& own = socketsByClient_[seat.client_];
    holders_.erase({own.size(), seat.client_});
    own.emplace(*seat.socketTurn_, &seat);
    holders_.emplace(own.size(), seat.client_);
    return true;
}

bool Seats::ShedSocketForOne(const std::string& client) {
    if (holders_.empty()) return false;
    const auto [count, holder] = *holders_.rbegin();
    if (count <= SocketsOf(client)) return false;
    Shed(*socketsByClient_.at(holder).begin()->second);
    return true;
}

size_t Seats::SocketsOf(const std::string& client) const {
    const auto own = socketsByClient_.find(client);
    return own == socketsByClient_.end() ? 0 : own->second.size();
}

void Seats::Wait(Seat& seat) {
    seat.turn_ = ++turns_;
    seat.waitingSince_ = now_();
    waiting_.emplace(*seat.turn_, &seat);
    if (!seat.loggedIn_) waitingWithoutLogin_[seat.client_].emplace(*seat.turn_, &seat);
}

void Seats::StopWaiting(Seat& seat) {
    const uint64_t turn = *std::exchange(seat.turn_, std::nullopt);
    waiting_.erase(turn);
    if (!seat.loggedIn_) StopWaitingWithoutLogin(seat, turn);
}

void Seats::StopWaitingWithoutLogin(Seat& seat, uint64_t turn) {
    const auto from = waitingWithoutLogin_.find(seat.client_);
    from->second.erase(turn);
    if (from->second.empty()) waitingWithoutLogin_.erase(from);
}

void Seats::Hold(Seat& seat, size_t bytes) {
    held_ = held_ - seat.held_ + bytes;
    peakHeld_ = std::max(peakHeld_, held_);
    if (bytes == 0)
        unfinished_.erase(&seat);
    else if (seat.held_ == 0 && unfinished_.insert(&seat).second)
        seat.began_ = now_();
    seat.held_ = bytes;
    while (held_ > limits_.unfinishedBytes && !unfinished_.empty()) Shed(Slowest());
}

/// The request that has brought the fewest bytes a second since it began.
Seat& Seats::Slowest() const {
    const Moment now = now_();
    const auto pace = [&](const Seat* seat) {
        const std::chrono::duration<double> taken = now - seat->began_;
        return static_cast<double>(seat->held_) / std::max(taken.count(), 1e-9);
    };
    return **std::ranges::min_element(unfinished_, {}, pace);
}

/// Its connection ends when it next reads.
void Seats::Shed(Seat& seat) {
    const bool owed = seat.held_ > 0;
    seat.StopWaiting();
    seat.Leave();
    seat.occupant_.Shed(owed);
}

}  // namespace dizava::server
