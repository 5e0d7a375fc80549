/*
 * Plays the game through a driver inside this process, and reports how long its frames take and
 * whether its memory grows over hundreds of levels. The timed stretches share one game and follow
 * each other, so each starts in the state that the one before it left. The memory figure uses a
 * game and a data folder of its own.
 */
#include "scenes/frames.hpp"
#include "figures.hpp"
#include "gameplay/game_manager.hpp"
#include "support/basics/folders.hpp"
#include "support/driver/player.hpp"

namespace dizava::bench {
namespace {

constexpr double frameMilliseconds = 1000 * frameSeconds;

/// The milliseconds that each frame of `action` takes to update, lay out and list what to draw.
std::vector<double> TimeFrames(Driver& game, const std::function<void()>& action,
                               const std::function<bool()>& counts = {}) {
    std::vector<double> times;
    // The driver hands over each frame as `step`, and the drawing list is made within the same
    // timing. `counts` is asked after the frame has run, so the state it ended in decides whether
    // it is kept.
    game.aroundFrame = [&](const std::function<void()>& step) {
        const double start = NowSeconds();
        step();
        game.GetEngine().Draw();
        if (!counts || counts()) times.push_back(1000 * (NowSeconds() - start));
    };
    action();
    // The hook refers to locals of this call, so it must be gone before they are.
    game.aroundFrame = {};
    return times;
}

/// A page of rows like the leaderboard's.
void ShowRows(int count) {
    const PageParts page = Page(SceneRoot(), "Rows", "EN İYİ OYUNCULAR");
    page.panel.SetActive(true);
    Node& list = *ScrollList(page.body, "List", Fill()).content;
    for (int place = 1; place <= count; ++place) {
        Node& row = Card(list, "Row", Centered({0, 136})).node;
        AddText(row, "Rank", At(anchor::left, {70, 0}, {110, 80}), Markup(std::to_string(place)));
        // Pictures repeat in cycles of different lengths: row 25 shows avatar 1 and crown 10.
        AddImage(row, "Avatar", At(anchor::left, {190, 0}, {104, 104}),
                 fmt::format("Avatars/{}", place % 24));
        AddImage(row, "Crown", At(anchor::left, {310, 30}, {60, 60}), fmt::format("Crowns/0/{}", place % 15));
        AddText(row, "Name", Fill({270, 260, 50, 0}), Markup(fmt::format("Oyuncu Çağrı {}", place)),
                {.align = anchor::left});
        AddText(row, "Score", Fill({680, 80, 0, 0}), Markup(std::to_string(90'000 / place)),
                {.align = anchor::right});
        AddImage(row, "Star", At(anchor::right, {-46, 0}, {48, 48}), "Sprites/star");
    }
}

}  // namespace

void MeasureFrames() {
    const TempFolder data;
    Driver game({.dataFolder = data.Path()});
    // The screen check below reads through `instance`, which must exist by then.
    game.WaitUntil("the main scene", [] { return bool(GameManager::instance); });
    const auto loading = TimeFrames(game, [&] {
        Player(game).ReachLevel();
        game.Wait(2);
    });
    // These levels are left out of every timing.
    Player(game).Play(100);

    const auto onFinishPanel = [] {
        return GameManager::instance->BaseScreen() == Screens::LevelFinishPanel;
    };
    // Plays whole levels but keeps only the frames that end with the finish panel as the base
    // screen.
    const auto finishing = TimeFrames(game, [&] { Player(game).Play(10); }, onFinishPanel);
    const auto playing = TimeFrames(game, [&] { Player(game).Play(20); });
    ShowRows(200);
    // Keeps the first second of the new page out of the scrolling times.
    game.Wait(1);
    const auto scrolling = TimeFrames(game, [&] {
        for (int fling = 0; fling < 12; ++fling) {
            // The second after each drag is timed as well, so frames after the release count too.
            game.Drag({{540, 500}, {540, 600}, {540, 700}, {540, 800}, {540, 900}});
            game.Wait(1);
        }
    });

    const auto spread = [](const std::vector<double>& times) {
        return fmt::format("median {:.2f} ms of {} frames", Percentile(times, 0.5), times.size());
    };
    // The 99th percentile may take a sixteenth of a frame; the worst frame in play may take a
    // whole one, and two while loading.
    Report("frame of a finish sequence, 99th percentile", Percentile(finishing, 0.99), frameMilliseconds / 16,
           "ms", spread(finishing));
    Report("frame scrolling 200 rows, 99th percentile", Percentile(scrolling, 0.99), frameMilliseconds / 16,
           "ms", spread(scrolling));
    Report("worst frame in play", Percentile(playing, 1), frameMilliseconds, "ms");
    Report("worst frame while the dictionary loads", Percentile(loading, 1), 2 * frameMilliseconds, "ms");
}

void MeasureMemoryGrowth() {
    const TempFolder data;
    Driver game({.dataFolder = data.Path()});
    // A picture of every section passes through the renderer on the way.
    const auto playSections = [&](int sections) {
        for (int section = 0; section < sections; ++section) {
            Player(game).Play(9);
            game.Shot(data / "shot.png");
        }
        return ResidentMegabytes();
    };
    // Six sections of nine levels make the 54; the 66 below add 594, so the last level is the
    // 648th.
    const double early = playSections(6);
    // Has to be read here, before more levels change the heap.
    const double heapEarly = HeapInUseMegabytes();
    const double late = playSections(66);
    // Resident memory also counts what the allocator keeps after it was freed; the heap in use tells that
    // apart from objects that pile up.
    Report("memory after the last level against the 54th", late / early, 1.02, "x",
           fmt::format("{:.0f} against {:.0f} MB; heap in use {:.0f} against {:.0f} MB", late, early,
                       HeapInUseMegabytes(), heapEarly));
}

}  // namespace dizava::bench
