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
        for (size_t i = 0; i < guests.size(); ++i)
            if (&guests[i] == guest) return *seated[i];
        throw std::logic_error("no such guest");
    }
    /// A connection that has asked to become a socket, or nothing when it is turned away.
    Guest* Socket(const std::string& client) {
        Guest* guest = Come(client);
        if (guest == nullptr) return nullptr;
        Seat& seat = SeatOf(guest);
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
    std::deque<Guest> guests;
    std::vector<std::unique_ptr<Seat>> seated;
};

TEST(Seats, ShedAConnectionOfACrowdedAddressOnlyOnceItHasWaitedTwoSeconds) {
    Hall hall({.mostPerAddress = 2});
    Guest* first = hall.Come("a");
    hall.now += 500ms;
    hall.Come("a");
    hall.now += 1499ms;
    ASSERT_NE(hall.Come("a"), nullptr) << "they are too young to be shed, so the address has more";
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"", "", ""}));
    hall.now += 1ms;
    Guest* fourth = hall.Come("a");
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "", "", ""})) << "the one that waited longest";
    EXPECT_FALSE(hall.SeatOf(first).Seated());

    hall.SeatOf(fourth).LogIn();
    hall.now += 10s;
    ASSERT_NE(hall.Come("b"), nullptr);
    hall.Come("a");
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "cut", "", "", "", ""}))
        << "a login does not count against the address";
    EXPECT_EQ(hall.seats.Seated(), 4u);
}

TEST(Seats, KeepATenthForRequestsAndAQuarterOfTheSocketsForAnyAddress) {
    Hall house({}, 10);
    for (int i = 0; i < 10; ++i) EXPECT_NE(house.Socket("s" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(house.seats.Sockets(), 9u) << "one was shed to make room for the last";
    EXPECT_EQ(std::ranges::count(house.Shed(), "cut"), 1);

    Hall crowd({}, 1000);
    // Of 900 sockets, 225 for one address.
    for (int i = 0; i < 225; ++i) ASSERT_NE(crowd.Socket("flood"), nullptr) << i;
    EXPECT_EQ(crowd.Socket("flood"), nullptr);
    EXPECT_NE(crowd.Socket("honest"), nullptr);
    EXPECT_EQ(std::ranges::count(crowd.Shed(), ""), 227) << "none is shed";
}

TEST(Seats, MakeRoomInAFullHouseByASocketOfTheAddressThatHoldsTheMost) {
    Hall hall({.mostSockets = 6, .mostSocketsPerAddress = 4}, 6);
    for (int i = 0; i < 4; ++i) hall.Socket("flood");
    hall.Socket("b");
    hall.Socket("c");
    ASSERT_EQ(hall.seats.Sockets(), 6u);

    EXPECT_NE(hall.Socket("d"), nullptr);
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"cut", "", "", "", "", "", ""})) << "the flood's oldest";
    EXPECT_EQ(hall.Come("b"), &hall.guests[7]) << "a request too";
    EXPECT_EQ(hall.Shed()[1], "cut");
    hall.SeatOf(&hall.guests[7]).StopWaiting();
    EXPECT_EQ(hall.Come("flood"), nullptr) << "no address holds more than it would then";
    EXPECT_EQ(hall.Come("e"), &hall.guests[8]);
    EXPECT_EQ(hall.Shed()[2], "cut");
    EXPECT_EQ(hall.seats.Seated(), 6u);
}

TEST(Seats, ShedTheSlowestRequestBeyondTheBudgetAndTellItWhy) {
    Hall hall({.unfinishedBytes = 1000});
    Guest* steady = hall.Come("a");
    Guest* slow = hall.Come("b");
    hall.SeatOf(steady).Hold(400);
    hall.SeatOf(slow).Hold(400);
    hall.now += 1s;
    hall.SeatOf(steady).Hold(500);
    Guest* fresh = hall.Come("c");
    hall.SeatOf(fresh).Hold(200);
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"", "told", ""})) << "400 bytes a second against 500";
    hall.SeatOf(steady).Hold(0);
    hall.SeatOf(fresh).Hold(1000);
    EXPECT_EQ(hall.Shed(), (std::vector<std::string>{"", "told", ""})) << "a finished request holds nothing";
}

}  // namespace
}  // namespace dizava
