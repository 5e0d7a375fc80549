/*
 * Drives the seating rules without a network: a Hall pairs each admitted Guest with a Seat and
 * moves the clock by hand. A test lets guests come, log in, become sockets or hold bytes, then
 * reads from Shed, in order of arrival, who had to go and how. The order matters: MakeRoom decides
 * on a newcomer, and may shed another guest, before the newcomer's Seat exists.
 */
#include <gmock/gmock.h>

#include <deque>
#include <memory>
#include <vector>

#include "local/net/seats.hpp"

namespace dizava {
namespace {

using namespace std::chrono_literals;
using server::Seat;

/// A connection that tells how it was shed: "told" with a 503, "cut" without, "" while it stays.
struct Guest final : server::Occupant {
    void Shed(bool owed) override { shed = owed ? "told" : "cut"; }
    std::string shed;
};

/// The seats of a listener, on a clock that moves only when told.
struct Hall {
    // The clock reads this Hall's `now` through `this`, so a Hall must stay where it was built.
    explicit Hall(const server::ConnectionLimits& limits, size_t most = 100)
        : seats(limits, most, [this] { return now; }) {}

    /// The new connection's guest, or nothing when it is turned away.
    Guest* Come(const std::string& client) {
        if (!seats.MakeRoom(client)) return nullptr;
        Guest& guest = guests.emplace_back();
        seated.push_back(std::make_unique<Seat>(seats, client, guest));
        return &guest;
    }
    Seat& SeatOf(const Guest* guest) {
        // The two containers grow together, so a guest and its seat share an index.
        for (size_t i = 0; i < guests.size(); ++i)
            if (&guests[i] == guest) return *seated[i];
        throw std::logic_error("no such guest");
    }
    /// A connection that has asked to become a socket, or nothing when it is turned away.
    Guest* Socket(const std::string& client) {
        Guest* guest = Come(client);
        if (guest == nullptr) return nullptr;
        Seat& seat = SeatOf(guest);
        // A request that has been read and shows a login comes before the upgrade. When
        // BecomeSocket refuses, the connection keeps its seat as an ordinary one, which later
        // counts include.
        seat.StopWaiting();
        seat.LogIn();
        return seat.BecomeSocket() ? guest : nullptr;
    }
    std::vector<std::string> Shed() const {
        std::vector<std::string> shed;
        for (const Guest& guest : guests) shed.push_back(guest.shed);
        return shed;
    }

    server::Moment now;
    server::Seats seats;
    // A deque, because seats and tests keep references to guests while more are added at the end.
    std::deque<Guest> guests;
    // Declared last and so destroyed first: the seats go while the Seats and the guests they refer
    // to still exist.
    std::vector<std::unique_ptr<Seat>> seated;
};

TEST(Seats, ShedAConnectionOfACrowdedAddressOnlyOnceItHasWaitedTwoSeconds) {
    Hall hall({.mostPerAddress = 2});
    Guest* first = hall.Come("a");
    hall.now += 500ms;
    hall.Come("a");
    // The first guest has now waited 1,999 ms and the second 1,499, so neither may be shed and the
    // third comes in above the limit of two.
    hall.now += 1499ms;
    ASSERT_NE(hall.Come("a"), nullptr) << "they are too young to be shed, so the address has more";
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"", "", ""}));
    hall.now += 1ms;
    Guest* fourth = hall.Come("a");
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "", "", ""})) << "the one that waited longest";
    EXPECT_FALSE(hall.SeatOf(first).Seated());

    // Of the three left at this address, two are now without a login. That is the limit again, so
    // the next newcomer costs the second guest its seat.
    hall.SeatOf(fourth).LogIn();
    hall.now += 10s;
    ASSERT_NE(hall.Come("b"), nullptr);
    hall.Come("a");
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "cut", "", "", "", ""}))
        << "a login does not count against the address";
    EXPECT_EQ(hall.seats.Seated(), 4u);
}

