/*
 * Tests RequireWired, which checks the nodes from a given one down and reports empty fields in one
 * logic_error. The first test empties two fields of the game's real scene; the second uses small
 * components of its own, which shows that the check goes by the fields' type. Both need a launched
 * game, as they start from LevelManager's node.
 */
#include <gmock/gmock.h>

#include "gameplay/level_manager.hpp"
#include "scenes/wiring.hpp"
#include "support/game/game_test.hpp"

namespace dizava {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using SceneWiring = GameTest;

/// A controller that no list names: its fields say themselves that the builder must fill them.
struct Gauge final : Component {
    Wired<Ref<Node>> needle{"needle"};
    Wired<std::vector<Ref<Node>>> marks{"marks"};
    Wired<std::function<void()>> onFull{"onFull"};
    // A plain Ref, not a Wired one, so the check must pass over it although it is empty.
    Ref<Node> setWhilePlaying;
};

/// Makes another component while it is made, and has a field of its own after that.
struct Dial final : Component {
    // Adds a Gauge to the same node in the middle of the Dial's construction. The knob made
    // afterwards must still be reported as the Dial's.
    Gauge& inner = node.Add<Gauge>();
    Wired<Ref<Node>> knob{"knob"};
};

TEST_F(SceneWiring, AFieldThatABuilderLeftOutIsNamed) {
    Launch();
    const Node* root = &LevelManager::instance->node;
    while (root->Parent()) root = root->Parent();
    // Shows that the scene starts out complete, so the faults below come from the two emptied
    // fields.
    EXPECT_NO_THROW(RequireWired(*root));

    LevelManager::instance->nextButton = nullptr;
    LevelManager::instance->finishControls.emplace_back();
    try {
        RequireWired(*root);
        ADD_FAILURE() << "a controller with an empty field passed";
    } catch (const std::logic_error& fault) {
        // Both names in one message mean that the check does not stop at the first fault.
        EXPECT_THAT(fault.what(),
                    AllOf(HasSubstr("LevelManager.nextButton"), HasSubstr("LevelManager.finishControls"),
                          Not(HasSubstr("ShopController"))));
    }
}

TEST_F(SceneWiring, EachFieldThatSaysItMustBeFilledIsChecked) {
    Launch();
    Node& root = LevelManager::instance->node.AddChild("Gauges");
    Gauge& gauge = root.Add<Gauge>();
    Dial& dial = root.AddChild("Dial").Add<Dial>();
    const auto faults = [&]() -> std::string {
        try {
            RequireWired(root);
            return "";
        } catch (const std::logic_error& fault) {
            return fault.what();
        }
    };
    EXPECT_THAT(faults(),
                AllOf(HasSubstr("Gauge.needle"), HasSubstr("Gauge.marks"), HasSubstr("Gauge.onFull"),
                      HasSubstr("Dial.knob"), Not(HasSubstr("setWhilePlaying"))));

    // The Gauge that the Dial made needs filling as well.
    for (Gauge* each : {&gauge, &dial.inner}) {
        each->needle = root;
        each->marks = {root, root};
        each->onFull = [] {};
    }
    dial.knob = root;
    EXPECT_EQ(faults(), "");
    gauge.marks.emplace_back();
    EXPECT_THAT(faults(), HasSubstr("Gauge.marks")) << "a list is wired when each of its members is there";
    // Lifts the demand although the empty member is still in the list.
    gauge.marks.NotNeeded();
    EXPECT_EQ(faults(), "");
}

}  // namespace
}  // namespace dizava
