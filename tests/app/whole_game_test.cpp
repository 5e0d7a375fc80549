/*
 * Tests the game over its whole length and through sudden ends. One test plays all levels in this
 * process. Two others let a separate dizava-drive process play from a script, kill it, and launch
 * the game here on the same data folder to see what was kept. The child must be gone before that
 * launch, which the inner block around PlayingProcess brings about. The last test starts the game
 * on a database file that is none.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <numeric>

#include "base/files.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/nakama_session_manager.hpp"
#include "support/basics/test_setting.hpp"
#include "support/game/game_test.hpp"

namespace dizava {
namespace {

/// The score of a player who has completed `count` levels without an extra word.
int LettersInLevels(int count) {
    // The count must not exceed the number of levels, since the sum runs to begin() + count; 0
    // gives 0.
    const auto& levels = Progress().puzzleList;
    return std::accumulate(levels.begin(), levels.begin() + count, 0,
                           [](int sum, const Puzzle& level) { return sum + level.score(); });
}

using WholeGame = GameTest;

TEST_F(WholeGame, CanBePlayedToItsEnd) {
    Launch();
    // The last level is solved by itself, because a panel that must be confirmed follows it: 647 +
    // 1 = 648.
    Play().Play(647);
    Play().SolveLevel();
    Play().Reach("gameoverpanel/okbutton");
    Play().ReachLevel();
    EXPECT_EQ(Progress().highestPuzzleIndex(), 648);
    // The highest index stays at the end while the current one goes back to the first level.
    EXPECT_EQ(Progress().currentPuzzleIndex(), 0);
    EXPECT_EQ(Progress().score(), LettersInLevels(648));
    EXPECT_EQ(log.Count("There is no picture"), 0);
    EXPECT_EQ(log.Count("Bu puan bu kadar sürede kazanılamaz"), 0)
        << "the points and stars are taken as played";
    // Nor is any of them held back: the board has the whole total as soon as it was played.
    const auto onTheBoard = [] {
        const auto records = Online()
                                 .Client()
                                 .ListLeaderboardRecordsAroundOwnerAsync(
                                     Online().Session, "global_alltime_leaderboard", Online().UserId(), 1)
                                 .Get()
                                 .Records;
        // A board without a record reads as 0, so the wait goes on instead of reading records[0].
        return records.empty() ? 0 : records[0].Score;
    };
    game->WaitUntil("the last post", [&] { return onTheBoard() == Progress().score(); });
}

/// A dizava-drive that plays on and on, printing its state now and then.
class PlayingProcess {
public:
    // The script becomes the child's standard input and its output comes back through a pipe. The
    // settings are taken by value because their strings are changed below and must last until the
    // spawn.
    PlayingProcess(const std::filesystem::path& dataFolder, const std::filesystem::path& script,
                   std::vector<std::string> settings = {}) {
        int ends[2];
        // Both ends close in the child when it starts its program; only the copy made as its
        // standard output stays open.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = AssetsFolder().parent_path() / "bin/dizava-drive",
                    option = "--data-dir=" + dataFolder.string();
        std::vector<char*> arguments{program.data(), option.data()};
        // insert returns the string itself, so the pointer leads into `settings`:
        // "backfill_fill=banner" is passed as "--set=backfill_fill=banner".
        for (std::string& setting : settings) arguments.push_back(setting.insert(0, "--set=").data());
        arguments.push_back(nullptr);
        const int failure =
            posix_spawn(&process_, program.c_str(), &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        // While this process held the writing end too, reading would never meet the end of the
        // output, even with the child dead.
        close(ends[1]);
        output_ = fdopen(ends[0], "r");
        if (failure) throw std::runtime_error("cannot start " + program);
    }

    // SIGKILL leaves the child no chance to save anything. Waiting for it makes sure that it no
    // longer writes to the folder when the next launch reads it.
    ~PlayingProcess() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        fclose(output_);
    }

    // Blocks until a full line has come. If the child ends without one, the empty text makes parse
    // throw, so the test fails rather than hangs.
    nlohmann::json NextState() {
        std::string line;
        for (int c; (c = fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
        return nlohmann::json::parse(line);
    }

private:
    pid_t process_ = 0;
    FILE* output_ = nullptr;
};

TEST_F(WholeGame, KilledAtAnyMomentItKeepsItsLevelsAndTheirScore) {
    const TempFolder scripts;
    std::string script;
    for (int i = 0; i < 100; ++i) script += "play 1\nstate\n";
    WriteFileAtomically(scripts / "play", script);

    // A fixed seed repeats the same delays in each run, though where the kill falls still depends
    // on the machine.
    Random random(5);
    // The rounds share one data folder, so each goes on from the levels that the last one left.
    for (int kill = 0; kill < TestSetting("KILLS", 8); ++kill) {
        int completed = 0;
        {
            PlayingProcess playing(folder.Path(), scripts / "play");
            completed = playing.NextState()["highestPuzzleIndex"];
            // Busy for a varying while, so that the kill falls anywhere in the next levels.
            for (int spins = random.Range(0, 40'000); spins > 0; --spins) getppid();
        }
        Launch();
        // The child plays on after printing its state, so more levels may be stored than it
        // reported, but not fewer.
        ASSERT_GE(Progress().highestPuzzleIndex(), completed);
        // Exact, unlike the check above: a level stored without its points, or points without
        // their level, shows here.
        ASSERT_EQ(Progress().score(), LettersInLevels(Progress().highestPuzzleIndex()));
        Play().ReachLevel();
        Quit();
    }
}

TEST_F(WholeGame, KilledBeforeOrWhileASectionGiftShowsItPaysTheGiftOnce) {
    const TempFolder scripts;
    for (const bool boxShows : {false, true}) {
        // The longer wait lets the box appear before the state is printed, the short one does not.
        // The final wait keeps the child running until it is killed.
        WriteFileAtomically(scripts / "play",
                            fmt::format("solve\nwait {}\nstate\nwait 100000\n", boxShows ? 12 : 1));
        // Eight levels are done beforehand, so the one that the script solves is the ninth and
        // brings the gift.
        LaunchAfter(8);
        Quit();
        int shown = 0;
        {
            // Without interstitials, which would cover the box.
            PlayingProcess playing(folder.Path(), scripts / "play",
                                   {"mediation_fill=banner,rewarded", "backfill_fill=banner,rewarded"});
            const nlohmann::json state = playing.NextState();
            ASSERT_EQ(state["highestPuzzleIndex"], 9);
            const auto buttons = state["buttons"].get<std::vector<std::string>>();
            // Proves that the kill falls on the intended side of the box's appearance.
            ASSERT_EQ(std::ranges::count(buttons, "CollectPlain"), boxShows ? 1 : 0);
            shown = state["credit"];
        }
        Launch().Wait(2);
        // A lost gift would leave the credit as shown, and one paid twice would add 40.
        EXPECT_EQ(Progress().credit(), shown + 20) << boxShows;
        EXPECT_EQ(Progress().currentPuzzleIndex(), 9) << boxShows;
        Play().ReachLevel();
        game->Wait(3);
        EXPECT_EQ(Progress().credit(), shown + 20) << boxShows << ": the gift does not come back";
        Quit();
    }
}

TEST_F(WholeGame, ADamagedLocalServerOnlyTakesTheGameOffline) {
    std::filesystem::create_directories(folder / "server");
    // SQLite files begin with a fixed header, which a page full of 'x' lacks.
    WriteFileAtomically(folder / "server/backend.sqlite", std::string(4096, 'x'));
    Launch();
    Play().Play(3);
    EXPECT_EQ(log.Count("Playing offline"), 1);
}

}  // namespace
}  // namespace dizava
