#pragma once

#include "base/event.hpp"
#include "engine/markup.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/records/puzzle.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class BoardObjectPool;
class Box;
class Button;
class GridCellController;
class GridLayout;
class HintController;
class Image;
class LeaderboardNotificationController;
class OwedCoins;
class RadialLayout;
class SectionBackground;
class Slider;
class Text;
struct LevelState;

/// The gameplay screen and the finish panel: one level from its start to the start of the next.
class LevelManager final : public SingletonBehaviour<LevelManager> {
public:
    using Cells = std::vector<Ref<GridCellController>>;

    static inline Event<> OnLevelCompleted;

    /// A copy of the record; it has no words until a level has been started.
    Puzzle level;
    Color LevelColor;
    std::vector<std::string> foundExtraWords;
    int LevelPoint = 0;
    /// The level being played is the newest one.
    bool isgiftmodeonforthislevel = false;
    bool ReturnWithSectionCompletionGift = false;
    /// The pending check for, or highlight of, the last word.
    SequenceHandle co;

    // The gameplay screen.
    Wired<Ref<Node>> gameplaypanel{"gameplaypanel"};
    Wired<Ref<Node>> welcomepanel{"welcomepanel"};
    Wired<Ref<Node>> settingandshoppanel{"settingandshoppanel"};
    /// Above everything else; what flies across the screen is put here.
    Wired<Ref<Node>> canvas{"canvas"};
    Wired<Ref<SectionBackground>> background{"background"};
    Wired<Ref<GridLayout>> glg{"glg"};
    Wired<Ref<BoardObjectPool>> pool{"pool"};
    Wired<Ref<Node>> CoinImage{"CoinImage"};
    Wired<Ref<Node>> highlightImage{"highlightImage"};
    Wired<Ref<Node>> AnimateletterTemplate{"AnimateletterTemplate"};
    Color darkCellcolor, hintedLetterColor;
    Wired<Ref<Box>> CollectedStringPanel{"CollectedStringPanel"};
    Wired<Ref<Node>> CollectedStringObjectsPanel{"CollectedStringObjectsPanel"};
    Wired<Ref<Node>> CelebrationPanel{"CelebrationPanel"};
    Wired<Ref<Node>> ControlsPanel{"ControlsPanel"};
    Wired<Ref<Node>> LetterContainerCanvasGroup{"LetterContainerCanvasGroup"};
    Wired<Ref<Button>> ShopButton{"ShopButton"};
    Wired<Ref<Button>> BackButton{"BackButton"};
    Wired<Ref<Button>> LevelButton{"LevelButton"};
    Wired<Ref<Button>> SettingsButton{"SettingsButton"};
    Wired<Ref<Button>> WordBagButton{"WordBagButton"};
    Wired<Ref<Button>> ShuffleButton{"ShuffleButton"};
    Wired<Ref<Button>> dictionarybutton{"dictionarybutton"};
    Wired<Ref<Button>> WatchButtonInGame{"WatchButtonInGame"};
    Wired<Ref<Text>> LevelNameText{"LevelNameText"};
    Wired<Ref<Text>> extraWordText{"extraWordText"};
    Wired<Ref<Text>> warningText{"warningText"};
    Wired<Ref<Node>> extraWordPanel{"extraWordPanel"};
    Wired<Ref<Node>> WarningPanel{"WarningPanel"};

    // The finish panel.
    Wired<Ref<Node>> FinishLevelPanel{"FinishLevelPanel"};
    Wired<Ref<Node>> World{"World"};
    Wired<Ref<Node>> Buildings{"Buildings"};
    Wired<Ref<Node>> PlaneContainer{"PlaneContainer"};
    Wired<Ref<Node>> nextButton{"nextButton"};
    Wired<Ref<Node>> SettingsButtonOnFinish{"SettingsButtonOnFinish"};
    /// The back and dictionary buttons, which come with the next button or the gift.
    Wired<std::vector<Ref<Node>>> finishControls{"finishControls"};
    Wired<Ref<Text>> FinishLevelPanelUpplerlevel{"FinishLevelPanelUpplerlevel"};
    Wired<Ref<Text>> FinishLevelEpisodeText{"FinishLevelEpisodeText"};
    Wired<Ref<Text>> sectionText{"sectionText"};
    Wired<Ref<Text>> ScoreText{"ScoreText"};
    Wired<Ref<Text>> ScoreTextMonthly{"ScoreTextMonthly"};
    Wired<Ref<Text>> ScoreTextMonthName{"ScoreTextMonthName"};
    Wired<Ref<Text>> FinishPuzzleSliderText{"FinishPuzzleSliderText"};
    Wired<Ref<Node>> GeneralScorePanel{"GeneralScorePanel"};
    Wired<Ref<Node>> MontlyScorePanel{"MontlyScorePanel"};
    Wired<Ref<Slider>> FinishPuzzleSlider{"FinishPuzzleSlider"};
    Wired<Ref<Box>> FinishPuzzleSliderFillArea{"FinishPuzzleSliderFillArea"};
    Wired<Ref<RadialLayout>> rlg{"rlg"};
    Wired<Ref<RadialLayout>> PlaneContainerrlg{"PlaneContainerrlg"};
    Wired<Ref<Image>> Plane{"Plane"};
    Wired<Ref<Image>> PlaneRoute{"PlaneRoute"};
    Wired<Ref<LeaderboardNotificationController>> leaderboardNotificationController{
        "leaderboardNotificationController"};
    Wired<Ref<Node>> GameFinishPS{"GameFinishPS"};
    Wired<Ref<Node>> CrossPromoOnFinishScreen{"CrossPromoOnFinishScreen"};

