/*
 * Checks the order and timing of work put off to later frames, through the queue of
 * ThreadDispatcher and the sequences that CoroutineManager builds. Note() adds a letter and the
 * game time, so one string shows what ran and in what order.
 */
#include <thread>

#include "engine/stage.hpp"
#include "services/coroutine_manager.hpp"
#include "services/thread_dispatcher.hpp"

namespace dizava {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using Builders = CoroutineManager;

class SchedulingTest : public Stage {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] {
            notes += letter;
            times.push_back(GameTime());
        };
    }
    static SequenceHandle Start(Sequence sequence) {
        return CoroutineManagerExtensions::StartCoroutine(std::move(sequence), nullptr);
    }

    std::string notes;
    std::vector<double> times;
};

TEST_F(SchedulingTest, QueuedActionsRunInOrderAndAFailureDefersTheRest) {
    ThreadDispatcher::Init();  // a second host removes itself
    // Queued from inside an action, 'c' goes behind 'b' but still runs in the same frame.
    ThreadDispatcher::AddAction([&] { ThreadDispatcher::AddAction(Note('c')); });
    // The join() comes before the next AddAction, which fixes the order of 'a' and 'b' across the
    // threads.
    std::thread([&] { ThreadDispatcher::AddAction(Note('a')); }).join();
    ThreadDispatcher::AddAction(Note('b'));
    game->Frame();
    EXPECT_EQ(notes, "abc");

    // The exception ends the queue's work for this frame; 'd' stays queued and runs in the next.
    ThreadDispatcher::AddAction([] { throw std::runtime_error("broken"); });
    ThreadDispatcher::AddAction(Note('d'));
    game->Frame();
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(log.TakeUnhandled().size(), 1u);
    game->Frame();
    EXPECT_EQ(notes, "abcd");
}

TEST_F(SchedulingTest, DelaysLastAFrameAtLeastAndEndWithTheirHost) {
    Start(Builders::RunDelayedCoroutine(0, Note('a')));
    Start(Builders::RunDelayedInFramesCoroutine(Note('b'), 2));
    Start(Builders::RunDelayedCoroutine(1, Note('x')));
    CoroutineManagerExtensions::StopCoroutine(Start(Builders::RunDelayedCoroutine(0, Note('x'))));
    // The notes are read before each frame: a delay of 0 still waits for the first frame, and two
    // frames end with the second.
    for (const char* soFar : {"", "a", "ab"}) {
        EXPECT_EQ(notes, soFar);
        game->Frame();
    }
    // Ends the one-second sequence still waiting; otherwise its 'x' would show up during the wait
    // below.
    Reload();
    Start(Builders::RunDelayedCoroutine(1, Note('c')));
    game->Wait(2);
    EXPECT_EQ(notes, "abc");
}

TEST_F(SchedulingTest, OnlySomeBuildersCompleteWhenInterrupted) {
    const auto always = [] { return true; };
    // Interrupted from the start, the delay, the lerp and the endless update still run their final
    // action. The periodic one runs its action once and skips its end, and the update for a while
    // runs neither.
    Start(Builders::RunDelayedCoroutine(9, Note('a'), always));
    Start(Builders::LerpCoroutine([](float) { FAIL(); }, Note('b'), always, {}, 9));
    Start(Builders::RunInEveryUpdateForAWhileCoroutine(9, Note('x'), Note('x'), always));
    Start(Builders::RunPeriodicallyForAWhileCoroutine(9, 1, Note('c'), 0, Note('x'), always));
    Start(Builders::RunForeverInEveryUpdateCoroutine(Note('x'), Note('d'), always));
    game->Wait(10);
    EXPECT_EQ(notes, "abcd");
}

TEST_F(SchedulingTest, ALerpRunsFromZeroToExactlyOne) {
    std::vector<float> values;
    const auto record = [&](float t) { values.push_back(t); };
    Start(Builders::LerpCoroutine(record, Note('a'), {}, {}, 0));
    Start(Builders::LerpCoroutine(record, Note('b'), {}, [] { return 0.375f; }, 1, true));
    game->Wait(0.1);
    // The lerp of length 0 gives just the 1. The other moves by 0.375 a step: 0, 0.375, 0.75, and
    // then 1.125 is cut to 1.
    EXPECT_THAT(values, ElementsAre(1, 0, 0.375f, 0.75f, 1));
    EXPECT_EQ(notes, "ab");
}

TEST_F(SchedulingTest, APeriodicActionKeepsItsBeatAfterTheFirstDelay) {
    const auto at = [start = GameTime()](double seconds) { return DoubleNear(start + seconds, 0.08); };
    // The first action comes after the delay of 2 and the next ones a second apart, at 2, 3 and 4.
    // The end comes at 2 + 3 = 5 and takes the place of a fourth action.
    Start(Builders::RunPeriodicallyForAWhileCoroutine(3, 1, Note('a'), 2, Note('z')));
    game->Wait(7);
    EXPECT_EQ(notes, "aaaz");
    EXPECT_THAT(times, ElementsAre(at(2), at(3), at(4), at(5)));
}

}  // namespace
}  // namespace dizava