TEST(Seats, KeepATenthForRequestsAndAQuarterOfTheSocketsForAnyAddress) {
    // Ten seats less a tenth leave nine for sockets. The ten guests come from ten addresses, so no
    // share of an address is reached.
    Hall house({}, 10);
    for (int i = 0; i < 10; ++i) EXPECT_NE(house.Socket("s" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(house.seats.Sockets(), 9u) << "one was shed to make room for the last";
    EXPECT_EQ(std::ranges::count(house.Shed(), "cut"), 1);

    Hall crowd({}, 1000);
    // Of 900 sockets, 225 for one address.
    for (int i = 0; i < 225; ++i) ASSERT_NE(crowd.Socket("flood"), nullptr) << i;
    EXPECT_EQ(crowd.Socket("flood"), nullptr);
    EXPECT_NE(crowd.Socket("honest"), nullptr);
    // 225 sockets, the refused connection, which keeps its seat, and the honest one make 227.
    EXPECT_EQ(std::ranges::count(crowd.Shed(), ""), 227) << "none is shed";
}

TEST(Seats, MakeRoomInAFullHouseByASocketOfTheAddressThatHoldsTheMost) {
    Hall hall({.mostSockets = 6, .mostSocketsPerAddress = 4}, 6);
    for (int i = 0; i < 4; ++i) hall.Socket("flood");
    hall.Socket("b");
    hall.Socket("c");
    ASSERT_EQ(hall.seats.Sockets(), 6u);

    // The house is full with six sockets. The flood holds four of them, so its first goes and d
    // takes both the seat and the place among the sockets.
    EXPECT_NE(hall.Socket("d"), nullptr);
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "", "", "", "", "", ""})) << "the flood's oldest";
    EXPECT_EQ(hall.Come("b"), &hall.guests[7]) << "a request too";
    EXPECT_EQ(hall.Shed()[1], "cut");
    // Once its request is read, b's connection no longer waits, so room can come from sockets
    // alone.
    hall.SeatOf(&hall.guests[7]).StopWaiting();
    // The flood has two sockets left and would hold three with this newcomer, more than any other
    // address. For e, which would hold one, the flood's third socket goes instead.
    EXPECT_EQ(hall.Come("flood"), nullptr) << "no address holds more than it would then";
    EXPECT_EQ(hall.Come("e"), &hall.guests[8]);
    EXPECT_EQ(hall.Shed()[2], "cut");
    EXPECT_EQ(hall.seats.Seated(), 6u);
}

TEST(Seats, ShedTheSlowestRequestBeyondTheBudgetAndTellItWhy) {
    Hall hall({.unfinishedBytes = 1000});
    Guest* steady = hall.Come("a");
    Guest* slow = hall.Come("b");
    // Hold states the total held so far, not an addition. At the end 500, 400 and 200 make 1,100
    // against a budget of 1,000, and shedding the slow one leaves 700.
    hall.SeatOf(steady).Hold(400);
    hall.SeatOf(slow).Hold(400);
    hall.now += 1s;
    hall.SeatOf(steady).Hold(500);
    Guest* fresh = hall.Come("c");
    hall.SeatOf(fresh).Hold(200);
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"", "told", ""})) << "400 bytes a second against 500";
    hall.SeatOf(steady).Hold(0);
    // Exactly 1,000 bytes with the other at zero: reaching the budget sheds nobody, exceeding it
    // does.
    hall.SeatOf(fresh).Hold(1000);
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"", "told", ""})) << "a finished request holds nothing";
}

TEST(Seats, GiveOneAddressAtMost4096SocketsHoweverManyDescriptorsThereAre) {
    // A quarter of nine tenths of 1,048,576 seats would be over 235,000, so the fixed cap of 4,096
    // decides here.
    Hall hall({}, 1 << 20);
    for (int i = 0; i < 4096; ++i) ASSERT_NE(hall.Socket("flood"), nullptr) << i;
    EXPECT_EQ(hall.Socket("flood"), nullptr);
    EXPECT_NE(hall.Socket("honest"), nullptr);
}

