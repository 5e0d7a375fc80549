/*
 * Judges a traced word, counts it and starts the animations that present it. LookUpWordInPuzzle
 * sends each word down the path for its kind; swipes, hints and GameoverDebug all count a level
 * word through CountWord, whose isFound flag keeps it from being rewarded twice. Counting and
 * saving happen at once, while the presentation runs in sequences, so cutting an animation short
 * loses no progress. The rest drives the panel of extra words and the sliding warning.
 */
#include "base/text.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_star_controller.hpp"
#include "engine/button.hpp"
#include "gameplay/grid_cell.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_point_controller.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dictionary_controller.hpp"
#include "meta/owed_coins.hpp"

namespace dizava {

void LevelManager::LookUpWordInPuzzle(const std::string& collectedString) {
    if (!IsPlaying()) return HideCollectedString();
    // Used only in the two cases where the word is a level word.
    const int index = FindLevelWord(level, collectedString);
    switch (
        JudgeWord(level, foundExtraWords, DictionaryController::instance->tdkdictionary(), collectedString)) {
        case WordKind::NewLevelWord: return TakeLevelWord(index);
        case WordKind::NewExtraWord: return TakeExtraWord(collectedString);
        case WordKind::FoundExtraWord: return PopulateFoundWordExtraWord();
        case WordKind::FoundLevelWord:
            Sounds().CorrectWordButFound();
            RunInLevel(PopulateFoundWordInPuzzle(index));
            return;
        case WordKind::Wrong: Sounds().WrongWord(); return PopulateNoWord();
    }
}

void LevelManager::TakeLevelWord(int index) {
    Sounds().CorrectWord();
    // Comes before CheckGameOver, which goes by the isFound flags, and before the animations, so
    // that the word is already saved when they start.
    CountWord(index);
    // Keeps a single CheckLastWord alive: a word found soon after another stops the run that the
    // earlier one started.
    co.Stop();
    co = RunInLevel(CheckLastWord());
    RunInLevel(DecideCelebrate(level.PuzzleWords[index]));
    RunInLevel(PopulateWordInPuzzle(index));
    if (CheckGameOver()) GameOver();
}

// Pairs up two parallel lists. Word indexes {2, 2} with character indexes {0, 3} give letters 0
// and 3 of word 2; at() throws if the second list is shorter.
std::vector<HintedLetter> LevelManager::HintedLetters() const {
    const GameDataController& progress = Progress();
    std::vector<HintedLetter> hinted;
    for (size_t i = 0; i < progress.HintWordIndexes.size(); ++i)
        hinted.push_back({progress.HintWordIndexes[i], progress.HintWordCharcterIndexes.at(i)});
    return hinted;
}

/// The one place where a level word becomes found. Gives false for a word that already is.
bool LevelManager::CountWord(int index) {
    PuzzleWord& word = level.PuzzleWords[index];
    // The order matters: outside play the condition ends before the exchange, so the word is not
    // marked as found without being rewarded and saved.
    if (!IsPlaying() || std::exchange(word.isFound, true)) return false;
    owedCoins_->Owe(BonusCoinsOwed(level, index, HintedLetters(), isgiftmodeonforthislevel));
    SaveLevelPoint(Length(word.word));
    return true;
}

void LevelManager::TakeExtraWord(const std::string& word) {
    // Repeats are not looked for here; JudgeWord has been given foundExtraWords and must have
    // called the word new.
    foundExtraWords.push_back(word);
    SaveLevelPoint(Length(word));
    if (Progress().isFirstTimeExtraWord()) ScreenManager().OpenExtraWordInformPanel();
    WordBagButton->node.SetActive(true);
    // True only for the first find of the level: one extra word and no level word yet.
    if (foundExtraWords.size() == 1 && FoundWordCount(level) == 0)
        DictionaryController::instance->ShowDictionaryButton();
    RunInLevel(PopulateWordExtraWord(word));
}

/// Adds a word's points and its tournament star, and saves the level.
void LevelManager::SaveLevelPoint(int pointnumber) {
    // Points go by length and stars by word, so a word of five letters adds 5 points but 1 star.
    // Saving comes last so that the state holds both.
    LevelPoint += pointnumber;
    CurrentTournament().IncreaseScore(1);
    SaveState();
}

void LevelManager::CelebratePoints(int length) {
    // Only the animation is limited to the highest level reached; SaveLevelPoint raises LevelPoint
    // on a replay too.
    if (isgiftmodeonforthislevel) LevelPointController::instance->AnimatePoint(length);
}

void LevelManager::FlyTournamentStar(Vec2 from) {
    if (isgiftmodeonforthislevel && CurrentTournament().IsRunning())
        TournamentStarController::instance->AnimateTournamentStar(from);
}

bool LevelManager::CheckGameOver() const {
    // A level without words would count as finished at once, 0 being equal to 0; GridFault turns
    // such records away on loading.
    return FoundWordCount(level) == std::ssize(level.PuzzleWords);
}

std::vector<int> LevelManager::CheckCompletedWordAfterHint() const {
    std::vector<int> completed;
    for (int index = 0; index < std::ssize(level.PuzzleWords); ++index) {
        if (level.PuzzleWords[index].isFound) continue;
        // Asks the cells, not the hints, because a letter may also show through a crossing word.
        if (std::ranges::all_of(CellsOfWord(index), [](const auto& cell) { return cell->IsShown(); }))
            completed.push_back(index);
    }
    return completed;
}

/// Counts and fills, one after the other, the words whose letters all show without their having been swiped.
Sequence LevelManager::FillCompletedWords(CompletionStyle style) {
    // The list is made once, before the first fill, so a word completed while this loop waits is
    // not taken up by it.
    for (const int index : CheckCompletedWordAfterHint()) {
        // The player, or another fill, may have found it while it waited for its turn.
        if (!CountWord(index)) continue;
        if (style.praise) RunInLevel(DecideCelebrate(level.PuzzleWords[index]));
        // The style decides whether the game ends while the last word is still being filled or
        // only afterwards; for a given word just one of the two checks can act.
        if (!style.endsAfterFill && CheckGameOver()) GameOver();
        co_await PopulateWordInPuzzleAfterHint(index);
        if (style.endsAfterFill && CheckGameOver()) GameOver();
    }
}

void LevelManager::GameoverDebug() {
    RunInLevel(FindAllWords());
}

Sequence LevelManager::FindAllWords() {
    for (int index = 0; index < std::ssize(level.PuzzleWords); ++index) {
        // Words already found cost no waiting: with two of five found, the game ends about three
        // seconds after the start.
        if (!CountWord(index)) continue;
        RunInLevel(PopulateWordInPuzzle(index));
        co_await Seconds(1);
    }
    GameOver();
}

void LevelManager::ShowExtraWordsPanel() {
    Sounds().PlayButtonClick();
    if (extraWordsOpen_) return HideExtraWordsPanel();
    // The text is built on opening only, so it does not change while the panel is open.
    extraWordText->text = Markup(Join(foundExtraWords, ", "));
    SetExtraWordsOpen(true);
}

void LevelManager::HideExtraWordsPanel() {
    SetExtraWordsOpen(false);
}

void LevelManager::SetExtraWordsOpen(bool open) {
    extraWordsOpen_ = open;
    ScreenManager().backButtonDisabled = open;
    for (const Ref<Button>& button : {SettingsButton, BackButton, ShuffleButton, ShopButton})
        button->SetEnabled(!open);
    // A tap on its close button would start the closing over, with its swell, and free the Back key again.
    extraWordPanel->receivesInput = open;
    // A quick second tap would otherwise leave the opening and closing tweens working against each
    // other.
    CancelTweens(*extraWordPanel);
    ScaleTo(*extraWordPanel, open ? 1 : 0, 0.5f).With(open ? Ease::OutBack : Ease::InBack);
}

void LevelManager::ShowWarningPanel(const Markup& text) {
    constexpr Vec2 hidden{0, 350};
    warningText->text = text;
    CancelTweens(*WarningPanel);
    // Starting from the hidden place lets a new warning slide in afresh even if the last one is
    // still showing.
    WarningPanel->anchoredPosition = hidden;
    MoveTo(*WarningPanel, {0, 0}, 0.25f);
    // Both moves start now, so the delay has to outlast the first one. The text arrives after 0.25
    // s, stays until 1.25 s and is gone at 1.75 s.
    MoveTo(*WarningPanel, hidden, 0.5f).With(Ease::InBack).Delay(1.25f);
}

}  // namespace dizava
