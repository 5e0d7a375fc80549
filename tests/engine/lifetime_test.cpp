/*
 * Checks how long sequences, tweens, delayed calls and components live, and that nothing runs on
 * after its owner is gone. Actors note their progress in a shared list of steps, which the tests
 * compare after moving the game's time forward or destroying something. Promises stand for work
 * that finishes later, so a test decides when a waiting sequence may go on. Reloading the scene
 * has to end things just as destroying a node does.
 */
#include "engine/stage.hpp"
#include "progress/singletons.hpp"

namespace dizava {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

struct Actor : Component {
    // Goes through three kinds of waiting in turn: time until 0.5 s, a tween until 1 s, then a
    // task that itself waits for the reply. Stopping it at different times therefore hits a
    // different kind.
    Sequence WaitForAll(Reply<int> reply, Steps* steps) {
        // Owns memory, so that a frame which is never destroyed shows as a leak.
        [[maybe_unused]] const std::string heapHeld(100, 'x');
        steps->push_back("first");
        co_await Seconds(0.5f);
        co_await ScaleTo(node, 2, 0.5f);
        steps->push_back("scaled");
        steps->push_back(std::to_string(co_await Doubled(reply)));
    }
    Task<int> Doubled(Reply<int> reply) { co_return 2 * co_await reply; }

    // Destroys its own node in the middle of a step. The step still runs to its next wait, so the
    // name is noted, but nothing after that wait may follow.
    Sequence Vanish(Steps* steps) {
        co_await NextFrame();
        node.Destroy();
        steps->push_back(node.name);
        co_await Doubled(Promise<int>().GetReply());
        steps->push_back("too far");
    }