TEST(Seats, ShedForALoginBeyondItsAddressShareTheOneThatHasWaitedLongestOrElseTheNewcomer) {
    Hall hall({.mostLoggedInPerAddress = 2});
    // A login is shown while the connection waits, in its request's header.
    const auto logIn = [&](Guest* guest) {
        hall.SeatOf(guest).LogIn();
        return guest;
    };
    logIn(hall.Come("a"));
    Guest* served = logIn(hall.Come("a"));
    hall.SeatOf(served).StopWaiting();
    logIn(hall.Come("b"));
    // The third login of address a goes over its limit of two. The one already served doesn't wait
    // and b is another address, so the first goes.
    Guest* third = logIn(hall.Come("a"));
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "", "", ""})) << "the one that waited longest";

    hall.SeatOf(third).StopWaiting();
    logIn(hall.Come("a"));
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "", "", "", "told"}))
        << "none of the others waits";

    // Becoming a socket takes this connection out of the count of logins, which leaves one and
    // room for the newcomer.
    ASSERT_TRUE(hall.SeatOf(served).BecomeSocket());
    logIn(hall.Come("a"));
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "", "", "", "told", ""}))
        << "a socket counts against the sockets alone";
}

/// A connection whose request has been read, and whose reply of `bytes` has begun.
Guest* Replying(Hall& hall, const std::string& client, size_t bytes) {
    // StopWaiting comes first, so that the connection counts as one being answered and not as one
    // that is idle.
    Guest* guest = hall.Come(client);
    hall.SeatOf(guest).StopWaiting();
    hall.SeatOf(guest).Reply(bytes);
    return guest;
}

TEST(Seats, CountRepliesInTheBudgetAndCutTheSlowestWithoutAWord) {
    Hall hall({.unfinishedBytes = 100'000});
    Replying(hall, "a", 40'000);
    Guest* reading = Replying(hall, "b", 40'000);
    Guest* sending = hall.Come("c");
    hall.SeatOf(sending).Hold(1'000);
    hall.now += 10s;
    // Wrote records progress but doesn't lower what the reply holds: 40,000 twice, 15,000 and d's
    // 10,000 make 105,000, which is over the budget. Without a's 40,000 it is 65,000.
    hall.SeatOf(reading).Wrote(100'000);
    hall.SeatOf(sending).Hold(15'000);
    Replying(hall, "d", 10'000);
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "", "", ""}))
        << "it has written nothing, against 10,000 and 1,500 bytes a second and one that has just begun";

    // Without this, e's 40,000 would bring 65,000 to 105,000 and cost another connection its seat.
    hall.SeatOf(reading).Replied();
    Replying(hall, "e", 40'000);
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "", "", "", ""}))
        << "a written reply holds nothing";
}

TEST(Seats, CutAReplyThatHasWrittenNothingForAMinuteHoweverLongItTakes) {
    Hall hall({});
    Guest* slow = Replying(hall, "a", 8192);
    Guest* silent = Replying(hall, "b", 8192);
    hall.SeatOf(hall.Come("c")).Hold(100);
    int cutAt = 0;
    for (int second = 1; second <= 600; ++second) {
        hall.now += 1s;
        // Progress comes every 59 seconds, just inside the minute that a reply may go without
        // writing.
        if (second % 59 == 0) hall.SeatOf(slow).Wrote(59 * 80'000);
        hall.seats.ShedSilent();
        // Keeps the first second at which the silent reply was gone, so a cut that came early
        // would show as well as one that came late.
        if (cutAt == 0 && !hall.SeatOf(silent).Seated()) cutAt = second;
    }
    EXPECT_EQ(cutAt, 60);
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"", "cut", ""}))
        << "a slow reply goes on, and a request has a deadline of its own";
}

}  // namespace
}  // namespace dizava
