/*
 * Drives the section buttons of the main menu and the puzzle buttons inside a section. Both take
 * their state from the highest puzzle index in the shared progress: puzzles below it count as
 * done, and the one at it is next to play. MainMenuButton turns this into a locked, unlocking or
 * open look, while PuzzleButton shows letters or a lock and starts the puzzle when opened.
 */
#include "meta/menu_buttons.hpp"

#include "base/text.hpp"
#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/layouts.hpp"
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/shortcuts.hpp"

namespace dizava {

// With a section at indexes 10 to 14, completed = 12 gives 2 of 5, a share of 0.4. With 15 the
// share is 1 and the text is hidden, and with 9 the section's first level is not reached, so the
// default result is returned. The levels of a section need not be adjacent.
SectionProgress ProgressInSection(std::span<const Puzzle> levels, std::string_view sectionKey,
                                  int completed) {
    int count = 0, done = 0;
    for (int index = 0; index < std::ssize(levels); ++index) {
        if (levels[index].puzzleLevel != sectionKey) continue;
        if (count == 0 && completed < index) return {};
        ++count;
        if (index < completed) ++done;
    }
    // Covers a key that matches no level, and keeps the division below from having a zero divisor.
    if (count == 0) return {};
    return {.locked = false, .isTextShown = done < count, .share = static_cast<float>(done) / count};
}

void MainMenuButton::setPercentage() {
    progress_ = ProgressInSection(Progress().puzzleList, puzzleLevelName, Progress().highestPuzzleIndex());
}

// Progress is computed first, as ShowOpen reads it later. The button is then put back into its
// locked look, so that nothing remains from an earlier time it was shown.
void MainMenuButton::OnEnable() {
    setPercentage();
    buttonComponent->SetEnabled(false);
    percentageText->node.Parent()->SetActive(false);
    node.Require("lockImage").SetActive(true);
    node.Require("bgImage").SetActive(false);
    if (progress_.locked) return;

    GameDataController& progress = Progress();
    if (progress.currentPuzzleIndex() == progress.highestPuzzleIndex() &&
        progress.willOpenSubLevel == puzzleLevelName) {
        // Cleared before the animation runs, so enabling the button again does not replay it.
        progress.willOpenSubLevel.clear();
        Run(Unlock());
    } else {
        node.Require("lockImage").SetActive(false);
        ShowOpen();
    }
}

// The button stays disabled for the two seconds of waiting, until ShowOpen enables it. The lock's
// two full turns take 0.7 seconds and fit into the second wait.
Sequence MainMenuButton::Unlock() {
    co_await Seconds(1);
    Sounds().PlaySoundFx("lock");
    RotateBy(node.Require("lockImage"), {.z = 720}, 0.7f);
    co_await Seconds(1);
    ShowOpen();
}

void MainMenuButton::ShowOpen() {
    node.Require("bgImage").SetActive(true);
    buttonComponent->SetEnabled(true);
    if (!progress_.isTextShown) return;
    percentageText->text = Markup(FormatP0(progress_.share));
    Node& badge = *percentageText->node.Parent();
    CancelTweens(badge);
    badge.SetActive(true);
    badge.SetScale(0);
    ScaleTo(badge, 1, 0.5f).With(Ease::OutBack);
}

void MainMenuButton::HandleClick() {
    Sounds().PlaySoundFx("pop");
    ScreenManager().OpenSubLevelPanel(puzzleLevelName);
}

// ShowLetters only appends, so a button that is set up again needs this first.
void PuzzleButton::ClearRadialLayout() {
    radialLayout->node.DestroyChildren();
}

void PuzzleButton::setUp(const Puzzle& p, float delay) {
    // Set before anything else, since ShowLetters and OpenPuzzle rely on it. With a highest index
    // of 7, puzzles 0 to 7 are open, 7 has the highlight and 8 is locked.
    Index = Progress().getPuzzleIndex(p);
    const bool open = Index <= Progress().highestPuzzleIndex();
    lockImage->node.SetActive(!open);
    buttonComponent->SetEnabled(open);
    open ? ShowLetters(p) : ShowLock(p);
    node.SetScale(0);
    ScaleTo(node, 1, 0.4f).Delay(delay);
}

void PuzzleButton::ShowLetters(const Puzzle& p) {
    const bool isNext = Index == Progress().highestPuzzleIndex();
    if (isNext) node.Get<Box>()->color = lastPuzzleBg;
    for (const std::string& letter : Letters(p.LettersInPuzzle)) {
        Text& text = letterTemplate(radialLayout->node);
        text.text = Markup(letter);
        if (isNext) text.color = colors::white;
    }
}

void PuzzleButton::ShowLock(const Puzzle& p) {
    lockImage->color = ParseLevelColor(p.LevelColor);
    lockImage->node.Require("Lock").GetInChildren<Image>()->color = lockImage->color;
}

void PuzzleButton::OpenPuzzle() {
    GameDataController& progress = Progress();
    progress.setCurrentPuzzleIndex(Index);
    progress.GetSavedPuzzleIndexToSave();
    // Saved state is kept only if it belongs to this puzzle; otherwise another puzzle's state
    // would carry over.
    if (progress.PuzzleIndexToSave != Index) progress.ResetPuzzleState();
    Sounds().PlayButtonClick();

    GameManager& screens = ScreenManager();
    screens.LevelMenuToGamePlay();
    screens.prescreen = PreviousScreen::SubLevelScreen;
    screens.SetBaseScreen(Screens::Gameplayscreen);
    // Comes last, once the current index, the puzzle state and the screen are set.
    LevelManager::instance->OpenLevel();
}

}  // namespace dizava