    // Awaits a task that belongs to another component, so the two owners can end at different
    // times.
    Sequence Borrow(Ref<Actor> other, Reply<int> reply, Steps* steps) {
        steps->push_back("borrowing");
        steps->push_back(std::to_string(co_await other->Doubled(reply)));
    }
};

struct Lifetime : Stage {
    Actor& AddActor() { return SceneRoot().AddChild("actor").Add<Actor>(); }
    Steps steps;
    Promise<int> promise;
};

TEST_F(Lifetime, ASequenceRunsItsFirstStepAtOnceAndThenFollowsItsWaits) {
    Actor& actor = AddActor();
    const SequenceHandle handle = actor.Run(actor.WaitForAll(promise.GetReply(), &steps));
    EXPECT_THAT(steps, ElementsAre("first"));
    game->Wait(0.75);
    // After 0.75 s the wait of 0.5 s is over and half of the tween from 1 to 2 is done, so the
    // scale is 1.5.
    EXPECT_NEAR(actor.node.scale.x, 1.5f, 0.01f);
    game->Wait(0.25);
    // Resolving does not resume the sequence on the spot; it goes on in the next frame, where 21
    // is doubled to 42.
    promise.Resolve(21);
    EXPECT_THAT(steps, ElementsAre("first", "scaled"));
    game->Frame();
    EXPECT_EQ(steps.back(), "42");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Lifetime, WhateverASequenceAwaitsEndsWithItsOwner) {
    // The three times fall into the wait for seconds, the tween and the wait for the reply.
    for (const double seconds : {0.2, 0.7, 1.2}) {
        for (const bool byLoad : {false, true}) {
            const Promise<int> late;
            const Ref<Actor> actor = AddActor();
            const SequenceHandle handle = actor->Run(actor->WaitForAll(late.GetReply(), &steps));
            // Beside it, a tween and two delayed calls that nothing awaits.
            MoveTo(actor->node, {100, 0}, 1.5f).OnComplete([&] { steps.push_back("moved"); });
            actor->After(1.5, [&] { steps.push_back("later"); });
            actor->Every(0.1, 0.1, [&] { steps.push_back("tick"); });
            game->Wait(seconds);
            byLoad ? Reload() : actor->node.Destroy();
            // Steps up to the destruction are allowed and thrown away. Whatever is noted from here
            // on, even after the late answer, came from something that outlived its owner.
            steps.clear();
            late.Resolve(1);
            game->Wait(2);
            EXPECT_FALSE(actor);
            EXPECT_FALSE(handle.IsRunning());
            EXPECT_THAT(steps, ElementsAre());
        }
    }
}

TEST_F(Lifetime, AnOwnerMayBeDestroyedFromInsideItsOwnStep) {
    Actor& actor = AddActor();
    actor.Run(actor.Vanish(&steps));
    Node& tweened = AddActor().node;
    // A tween without duration destroys its node from its own callback, so its completion must not
    // be called.
    TweenValue(tweened, 0, 1, 0, [&](float) { tweened.Destroy(); }).OnComplete([&] {
        steps.push_back("too far");
    });
    Button& button = TextButton(SceneRoot(), "button", Centered({300, 100}), "SİL");
    // The first listener destroys the button while the click is being handed out, so the second
    // must be skipped.
    button.onClick.Add(button, [&] { button.node.Destroy(); });
    button.onClick.Add(button, [&] { steps.push_back("too far"); });
    game->Tap("SİL");
    game->Wait(1);
    EXPECT_THAT(steps, ElementsAre("actor"));
}

// Runs once with the lender alive, which gives 42, and once with it destroyed. In the second run
// the borrower still exists but stays at its wait, although the reply has been resolved.
TEST_F(Lifetime, AnAwaitedSequenceOfADestroyedComponentIsNeverResumed) {
    for (const bool destroyed : {false, true}) {
        Actor& borrower = AddActor();
        Actor& lender = AddActor();
        const Promise<int> lent;
        borrower.Run(borrower.Borrow(lender, lent.GetReply(), &steps));
        if (destroyed) lender.Destroy();
        lent.Resolve(21);
        game->Wait(0.1);
        EXPECT_EQ(steps, (destroyed ? Steps{"borrowing"} : Steps{"borrowing", "42"}));
        steps.clear();
    }
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnSequence) {
    Actor& actor = AddActor();
    actor.Run(actor.Doubled(promise.GetReply()));
    // Runs at 0.5 s and 1.5 s, so two ticks within 2 s show that the failed sequence beside it did
    // no harm to its owner.
    actor.Every(0.5, 1, [&] { steps.push_back("tick"); });
    promise.Reject(std::runtime_error("refused"));
    game->Wait(2);
    EXPECT_THAT(log.TakeUnhandled(), ElementsAre("refused"));
    EXPECT_THAT(steps, ElementsAre("tick", "tick"));
}

// Notes each call it receives together with the name of its node, which makes the order across
// several components visible in one list.
struct Witness : Component {
    Witness(Steps& steps, int order) : steps(steps), order(order) {}
    int StartOrder() const override { return order; }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { steps.push_back(node.name + " " + what); }
    Steps& steps;
    int order;
};

TEST_F(Lifetime, ComponentsGoThroughTheirLifeInOrder) {
    SceneRoot().AddChild("a").Add<Witness>(steps, 0);
    // Added second but with the lower start order, so it is enabled and started first. The node
    // also outlives the reload, which destroys only the other one.
    SceneRoot().AddChild("kept").Add<Witness>(steps, -1).node.KeepAcrossLoads();
    game->Frame();
    Reload();
    game->Pause();
    game->Resume();
    Quit();
    EXPECT_THAT(steps,
                ElementsAre("kept enable", "kept start", "a enable", "a start", "a disable", "a destroy",
                            "kept pause", "kept resume", "kept quit", "kept disable", "kept destroy"));
}

struct PerScene : SingletonBehaviour<PerScene> {};
struct LookedUp : MonoSingleton<LookedUp> {};
struct FirstActive : Singleton<FirstActive> {};

// Three kinds treat a second instance or a missing one differently. For PerScene the extra
// component goes and its node stays; for FirstActive the whole node goes. LookedUp searches on
// demand, logs when it finds nothing, and finds a component even on an inactive node.
TEST_F(Lifetime, SingletonsKeepTheirFirstInstance) {
    const PerScene& first = SceneRoot().AddChild("first").Add<PerScene>();
    const Ref<Node> second = SceneRoot().AddChild("second").Add<PerScene>().node;
    EXPECT_EQ(PerScene::instance.Get(), &first);
    EXPECT_EQ(second->Get<PerScene>(), nullptr);

    EXPECT_FALSE(LookedUp::Instance());
    EXPECT_EQ(log.Count("The singleton object could not found!"), 1);
    second->Add<LookedUp>().node.SetActive(false);
    EXPECT_TRUE(LookedUp::Instance());

    SceneRoot().AddChild("kept").Add<FirstActive>();
    SceneRoot().AddChild("removed").Add<FirstActive>();
    EXPECT_EQ(SceneRoot().Find("removed"), nullptr);
    Reload();
    // The static reference must be empty after a load, or the next scene would see the destroyed
    // instance.
    EXPECT_FALSE(PerScene::instance);
}

}  // namespace
}  // namespace dizava
