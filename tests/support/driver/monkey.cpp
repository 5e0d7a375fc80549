/*
 * Plays the game at random to shake out errors. Monkey draws one weighted move per step, lets the
 * caller look at the result, and checks that the balance and the number of completed levels stay
 * plausible. The moves draw their choices from the driver's own random generator, so they follow
 * from its seed. Moves that do not fit the moment, such as a swipe when none is possible, fall
 * back to tapping a control.
 */
#include "support/driver/monkey.hpp"

#include "base/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "support/driver/player.hpp"
#include "support/driver/sight.hpp"

namespace dizava {
namespace {

// The moves ask this before they tap or let go at a point, since quitting would end the run early.
bool Quits(Vec2 point) {
    const Node* hit = Input::Current().HitTest(point);
    return hit && hit->name == "QuitButton";
}

Vec2 AnyPoint(Driver& driver) {
    return ScreenSize() * Vec2{driver.random.Range(0.f, 1.f), driver.random.Range(0.f, 1.f)};
}

void TapAnywhere(Driver& driver) {
    if (const Vec2 point = AnyPoint(driver); !Quits(point)) driver.TapAt(point);
}

void TapAControl(Driver& driver) {
    std::vector<Control> controls = ReachableControls();
    // A grid's many cells would crowd out the buttons.
    const bool skipCells = driver.random.Chance(0.8f);
    // In four of five calls the cells are left out; if nothing else is reachable, the move becomes
    // a short wait.
    std::erase_if(controls,
                  [&](const Control& control) { return skipCells && control.node->name == "Cell"; });
    if (controls.empty()) return driver.Wait(0.3);
    const Vec2 point = driver.random.Pick(controls).point;
    // Now and then taps twice, as an impatient player would. The point is tested again before the
    // second tap, because the first may have brought the quit button under it.
    for (int taps = driver.random.Chance(0.15f) ? 2 : 1; taps > 0 && !Quits(point); --taps)
        driver.TapAt(point);
}

void DragAround(Driver& driver) {
    const std::vector<Control> controls = ReachableControls();
    const Vec2 from = controls.empty() ? AnyPoint(driver) : driver.random.Pick(controls).point;
    const Vec2 to = AnyPoint(driver);
    if (!Quits(to)) driver.Drag({from, Lerp(from, to, 0.3f), Lerp(from, to, 0.6f), to});
}

void SwipeLevelWord(Driver& driver) {
    if (!CanSwipe()) return TapAControl(driver);
    const std::string word = driver.random.Pick(LevelManager::instance->level.PuzzleWords).word;
    Player(driver).Swipe(word);
}

void SwipeAnyLetters(Driver& driver) {
    if (!CanSwipe()) return TapAControl(driver);
    std::vector<std::string> letters = Letters(LevelManager::instance->level.LettersInPuzzle);
    driver.random.Shuffle(letters);
    // The minimum keeps resize from adding empty letters: with 3 letters and a draw of 4, 3
    // remain.
    letters.resize(std::min<size_t>(letters.size(), driver.random.Range(1, 5)));
    Player(driver).Swipe(Join(letters, ""));
}

void TypeSomething(Driver& driver) {
    static const std::string texts[] = {"Işık Takımı", "çğıöşü", "<b>x</b><sprite=5>",
                                        "🙈",          " ",      std::string(300, 'W')};
    // Driver::Type throws without a focused field, so that case is turned into a tap.
    if (!Input::Current().focus) return TapAControl(driver);
    driver.Type(driver.random.Pick(texts));
    if (driver.random.Chance(0.5f)) driver.Press(Key::Enter);
}

void PauseAWhile(Driver& driver) {
    driver.Pause();
    driver.Wait(driver.random.Range(0.f, 2.f));
    driver.Resume();
}

struct Move {
    int weight;
    void (*make)(Driver&);
};

// The weights add up to 100, the range of the lot in MakeAMove, so each is a percentage; a change
// to one has to be balanced by another.
constexpr Move moves[] = {
    {34, TapAControl},
    {4, TapAnywhere},
    {5, DragAround},
    {16, SwipeLevelWord},
    {6, SwipeAnyLetters},
    {3, TypeSomething},
    {6, [](Driver& driver) { driver.Back(); }},
    {1, PauseAWhile},
    {1, [](Driver& driver) { driver.SetNetwork(driver.random.Chance(0.75f)); }},
    {18, [](Driver& driver) { driver.Wait(driver.random.Range(0.f, 0.5f)); }},
    {6, [](Driver& driver) { driver.Wait(driver.random.Range(0.5f, 3.f)); }},
};

void MakeAMove(Driver& driver) {
    int lot = driver.random.Range(0, 100);
    for (const Move& move : moves) {
        // Takes weights off until the lot falls below zero. A lot of 36 becomes 2 after the first
        // move and -2 after the second, so TapAnywhere is made.
        lot -= move.weight;
        if (lot < 0) return move.make(driver);
    }
}

}  // namespace

void Monkey(Driver& driver, int steps, const std::function<void()>& afterStep) {
    int completed = 0;
    for (int step = 0; step < steps; ++step) {
        MakeAMove(driver);
        if (afterStep) afterStep();
        // There is no progress to check until the game's data exists.
        if (!GameDataController::instance) continue;
        if (Progress().credit() < 0)
            throw std::runtime_error(fmt::format("the balance is negative at step {}", step));
        // Stores the new number while comparing it with the old one: after 5, a 4 throws, while a
        // 6 passes and is the next to compare with.
        if (Progress().highestPuzzleIndex() < std::exchange(completed, Progress().highestPuzzleIndex())) {
            throw std::runtime_error(fmt::format("the number of completed levels fell at step {}", step));
        }
    }
    // A move may have left the network off, so whoever goes on with this driver gets it back on.
    driver.SetNetwork(true);
}

}  // namespace dizava
