/*
 * Opens, saves and leaves a level, and moves its controls in and out of view. InitializeLevel and
 * OpenLevel both settle on a saved state or none and end in StartLevel. That leaves the previous
 * level first, then restores the found words, extra words, points and stars into the manager's
 * fields, and only then sets up the board and shows the buttons. SaveState goes the other way and
 * gathers the same fields into a LevelState. Found words travel as indexes into PuzzleWords, so a
 * state fits only the level it was taken from.
 */
#include "base/text.hpp"
#include "competition/tournament_button_controller.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_star_controller.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "gameplay/hint_controllers.hpp"
#include "gameplay/letter_wheel.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/shortcuts.hpp"
#include "gameplay/trace_manager.hpp"
#include "gameplay/tutorial_controller.hpp"
#include "gameplay/watch_button_controller.hpp"
#include "meta/dictionary_tutorial.hpp"
#include "meta/owed_coins.hpp"
#include "meta/section_background.hpp"
#include "meta/shop_controller.hpp"
#include "platform/preferences.hpp"

namespace dizava {
namespace {

// The tweens still running are cancelled first, so that a show right after a hide does not leave
// two scalings pulling at one node.
void Rescale(Node& node, float scale, float seconds) {
    CancelTweens(node);
    ScaleTo(node, scale, seconds);
}

}  // namespace

void LevelManager::Awake() {
    SingletonBehaviour::Awake();
    // A component of its own for the level's sequences, so that LeaveLevel can stop them with one
    // call on it.
    levelScope_ = node.Add<Component>();
    owedCoins_ = node.Add<OwedCoins>();
}

void LevelManager::Start() {
    GameFinishPS->SetActive(false);
}

void LevelManager::InitializeLevel() {
    GameDataController& progress = Progress();
    // Called for its effect on PuzzleIndexToSave, which is read next; -1 there means that no level
    // is saved.
    progress.GetSavedPuzzleIndexToSave();
    if (progress.PuzzleIndexToSave != -1) {
        StartLevel(progress.GetPuzzleState());
        ShowWordBagCount();
        return;
    }
    // Indexes start at 0, so a highest index equal to the count lies past the last level. With 54
    // levels, 53 opens the last one, while 54 starts over at level 0.
    const bool allCompleted = progress.highestPuzzleIndex() >= progress.LevelCount();
    progress.setCurrentPuzzleIndex(allCompleted ? 0 : progress.highestPuzzleIndex());
    StartLevel(std::nullopt);
}

// Opens the level that is already set as the current one. The saved state is used only if it
// belongs to that very level; otherwise the level starts fresh.
void LevelManager::OpenLevel() {
    GameDataController& progress = Progress();
    progress.GetSavedPuzzleIndexToSave();
    StartLevel(progress.PuzzleIndexToSave == progress.currentPuzzleIndex() ? progress.GetPuzzleState()
                                                                           : std::nullopt);
}

void LevelManager::StartLevel(const std::optional<LevelState>& saved) {
    // Has to come before `level` is replaced, because sequences such as FillCompletedWords hold
    // indexes into the words of the previous level.
    LeaveLevel();
    GameDataController& progress = Progress();
    level = progress.getCurrentPuzzle();
    // True only for the highest level reached. When an earlier level is replayed, CelebratePoints
    // and FlyTournamentStar therefore show nothing.
    isgiftmodeonforthislevel = progress.getPuzzleIndex(level) == progress.highestPuzzleIndex();
    // Without a saved state a default one takes its place, so the lines below also clear what the
    // previous level left in these fields.
    const LevelState state = saved.value_or(LevelState{});
    // An index that the level does not have makes at() throw instead of writing outside the list.
    for (const int index : state.foundWords) level.PuzzleWords.at(index).isFound = true;
    foundExtraWords = state.extraWords;
    LevelPoint = state.levelPoint;
    CurrentTournament().ScoreInLevel = state.tournamentStars;

    CloseFinishLevel();
    InitFinishPanel();
    ShowLevelScenery();
    Sounds().PlayGamePlayBG();
    ScoreText->text = Markup(FormatN0(progress.score()));
    LevelNameText->text = Markup(level.puzzleName);
    setWordBagButton();
    DisableGamePlayButtons(true);
    SettingsButton->SetEnabled(true);
    ShopButton->SetEnabled(true);

    InitializeBoard(saved.has_value());
    TraceManager::instance->InitTraceManger();
    UILetterController::instance->InitLettersForGame();
    ShowButtons();
    ShowControlsPanel();
    if (progress.isFirstTimeDictionaryInformPnael())
        DictionaryTutorial::instance->OpenDictionaryPanelInGame();
}

void LevelManager::LeaveLevel() {
    phase_ = Phase::Away;
    levelScope_->StopAllSequences();
    // Their sequences have just been stopped, so flying nodes that still exist are destroyed here.
    // The exchange leaves inFlight_ empty for the next level.
    for (const Ref<Node>& flying : std::exchange(inFlight_, {})) {
        if (flying) flying->Destroy();
    }
    owedCoins_->PayAll();
    for (HintController* hint : AllHints()) hint->Settle();
    // Comes after the owed coins are paid and the hints settled, so that the credit shown takes in
    // both.
    ShopController::instance->UpdateShopWithCurrentCredit();
    // Asked first because hiding the panel also enables the Back key and four buttons, which a
    // closed panel must not do.
    if (extraWordsOpen_) HideExtraWordsPanel();
    CancelTweens(*CelebrationPanel);
    CelebrationPanel->SetActive(false);
    HideCollectedString();
}

void LevelManager::PutAway() {
    clearGrid();
    HideControlsPanel();
    HideButtons();
}

void LevelManager::ShowLevelScenery() {
    background->SetBackgroundImage(level.puzzleLevel);
    setLevelColor();
}

void LevelManager::setLevelColor() {
    LevelColor = ParseLevelColor(level.LevelColor);
}

bool LevelManager::isDarkLevel() const {
    return IsDarkSection(level.puzzleLevel);
}

void LevelManager::SaveState() {
    // Outside play nothing is written, so a late call cannot replace the stored state.
    if (!IsPlaying()) return;
    LevelState state{.extraWords = foundExtraWords, .levelPoint = LevelPoint};
    for (int index = 0; index < std::ssize(level.PuzzleWords); ++index) {
        // Indexes are stored in ascending order: with the first and third word found, foundWords
        // becomes {0, 2}.
        if (level.PuzzleWords[index].isFound) state.foundWords.push_back(index);
    }
    state.tournamentStars = CurrentTournament().ScoreInLevel;
    Progress().SetPuzzleState(state);
}

Text& LevelManager::WordBagText() const {
    return *WordBagButton->node.GetInChildren<Text>();
}

void LevelManager::setWordBagButton() {
    // Reads foundExtraWords, so StartLevel has to restore that list before it calls this.
    WordBagButton->node.SetActive(Prefs().GetInt("isFirstTimeExtraWord") == 1 || !foundExtraWords.empty());
    ShowWordBagCount();
}

void LevelManager::ShowWordBagCount() {
    // An empty bag shows no number, on a fresh level as on a resumed one.
    WordBagText().text =
        Markup(foundExtraWords.empty() ? "" : FormatN0(static_cast<double>(foundExtraWords.size())));
}

// True switches the buttons, the letters and the Back key on; false switches them off. The shop
// and settings buttons are not covered, which is why StartLevel enables them itself.
void LevelManager::DisableGamePlayButtons(bool disable) {
    for (const Ref<Button>& button :
         {BackButton, LevelButton, ShuffleButton, WordBagButton, dictionarybutton}) {
        button->SetEnabled(disable);
    }
    LetterContainerCanvasGroup->receivesInput = disable;
    ScreenManager().backButtonDisabled = !disable;
}

void LevelManager::ShowButton(Node& g) {
    Rescale(g, 1, 0.35f);
}

void LevelManager::HideButton(Node& g) {
    Rescale(g, 0, 0.35f);
}

void LevelManager::ShowButtons() {
    LevelNameText->node.SetActive(true);
    // Scaling does not activate a node: if setWordBagButton has switched the bag off, it stays out
    // of sight until TakeExtraWord switches it on.
    for (const Ref<Button>& button :
         {ShopButton, BackButton, LevelButton, SettingsButton, WordBagButton, ShuffleButton}) {
        ShowButton(button->node);
    }
    for (HintController* hint : AllHints()) hint->ShowButton();
    TournamentStarController::instance->ShowButton();
    // The tutorial belongs to a player who has not got past the first level, and it runs only
    // where a TutorialController exists.
    if (Progress().highestPuzzleIndex() == 0 && TutorialController::instance)
        TutorialController::instance->StartTutorial();
}

void LevelManager::HideButtons() {
    LevelNameText->node.SetActive(false);
    // ShopButton is not in this list, so it stays in view after the level's other buttons have
    // shrunk.
    for (const Ref<Button>& button : {BackButton, LevelButton, SettingsButton, ShuffleButton})
        HideButton(button->node);
    // On the finish panel the star button stays.
    if (ScreenManager().BaseScreen() != Screens::LevelFinishPanel)
        TournamentStarController::instance->HideButton();
    // The exchange lowers the flag in the same step, so the button is shrunk once for each time it
    // was shown.
    if (std::exchange(WatchButtonController::instance->showWathcButtonInGame, false))
        HideButton(WatchButtonInGame->node);
    // A bag with words in it stays in view.
    if (foundExtraWords.empty()) HideButton(WordBagButton->node);
    for (HintController* hint : AllHints()) hint->HideButton();
    TournamentButtonController::instance->HideButton();
}

void LevelManager::ShowControlsPanel() {
    Rescale(ControlsPanel->Require("LetterContainer"), 1, 0.5f);
    Rescale(ControlsPanel->Require("LetterContainerBG"), 1, 0.5f);
}

void LevelManager::HideControlsPanel() {
    Rescale(ControlsPanel->Require("LetterContainer"), 0, 0.5f);
    Rescale(ControlsPanel->Require("LetterContainerBG"), 0, 0.5f);
}

}  // namespace dizava
