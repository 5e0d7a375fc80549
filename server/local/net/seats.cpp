/*
 * Keeps the books by which a connection is chosen and shed when places, sockets or the byte budget
 * run out. A Seat passes its calls on to the shared Seats, and once shed it turns them into
 * nothing, so its owner may go on calling it. One rising counter, turns_, numbers both waits and
 * sockets, so the first entry of a map keyed by it is the oldest. Shedding takes the seat out of
 * the maps and totals before its occupant hears of it.
 */
#include "local/net/seats.hpp"

#include <algorithm>
#include <vector>

namespace dizava::server {
namespace {

/// A reply counts as having written this much when it begins, as much as it can write at once, so that one
/// that has only begun is not taken for the slowest.
constexpr size_t replyHeadStart = 4096;

}  // namespace

Seat::Seat(Seats& seats, std::string client, Occupant& occupant)
    : seats_(seats), client_(std::move(client)), occupant_(occupant) {
    seats_.Sit(*this);
    Wait();
}

// StopWaiting has to run as well, since Leave does not touch waiting_, which would keep a pointer
// to the destroyed seat.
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
    if (seated_ && kind_ == Kind::WithoutLogin) seats_.LogIn(*this);
}

bool Seat::BecomeSocket() {
    return seated_ && !socketTurn_ && seats_.BecomeSocket(*this);
}

void Seat::Hold(size_t bytes) {
    if (seated_) seats_.Hold(*this, bytes);
}

void Seat::Reply(size_t bytes) {
    if (seated_) seats_.Reply(*this, bytes);
}

void Seat::Wrote(size_t bytes) {
    if (seated_ && replying_) seats_.Wrote(*this, bytes);
}

void Seat::Replied() {
    Hold(0);
}

// Clearing seated_ in the same step makes a seat leave once, though both Shed and the destructor
// come here.
void Seat::Leave() {
    if (std::exchange(seated_, false)) seats_.Leave(*this);
}

// With most at 1000 and the other limits at 0, there may be 900 sockets, 225 of them for one
// address; with 20000 the quarter of 18000 is 4500, which is cut to 4096.
Seats::Seats(const ConnectionLimits& limits, size_t most, std::function<Moment()> now)
    : limits_(limits),
      most_(most),
      mostSockets_(limits.mostSockets ? limits.mostSockets : most * 9 / 10),
      mostSocketsPerAddress_(limits.mostSocketsPerAddress
                                 ? limits.mostSocketsPerAddress
                                 : std::clamp<size_t>(mostSockets_ / 4, 1, mostSocketsPerAddressAtAll)),
      now_(std::move(now)) {}

// Looks at the address's share without a login first, then at the total. With 256 there and the
// longest wait at 1.5 s of the default 2 s, nothing is shed for the share and the total alone
// decides; with none of them waiting, the newcomer is refused.
bool Seats::MakeRoom(const std::string& client) {
    if (const auto share = withoutLogin_.find(client);
        share != withoutLogin_.end() && share->second.count >= limits_.mostPerAddress) {
        if (share->second.waiting.empty()) return false;
        if (Seat& longest = *share->second.waiting.begin()->second;
            now_() - longest.waitingSince_ >= limits_.sheddableAfter)
            Shed(longest);
    }
    if (seated_ < most_) return true;
    if (waiting_.empty()) return ShedSocketForOne(client);
    Shed(*waiting_.begin()->second);
    return true;
}

void Seats::ShedSilent() {
    const Moment now = now_();
    // Collected first, because Shed erases from unfinished_, which must not change under the loop.
    std::vector<Seat*> silent;
    for (Seat* seat : unfinished_)
        if (seat->replying_ && now - seat->movedAt_ >= limits_.longestSilence) silent.push_back(seat);
    for (Seat* seat : silent) Shed(*seat);
}

// From a peak of 1000 connections 250 must have gone, from a peak of 200 it takes 100. A true
// answer lowers both peaks to the present, so the next one needs a fresh fall.
bool Seats::HasEbbed() {
    const bool ebbed =
        peakSeated_ >= seated_ + std::max<size_t>(100, peakSeated_ / 4) || peakHeld_ >= held_ + (8 << 20);
    if (ebbed) std::tie(peakSeated_, peakHeld_) = std::pair(seated_, held_);
    return ebbed;
}

void Seats::Sit(Seat& seat) {
    peakSeated_ = std::max(peakSeated_, ++seated_);
    Join(seat);
}

void Seats::Leave(Seat& seat) {
    Count(seat, 0);
    seat.replying_ = false;
    --seated_;
    if (const auto turn = std::exchange(seat.socketTurn_, std::nullopt)) {
        --sockets_;
        const auto own = socketsByClient_.find(seat.client_);
        // The holders_ entry is keyed by the number of sockets, so it is taken out before that
        // number changes and put back with the new one, unless none are left.
        holders_.erase({own->second.size(), seat.client_});
        own->second.erase(*turn);
        if (own->second.empty())
            socketsByClient_.erase(own);
        else
            holders_.emplace(own->second.size(), seat.client_);
    }
    Part(seat);
}

Seats::Shares* Seats::SharesOf(const Seat& seat) {
    switch (seat.kind_) {
        case Seat::Kind::WithoutLogin: return &withoutLogin_;
        case Seat::Kind::WithLogin: return &withLogin_;
        case Seat::Kind::Socket: return nullptr;
    }
    return nullptr;
}

