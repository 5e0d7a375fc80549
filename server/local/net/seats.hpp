#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace dizava::server {

/// How many connections a listener holds, and what they may hold. To let in one more, it sheds the one that
/// has waited longest for a request, of the same address when that address has its share, and else a socket
/// of the address that holds the most; it answers 503 when none of these can go. An address is counted by
/// `ClientOf`. What one address may hold is bounded by a number of its own, however many descriptors there
/// are.
struct ConnectionLimits {
    /// 0 is as many as the process's descriptors allow, less those that the rest of the server needs.
    size_t most = 0;
    /// The rest are kept for requests, which sockets cannot take; 0 is nine tenths of `most`.
    size_t mostSockets = 0;
    /// So that a crowd from one address leaves sockets for others; 0 is a quarter of `mostSockets`, and at
    /// most `mostSocketsPerAddressAtAll`.
    size_t mostSocketsPerAddress = 0;
    /// Of one address, those on which no login has been shown.
    size_t mostPerAddress = 256;
    /// Of one address, those but sockets on which a login has been shown. Beyond it the one of them that has
    /// waited longest for a request is shed, which may be the one that has just logged in.
    size_t mostLoggedInPerAddress = 4096;
    /// One of them is shed for another only once it has waited this long, so that many players behind one
    /// address can log in at once.
    std::chrono::milliseconds sheddableAfter{2000};
    size_t largestBody = 256 << 10;
    size_t largestBodyWithoutLogin = 4 << 10;
    /// What has arrived of all requests under way, and what the replies under way hold. Beyond it the slowest
    /// of them is shed: a request is answered 503 and closed, a reply is cut off.
    size_t unfinishedBytes = 64 << 20;
    /// A reply that has written nothing for this long is cut off, however long it has taken so far.
    std::chrono::milliseconds longestSilence{60000};
    /// What a socket may have yet to write; a peer further behind has stopped reading, and is closed.
    size_t largestOutbox = 256 << 10;
    /// What all sockets together may have yet to write. Beyond it the peers furthest behind are closed, as
    /// many as bring the others within it.
    size_t allOutboxes = 64 << 20;
    /// How often the listener sees whether a crowd has gone, to give back what it held, and whether a reply
    /// has fallen silent.
    std::chrono::milliseconds tidyEvery{5000};
};

/// The default of `mostSocketsPerAddress` is a quarter of the sockets up to this many.
constexpr size_t mostSocketsPerAddressAtAll = 4096;

using Moment = std::chrono::steady_clock::time_point;

/// The connection that a seat stands for.
class Occupant {
public:
    /// Ends the connection, if it is still open. `owed`: part of a request has arrived, and its client is
    /// told why.
    virtual void Shed(bool owed) = 0;

protected:
    ~Occupant() = default;
};

class Seats;

/// A connection's place among the listener's connections, from its acceptance to its end.
class Seat {
public:
    /// Waiting, as every new connection is, and without a login.
    Seat(Seats& seats, std::string client, Occupant& occupant);
    ~Seat();
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;

    /// While it waits for a request, it may be shed to make room for another connection.
    void Wait();
    void StopWaiting();
    /// From then on it counts against its address's share of those with a login, not of those without, and
    /// may be shed for that share.
    void LogIn();
    /// False when the sockets, or those of its address, have their share, and none can be shed for it. A
    /// socket counts against no share but that of the sockets.
    bool BecomeSocket();
    /// `bytes` of the request under way have arrived; 0 once it is complete. Beyond the budget the slowest
    /// request or reply is shed, which may be this one.
    void Hold(size_t bytes);
    /// A reply that holds `bytes` until it has been written begins. Beyond the budget the slowest request or
    /// reply is shed, which may be this one.
    void Reply(size_t bytes);
    /// `bytes` more of the reply have been written.
    void Wrote(size_t bytes);
    /// The reply has been written, and holds nothing.
    void Replied();
    /// False once it has been shed.
    bool Seated() const { return seated_; }

private:
    friend class Seats;
    enum class Kind { WithoutLogin, WithLogin, Socket };

    void Leave();

    Seats& seats_;
    const std::string client_;
    Occupant& occupant_;
    std::optional<uint64_t> turn_, socketTurn_;
    Kind kind_ = Kind::WithoutLogin;
    bool seated_ = true, replying_ = false;
    /// What it holds of the budget, and what it has brought or written since it began.
    size_t held_ = 0, moved_ = 0;
    Moment began_, waitingSince_, movedAt_;
};

/// The seats of one listener. All calls come on one thread.
class Seats {
public:
    /// `most` is what `limits.most` stands for.
    Seats(const ConnectionLimits& limits, size_t most, std::function<Moment()> now);

    /// Sheds a connection when one more from `client` would be too many; false when none can go. While those
    /// of its address are too young to be shed, the address may have more than its share.
    bool MakeRoom(const std::string& client);
    /// Cuts off the replies that have written nothing for `longestSilence`.
    void ShedSilent();
    /// Whether many connections or much of what they sent have gone since it was last asked.
    bool HasEbbed();

    size_t Seated() const { return seated_; }
    size_t Sockets() const { return sockets_; }

private:
    friend class Seat;

    /// The connections of one address that are not sockets, with a login or without one.
    struct Share {
        size_t count = 0;
        /// Those that wait, by the order in which they began to wait.
        std::map<uint64_t, Seat*> waiting;
    };
    using Shares = std::map<std::string, Share>;

    void Sit(Seat& seat);
    void Leave(Seat& seat);
    Shares* SharesOf(const Seat& seat);
    void Join(Seat& seat);
    void Part(Seat& seat);
    void LogIn(Seat& seat);
    bool BecomeSocket(Seat& seat);
    /// Sheds the oldest socket of the address that holds the most, unless `client` holds as many.
    bool ShedSocketForOne(const std::string& client);
    size_t SocketsOf(const std::string& client) const;
    void Wait(Seat& seat);
    void StopWaiting(Seat& seat);
    void Hold(Seat& seat, size_t bytes);
    void Reply(Seat& seat, size_t bytes);
    void Wrote(Seat& seat, size_t bytes);
    void Count(Seat& seat, size_t bytes);
    /// Sheds the slowest while all hold more than the budget.
    void Balance();
    Seat& Slowest() const;
    /// `owed`: it is told why; by default when part of a request has arrived.
    void Shed(Seat& seat, std::optional<bool> owed = std::nullopt);

    const ConnectionLimits limits_;
    const size_t most_, mostSockets_, mostSocketsPerAddress_;
    const std::function<Moment()> now_;
    size_t seated_ = 0, sockets_ = 0, held_ = 0, peakSeated_ = 0, peakHeld_ = 0;
    /// By the order in which they began to wait.
    std::map<uint64_t, Seat*> waiting_;
    Shares withoutLogin_, withLogin_;
    /// Each address's sockets by the order in which they became sockets, and the addresses by how many
    /// they hold.
    std::map<std::string, std::map<uint64_t, Seat*>> socketsByClient_;
    std::set<std::pair<size_t, std::string>> holders_;
    /// Those whose request or reply is under way.
    std::set<Seat*> unfinished_;
    uint64_t turns_ = 0;
};

}  // namespace dizava::server
