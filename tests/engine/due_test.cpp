#include <cmath>
#include <thread>

#include "engine/stage.hpp"

namespace dizava {
namespace {

struct Waiter : Component {
    Sequence Await(std::function<Until()> wait) { co_await wait(); }
};

/// Keeps time by itself, or only follows the rest and asks for the moment it waits for.
struct Poller : Component {
    bool byItself = true;
    void Update() override {
        if (!byItself) Engine::Current().RequestFrame(Due::AtGameTime(5));
    }
    bool UpdatesByItself() const override { return byItself; }
};

/// The game's own services go on beside the empty scene, so each case is measured against what they need.
struct Frames : Stage {
    Engine& engine() { return game->GetEngine(); }
    Node& Holder() { return SceneRoot().AddChild("holder"); }
    /// What is due once whatever was just started has had its frame.
    Due Settled() {
        game->Frame();
        game->Frame();
        return engine().NextDue();
    }
    /// What the rest needs, together with `due`.
    Due BesideTheRest(Due due) {
        due |= background;
        return due;
    }
    void SetUp() override {
        Stage::SetUp();
        game->WaitUntil("a quiet frame", [&] { return engine().NextDue() != Due::Now(); });
        background = Settled();
    }
    Due background;
};

/// Whether the rest asks for later moments than `own`, so that `own` decides the moments they ask for
/// together.
bool LeavesRoomFor(const Due& own, const Due& rest) {
    const auto earlier = [](double mine, double theirs) { return mine == Due::never || mine < theirs; };
    return earlier(own.gameTime, rest.gameTime) && earlier(own.realTime, rest.realTime);
}

void ExpectMoment(double found, double expected) {
    if (std::isinf(expected)) {
        EXPECT_EQ(found, expected);
    } else {
        EXPECT_NEAR(found, expected, 1e-6);
    }
}

TEST_F(Frames, WhatWaitsSaysWhenItIsDue) {
    const Promise<int> promise;
    const struct {
        std::function<Until()> wait;
        std::function<Due(double gameStart, double realStart)> due;
    } cases[] = {
        {[] { return Seconds(3); },
         [](double game, double) { return Due::AtGameTime(game + 3 - timeTolerance); }},
        {[] { return RealSeconds(4); },
         [](double, double real) { return Due::AtRealTime(real + 4 - timeTolerance); }},
        {[&] { return Until([reply = promise.GetReply()] { return reply.IsReady(); }); },
         [](double, double) { return Due::Now(); }},
        {[] { return Until([] { return false; }, Due::Never()); },
         [](double, double) { return Due::Never(); }},
    };
    for (const auto& [wait, due] : cases) {
        Reload();
        // A moment that the rest asks for earlier would hide the case's own.
        game->WaitUntil("the rest to ask for a later moment than the case", [&] {
            background = Settled();
            return background != Due::Now() && LeavesRoomFor(due(GameTime(), RealTime()), background);
        });
        Waiter& waiter = Holder().Add<Waiter>();
        const Due expected = BesideTheRest(due(GameTime(), RealTime()));
        waiter.Run(waiter.Await(wait));
        const Due found = Settled();
        ExpectMoment(found.gameTime, expected.gameTime);
        ExpectMoment(found.realTime, expected.realTime);
    }
}

TEST_F(Frames, AnAnswerFromAnotherThreadWakesTheLoopAndComesInTheNextFrame) {
    int wakes = 0;
    SetMainLoopWaker([&] { ++wakes; });
    const Promise<int> promise;
    Waiter& waiter = Holder().Add<Waiter>();
    const SequenceHandle handle = waiter.Run(waiter.Await(
        [&] { return Until([reply = promise.GetReply()] { return reply.IsReady(); }, Due::Never()); }));
    EXPECT_EQ(Settled(), background);
    wakes = 0;
    std::jthread([&] { promise.Resolve(1); }).join();
    EXPECT_GE(wakes, 1);
    SetMainLoopWaker({});
    game->Frame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine().NextDue(), Due::Now()) << "the sequence ended in this frame";
}

TEST_F(Frames, TweensPollersAndInputKeepFramesComingUntilTheyAreDone) {
    Node& holder = Holder();
    MoveTo(holder, {100, 0}, 1);
    EXPECT_EQ(Settled(), Due::Now());
    game->Wait(1);
    EXPECT_NE(Settled(), Due::Now());

    Poller& poller = holder.Add<Poller>();
    EXPECT_EQ(Settled(), Due::Now());
    poller.byItself = false;
    background = Due::Never();
    EXPECT_EQ(Settled().gameTime, 5);
    poller.Destroy();
    EXPECT_NE(Settled(), Due::Now());

    game->TapAt({540, 960});
    EXPECT_EQ(engine().NextDue(), Due::Now());
    EXPECT_NE(Settled(), Due::Now());
}

}  // namespace
}  // namespace dizava
