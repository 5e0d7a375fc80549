// The preference file and the saved level in it.
#include "base/files.hpp"
#include "base/json_fields.hpp"
#include "fuzz/mutator.hpp"
#include "progress/counters.hpp"
#include "progress/envelope.hpp"
#include "support/driver/monkey.hpp"
#include "support/game/game_test.hpp"

namespace dizava {
namespace {

using nlohmann::json;

// Plays once to get a rich preference file, then starts the game again and again on damaged copies
// of it. The sample itself is not changed; each test copies it before damaging it.
class FuzzPlayerData : public GameTest {
protected:
    /// The sample is that of a player who has been all over the game and has left in the middle of a level.
    void SetUp() override {
        Monkey(LaunchAfter(60, 3000), 600);
        Play().Play(1);
        game->Tap("RandomHintButton");
        game->Wait(2);
        Play().Swipe(MissingWords().front());
        game->Wait(3);
        for (const CounterKeys counter :
             {counters::credit, counters::score, counters::currentPuzzleIndex, counters::highestPuzzleIndex})
            counterKeys.push_back(PlayerPrefsExtensions::StoredKey(counter.key));
        // These go through the game's own encryption, so they reach the code that reads a counter.
        // Random edits of the stored text would seldom decrypt to anything.
        for (const char* value :
             {"-1", "647", "648", "649", "2147483647", "-2147483648", "1.5", "\"a\"", "null"})
            oddCounters.push_back(SerializationHelper<int>::CompressAndEncryptData(value));
        // The file is read after the game has quit, and no running game can write over what the
        // tests put there.
        Quit();
        sample = json::parse(ReadFile(file).value());
    }

    void ExpectToPlayOn(const std::string& preferences, int monkeySteps) {
        // On a failure this shows the difference from the sample instead of the whole file.
        // Parsing without exceptions lets a file that is no longer JSON through as a discarded
        // value.
        SCOPED_TRACE(json::diff(sample, json::parse(preferences, nullptr, false)).dump());
        WriteFileAtomically(file, preferences);
        ++options.seed;
        EXPECT_NO_THROW({
            Monkey(Launch(), monkeySteps);
            Play().Play(1);
        });
        Quit();
        EXPECT_THAT(log.TakeUnhandled(), testing::IsEmpty());
    }

    const std::filesystem::path file = folder / "preferences.json";
    Mutator mutator;
    json sample;
    std::vector<std::string> counterKeys, oddCounters;
};

TEST_F(FuzzPlayerData, ADamagedPreferenceFileLeavesAGameToPlay) {
    while (mutator.AnotherRound(5) && !HasFailure()) {
        json damaged = sample;
        // Replaces one counter by a value that is properly stored but out of place, such as a
        // negative or a text.
        if (mutator.random.Chance(0.3f))
            damaged[mutator.random.Pick(counterKeys)] = mutator.random.Pick(oddCounters);
        // Walks the values and leaves the names alone, so the game still finds the entries it
        // looks for. Mutate below then makes at least one more change, possibly to the syntax.
        for (json& value : damaged)
            if (mutator.random.Chance(0.2f)) mutator.MutateValue(value);
        ExpectToPlayOn(mutator.Mutate(DumpJson(damaged)), 60);
    }
}

TEST_F(FuzzPlayerData, ADamagedSavedLevelLeavesALevelToComplete) {
    const char* keys[] = {"PuzzleIndexToSave",       "PuzzleWordIndexes", "HintWordIndexes",
                          "HintWordCharcterIndexes", "PuzzleExtraWord",   "LevelPoint",
                          "TournamentLevelScore"};
    while (mutator.AnotherRound(5) && !HasFailure()) {
        json damaged = sample;
        // Random edits seldom give lists that still fit the level.
        for (int more = mutator.random.Range(-10, 20); more > 0; --more) {
            // Adds one entry to all three lists in each pass, so they grow together by up to 19
            // entries. The third gets 0 to 2 and the others 0 to 5; comparing pointers is enough
            // to tell it apart, as `list` is copied from `keys`.
            for (const char* list : {keys[1], keys[2], keys[3]})
                damaged[list].get_ref<std::string&>() +=
                    "," + std::to_string(mutator.random.Range(0, list == keys[3] ? 3 : 6));
        }
        // `at` throws for a missing name, so the sample must hold all of these keys, which is why
        // it was left in the middle of a level.
        mutator.MutateValue(damaged.at(mutator.random.Pick(keys)));
        ExpectToPlayOn(DumpJson(damaged), 0);
    }
}

}  // namespace
}  // namespace dizava
