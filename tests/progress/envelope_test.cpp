/*
 * Checks the stored form of progress values at three levels: the exact text in the preferences
 * file, the refusal of damaged or mistyped text, and what remains on disk after a sudden kill. The
 * fixture provides the pass phrase that the key comes from, so encryption works without a running
 * game. For the kill test it forks a child that stores and reports a rising counter over a pipe,
 * and the parent compares the last report with the file.
 */
#include "progress/envelope.hpp"

#include <sys/wait.h>

#include <csignal>

#include "base/files.hpp"
#include "platform/desktop/file_preferences.hpp"
#include "progress/counters.hpp"
#include "support/basics/test_setting.hpp"
#include "support/game/game_test.hpp"

namespace dizava {
namespace {

using nlohmann::json;
using SerializationExtensions::Deserialize;
using SerializationExtensions::Serialize;

class EnvelopeTest : public testing::Test {
protected:
    EnvelopeTest() { settings.Set("pass_phrase=twenty characters ok"); }

    /// A game that counts up without end, and reports each value once it is stored.
    [[noreturn]] void CountForever(int report) {
        FilePreferences preferences(folder.Path());
        const Provided<Preferences> provided(preferences);
        // Counting resumes from the stored value, so successive rounds continue one series in the
        // same folder.
        for (int value = LoadCounter(counters::credit, 0) + 1;; ++value) {
            StoreCounter(counters::credit, value);
            // The report follows the store, so the file is never behind the pipe. _exit skips the
            // exit handlers that the child copied from its parent.
            if (write(report, &value, sizeof value) != sizeof value) _exit(1);
        }
    }

    /// Gives the last value that the game had reported when it died.
    int KillWhileCounting(int afterWrites, int spins) {
        int ends[2], reported = 0;
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        const pid_t game = fork();
        if (game == 0) CountForever(ends[1]);
        // While the parent held this end open, read would never see the end of the pipe, and the
        // loop would hang after the kill.
        close(ends[1]);
        while (read(ends[0], &reported, sizeof reported) > 0) {
            // The loop goes on after the kill to drain reports still in the pipe; afterWrites is
            // then negative and cannot match again. The cheap system calls vary the moment of the
            // kill within a write.
            if (--afterWrites != 0) continue;
            while (spins-- > 0) getppid();
            kill(game, SIGKILL);
        }
        close(ends[0]);
        // Reaping the child ensures that it has ended before the caller opens its files.
        waitpid(game, nullptr, 0);
        return reported;
    }

    TempFolder folder;
    Settings settings;
    // Declared after settings, and so destroyed before the object it refers to.
    Provided<Settings> provided{settings};
};

// Each text was made with Python's zlib.compressobj(6, 8, 31, 8) and base64, then `openssl enc -des-ede -a
// -A` with the pass phrase's MD5 digest as the key.
TEST_F(EnvelopeTest, StoresWhatOtherToolsMake) {
    FilePreferences preferences(folder.Path());
    const Provided<Preferences> providedPreferences(preferences);
    StoreCounter(counters::credit, 200);
    StoreCounter(counters::score, -1234567);
    StoreCounter(counters::currentPuzzleIndex, 0);
    StoreCounter(counters::highestPuzzleIndex, 0);

    // Both level indexes are 0 and share one text, so equal values are stored alike whatever their
    // names.
    const char* zero = "E6c3ac7syOeX+eof3JpZ293ckziXsMJXDD8VIlhTHxg=";
    const json expected{
        {"E6c3ac7syOcGep2nF5UkYr7kyzeTvpVRc6140tLsTJ/y/OB1pLA7bkW5TnqJaYay",
         "E6c3ac7syOcsquOj9wYqKU1AJsJn4Kq743sEXY9KSJ0Ie7Pkc5hL1A=="},
        {"E6c3ac7syOeu44T2UX8GiO073IUtvRLFXDx5+bm+s+bH2mWdtbUGbwh7s+RzmEvU",
         "E6c3ac7syOd67Tdc0pZnsMJcR8EC2pQfSnGOxU1gE6x29zJjAP1N8wh7s+RzmEvU"},
        {"E6c3ac7syOcGep2nF5UkYlGA9fSzaQodZPYXA9BhktwsswUBmylrfsoNZZEsRHbrJLWk1KrXOXZFuU56iWmGsg==", zero},
        {"E6c3ac7syOdgaVRnoZ60CLNnxpIADasbZPYXA9BhktwsswUBmylrfidTbutxdstckHkZzVzy9VZFuU56iWmGsg==", zero}};
    EXPECT_EQ(json::parse(*ReadFile(folder / "preferences.json")), expected);
    EXPECT_EQ(PlayerPrefsExtensions::GetFromPlayerPrefs(counters::score.key, 0), -1234567);
}

TEST_F(EnvelopeTest, DamageInAnyLayerFails) {
    const std::string good = Serialize(200);
    // The cases go inwards layer by layer. The cut at 32 base64 characters leaves 24 bytes, three
    // whole cipher blocks, so neither of those lengths gives it away. The last four are sound
    // envelopes around a string, a fraction, a boolean and 2^40, none of which is an int.
    for (const std::string& bad :
         {std::string(), std::string("not base64!"), good.substr(0, 32), Crypto::Encrypt("AAAA"),
          Crypto::Encrypt(GZip::CompressData("200").substr(0, 20)), Serialize(std::string("200")),
          Serialize(1.5), Serialize(true), Serialize(int64_t{1} << 40)}) {
        EXPECT_ANY_THROW(Deserialize<int>(bad)) << bad;
    }
    // The new phrase must take effect at once, so a key kept from the first use would fail here.
    settings.Set("pass_phrase=another");
    EXPECT_ANY_THROW(Deserialize<int>(good));
}

TEST_F(EnvelopeTest, FillsObjectsAndHandlesLongTexts) {
    std::map<std::string, int> filled{{"a", 1}, {"b", 2}};
    // Members absent from the text keep their value: "a" stays 1 while "b" becomes 3.
    SerializationHelper<decltype(filled)>::DeserializeInto(R"({"b": 3})", filled, false);
    EXPECT_EQ(json(filled), (json{{"a", 1}, {"b", 3}}));

    // Repeated text shrinks enormously, so unpacking must cope with output far larger than its
    // input.
    const std::string text(100'000, 'x');
    GZip::SaveCompressedObject(folder / "packed", text);
    EXPECT_EQ(GZip::LoadCompressedObject(folder / "packed"), text);
}

TEST_F(EnvelopeTest, AKilledGameLeavesTheLastValueOrTheOneBeingWritten) {
    const CapturedLog log;
    Random random(TestSetting("SEED", 7));
    for (int round = 0; round < TestSetting("KILLS", 60); ++round) {
        const int reported = KillWhileCounting(random.Range(1, 4), random.Range(0, 10'000));
        FilePreferences preferences(folder.Path());
        const Provided<Preferences> providedPreferences(preferences);
        // If 17 was the last report, the kill came either before 18 was stored or between storing
        // and reporting it. A result of -1 would mean that the counter was lost.
        ASSERT_THAT(LoadCounter(counters::credit, -1), testing::AnyOf(reported, reported + 1));
        ASSERT_EQ(log.Text(), "");
    }
}

}  // namespace
}  // namespace dizava
