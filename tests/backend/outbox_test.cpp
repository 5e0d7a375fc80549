/*
 * Checks how outboxes that share one bound choose which peer to close when too much text is
 * waiting.
 */
#include <gmock/gmock.h>

#include <array>
#include <deque>

#include "local/net/outbox.hpp"

namespace dizava {
namespace {

// Discards what it is sent and reports no write as done, so the backlog only grows.
struct Reader final : server::Peer {
    void Send(std::string /*text*/) override {}
    void Close() override { closed = true; }
    bool closed = false;
};

TEST(Outboxes, CloseThosePeersFurthestBehindThatBringTheRestWithinTheBoundAndNoMore) {
    // A frame holds 64 bytes beside its text; a closed peer's frame under way stays until its write ends.
    server::Outboxes all(10'000, 1'000);
    std::array<Reader, 3> readers;
    // A deque builds each Outbox in place and does not move it when another is added.
    std::deque<server::Outbox> outboxes;
    for (Reader& reader : readers) outboxes.emplace_back(all, reader);
    const auto closed = [&] {
        std::vector<bool> closed;
        for (const Reader& reader : readers) closed.push_back(reader.closed);
        return closed;
    };
    ASSERT_TRUE(outboxes[0].Add(std::string(400, 'a')));
    ASSERT_TRUE(outboxes[1].Add(std::string(300, 'b')));
    // With 64 a frame, 464 + 364 + 364 make 1192, above 1000; without the first, 728 remain.
    EXPECT_TRUE(outboxes[2].Add(std::string(300, 'c')));
    EXPECT_EQ(closed(), (std::vector{true, false, false}))
        << "the one furthest behind is closed, and no other";
    EXPECT_FALSE(outboxes[0].Add("more")) << "nor does it take more";

    // 364 + 664 make 1028, too much for this peer alone.
    EXPECT_FALSE(outboxes[1].Add(std::string(600, 'b'))) << "its caller closes it";
    EXPECT_EQ(closed(), (std::vector{true, false, false}));
    // 364 + 564 make 928.
    EXPECT_TRUE(outboxes[2].Add(std::string(500, 'c'))) << "what the closed ones keep does not count";
}

}  // namespace
}  // namespace dizava