    void Awake() override;
    void Start() override;
    void Update() override;
    /// The grid follows the layout.
    bool UpdatesByItself() const override { return false; }

    // level_start.cpp
    /// Starts the saved unfinished level, or else the newest one.
    void InitializeLevel();
    /// Starts the current level, which the menu has chosen.
    void OpenLevel();
    /// Ends whatever still runs for the level, settling what it owes and is owed.
    void LeaveLevel();
    /// Takes the grid, the wheel and the buttons off the screen.
    void PutAway();
    /// Whether words and hints are taken now.
    bool IsPlaying() const { return phase_ == Phase::Playing; }
    bool isDarkLevel() const;
    /// True enables them.
    void DisableGamePlayButtons(bool disable);
    static void ShowButton(Node& g);
    static void HideButton(Node& g);

    // level_words.cpp
    void LookUpWordInPuzzle(const std::string& collectedString);
    bool CheckGameOver() const;
    void ShowExtraWordsPanel();
    void HideExtraWordsPanel();
    void ShowWarningPanel(const Markup& text);
    /// For developers: finds the words one by one.
    void GameoverDebug();

    // level_hints.cpp
    void PopulateHint();
    void PopulateMultiHint();
    void PopulatePickUpHint(Ref<GridCellController> cell);
    void ShowHint();
    /// The hidden cells of the missing words; a crossing is listed once for each of its words.
    Cells FindAllAvailableCellForPickUpBooster() const;
    void ShowWatchButtonInGame();
    void WatchvideoInGame();

    // level_finish.cpp, level_next.cpp
    void ShowNakamaButtons();
    void OnClickNext() { Next(); }
    void OnClickBackButton();
    void OnCityFinishWatch2XButtonClicked();
    /// Leads on from the finish panel, once for each finish.
    void Next();

private:
    enum class Phase { Away, Building, Playing, Finishing, Finished };

    /// Runs a sequence that ends when the player leaves the level or the next one opens.
    SequenceHandle RunInLevel(Sequence sequence) { return levelScope_->Run(std::move(sequence)); }

    void StartLevel(const std::optional<LevelState>& saved);
    void ShowLevelScenery();
    void setLevelColor();
    void ShowButtons();
    void HideButtons();
    void ShowControlsPanel();
    void HideControlsPanel();
    void setWordBagButton();
    Text& WordBagText() const;
    void ShowWordBagCount();
    void SaveState();

    // level_grid.cpp
    void InitializeBoard(bool resumed);
    Sequence loadGrid(bool resumed);
    void clearGrid();
    void setGrid();
    void TakeCells();
    void PlaceWord(int index);
    void RestoreCells();
    Sequence clearGridAnimate();
    Cells CellsOfWord(int index) const;
    Color HintedLetterColor() const;

    void TakeLevelWord(int index);
    void TakeExtraWord(const std::string& word);
    bool CountWord(int index);
    std::vector<HintedLetter> HintedLetters() const;
    void SaveLevelPoint(int pointnumber);
    void CelebratePoints(int length);
    void FlyTournamentStar(Vec2 from);
    Sequence FindAllWords();
    void SetExtraWordsOpen(bool open);

    // level_effects.cpp
    Sequence PopulateWordInPuzzle(int index);
    Sequence PopulateWordInPuzzleAfterHint(int index);
    Sequence PopulateFoundWordInPuzzle(int index);
    Sequence PopulateWordExtraWord(std::string word);
    void PopulateFoundWordExtraWord();
    void PopulateNoWord();
    Sequence DecideCelebrate(PuzzleWord foundWord);
    Sequence Celebrate();
    Sequence CheckLastWord();
    Sequence PopulateLastWordInPuzzle(int index);
    void PulseCollectedString();
    void HideCollectedString();
    Node& MakeFlyingLetter(const std::string& letter, int position, int count);
    /// Has LeaveLevel remove it, should it still be in the air by then.
    Node& TrackFlight(Node& flying);
    void FlyBonusCoin(GridCellController& cell, float delay, bool afterHint);
    void SettleCell(int wordIndex, int position, bool afterHint);

    struct CompletionStyle {
        bool praise = false;
        bool endsAfterFill = false;
    };
    std::vector<int> CheckCompletedWordAfterHint() const;
    Sequence FillCompletedWords(CompletionStyle style);
    void RevealCell(GridCellController& cell, HintController& hint);
    Sequence RevealRandomLetter();
    Sequence RevealManyLetters();
    Sequence RevealPickedLetter(Ref<GridCellController> cell);
    void RetireWatchButton();

    void GameOver();
    LevelEnd DecideEnd() const;
    void InitFinishPanel();
    void CloseFinishLevel();
    Sequence OpenFinishLevel();
    Sequence PresentCity();
    Sequence RewardFirstCompletion();
    Sequence UpdateScore();
    Sequence UpdateCreditWithFoundWords();
    Sequence ScaleUpNextButton();
    Sequence SlideInOnlineButtons();
    void OpenWayOn();
    void StartAnimateScores();
    void StopAnimateScores() { scoreTurns_.Stop(); }
    Sequence AnimateScore();
    void FlyPlane();
    Sequence GoOn();
    Sequence ShowSectionTitle(float delay);

    std::vector<Cells> GridCellObjects;
    int celebCount = 0;
    Phase phase_ = Phase::Away;
    /// What the last end of a level decided; the finish panel and the way on show it.
    LevelEnd end_;
    bool extraWordsOpen_ = false;
    Ref<Component> levelScope_;
    Ref<OwedCoins> owedCoins_;
    std::vector<Ref<Node>> inFlight_;
    SequenceHandle celebration_, scoreTurns_;
};

}  // namespace dizava
