/*
 * Checks when level milestones reach the attribution journal, by counting its lines after levels
 * are solved or SendAdjustEvent is called directly.
 */
#include "base/text.hpp"
#include "platform/preferences.hpp"
#include "platform/standin/recorded_attribution.hpp"
#include "services/adjust_event_manager.hpp"
#include "services/advert_test.hpp"

namespace dizava {
namespace {

class Milestones : public AdvertTest {
protected:
    size_t Recorded() const {
        // A journal that does not exist yet counts as zero, and the dropped empty pieces keep a
        // final newline from counting as an entry.
        return Split(ReadFile(folder.Path() / "attribution.jsonl").value_or(""), '\n', EmptyPieces::Drop)
            .size();
    }
};

TEST_F(Milestones, LevelTwentyIsRecordedOnce) {
    for (int run = 0; run < 2; ++run) {
        Begin(19);
        Play().SolveLevel();
        // The journal outlives a run, so a second recording in run two would make this 2.
        EXPECT_EQ(Recorded(), 1u);
    }
    SendAdjustEvent(100);
    EXPECT_EQ(Recorded(), 1u) << "level 50 comes first";
    SendAdjustEvent(50);
    EXPECT_TRUE(AdjustEventManager::IsEventSentBefore("lvl050"))
        << "no play time is asked of a returning player";
}

TEST_F(Milestones, ANewPlayerNeedsPlayTimeAndAFailureIsNotRemembered) {
    Launch().Wait(30);
    Service<RecordedAttribution>().failing = true;
    SendAdjustEvent(20);
    EXPECT_FALSE(AdjustEventManager::IsEventSentBefore("lvl020"));

    LaunchAfter(49);
    EXPECT_EQ(Prefs().GetInt("com.tovra.playtime"), 31);
    // The cast drops the fraction, so the stored seconds plus GameTime() come to at least 1200 and
    // less than 1201: level 20 is recorded there, level 50 only a second later.
    Prefs().SetInt("com.tovra.playtime", 1200 - static_cast<int>(GameTime()));
    SendAdjustEvent(20);
    SendAdjustEvent(50);
    EXPECT_EQ(Recorded(), 1u);
    game->Wait(1);
    SendAdjustEvent(50);
    EXPECT_EQ(Recorded(), 2u);
}

}  // namespace
}  // namespace dizava