// A seat that is waiting brings its old turn along, and so keeps its place in the order when it
// changes shares.
void Seats::Join(Seat& seat) {
    Shares* shares = SharesOf(seat);
    if (shares == nullptr) return;
    Share& share = (*shares)[seat.client_];
    ++share.count;
    if (seat.turn_) share.waiting.emplace(*seat.turn_, &seat);
}

// Finds the share through kind_, so it must run before kind_ changes. A share that falls to zero
// is erased, which keeps departed addresses from piling up.
void Seats::Part(Seat& seat) {
    Shares* shares = SharesOf(seat);
    if (shares == nullptr) return;
    const auto share = shares->find(seat.client_);
    if (seat.turn_) share->second.waiting.erase(*seat.turn_);
    if (--share->second.count == 0) shares->erase(share);
}

void Seats::LogIn(Seat& seat) {
    Part(seat);
    seat.kind_ = Seat::Kind::WithLogin;
    Join(seat);
    const Share& share = withLogin_.at(seat.client_);
    if (share.count <= limits_.mostLoggedInPerAddress) return;
    Seat& longest = share.waiting.empty() ? seat : *share.waiting.begin()->second;
    // The seat that has just logged in is told why even if it holds no bytes by now.
    Shed(longest, &longest == &seat || longest.held_ > 0);
}

// Both limits are tested before the seat's own entries change, so a refused seat stays in the
// share it had. For an address's first socket, the erase of its zero entry in holders_ finds
// nothing.
bool Seats::BecomeSocket(Seat& seat) {
    if (SocketsOf(seat.client_) >= mostSocketsPerAddress_) return false;
    if (sockets_ >= mostSockets_ && !ShedSocketForOne(seat.client_)) return false;
    Part(seat);
    seat.kind_ = Seat::Kind::Socket;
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
    // An address with 3 sockets can displace one of an address with 4, but not of one with 3, or
    // equals would take sockets from each other in turn.
    if (count <= SocketsOf(client)) return false;
    Shed(*socketsByClient_.at(holder).begin()->second);
    return true;
}

size_t Seats::SocketsOf(const std::string& client) const {
    const auto own = socketsByClient_.find(client);
    return own == socketsByClient_.end() ? 0 : own->second.size();
}

void Seats::Wait(Seat& seat) {
    // Each wait gets a new turn, so a connection that has just been served goes behind those
    // already waiting.
    seat.turn_ = ++turns_;
    seat.waitingSince_ = now_();
    waiting_.emplace(*seat.turn_, &seat);
    if (Shares* shares = SharesOf(seat)) (*shares)[seat.client_].waiting.emplace(*seat.turn_, &seat);
}

void Seats::StopWaiting(Seat& seat) {
    const uint64_t turn = *std::exchange(seat.turn_, std::nullopt);
    waiting_.erase(turn);
    if (Shares* shares = SharesOf(seat))
        if (const auto share = shares->find(seat.client_); share != shares->end())
            share->second.waiting.erase(turn);
}

void Seats::Hold(Seat& seat, size_t bytes) {
    seat.replying_ = false;
    seat.moved_ = bytes;
    Count(seat, bytes);
    Balance();
}

void Seats::Reply(Seat& seat, size_t bytes) {
    // Taking the seat out of unfinished_ first makes the next Count set began_ anew; otherwise the
    // reply's pace would be reckoned from the start of its request.
    Count(seat, 0);
    seat.replying_ = true;
    seat.moved_ = 0;
    seat.movedAt_ = now_();
    Count(seat, bytes);
    Balance();
}

void Seats::Wrote(Seat& seat, size_t bytes) {
    seat.moved_ += bytes;
    seat.movedAt_ = now_();
}

// Replaces what the seat held rather than adding to it: with 100 in total, a seat going from 30 to
// 50 makes 120. began_ is set when the seat enters unfinished_, so further bytes of one request do
// not restart its clock.
void Seats::Count(Seat& seat, size_t bytes) {
    held_ = held_ - seat.held_ + bytes;
    peakHeld_ = std::max(peakHeld_, held_);
    if (bytes == 0)
        unfinished_.erase(&seat);
    else if (unfinished_.insert(&seat).second)
        seat.began_ = now_();
    seat.held_ = bytes;
}

// Ends because each Shed gives back what the seat held and removes it from unfinished_.
void Seats::Balance() {
    while (held_ > limits_.unfinishedBytes && !unfinished_.empty()) Shed(Slowest());
}

/// The request that has brought, or the reply that has written, the fewest bytes a second since it began.
Seat& Seats::Slowest() const {
    // After 10 s, a request that has brought 2000 bytes runs at 200 a second and a reply that has
    // written none at about 410, so the request goes first. The tiny floor on the time avoids
    // dividing by zero.
    const Moment now = now_();
    const auto pace = [&](const Seat* seat) {
        const std::chrono::duration<double> taken = now - seat->began_;
        const size_t moved = seat->moved_ + (seat->replying_ ? replyHeadStart : 0);
        return static_cast<double>(moved) / std::max(taken.count(), 1e-9);
    };
    return **std::ranges::min_element(unfinished_, {}, pace);
}

/// Its connection ends when it next reads or writes.
void Seats::Shed(Seat& seat, std::optional<bool> owed) {
    // Worked out before Leave, which resets held_ and replying_.
    const bool told = owed.value_or(seat.held_ > 0 && !seat.replying_);
    seat.StopWaiting();
    seat.Leave();
    seat.occupant_.Shed(told);
}

}  // namespace dizava::server
