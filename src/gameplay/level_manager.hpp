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
    Ref<Node> gameplaypanel, welcomepanel, settingandshoppanel;
    /// Above everything else; what flies across the screen is put here.
    Ref<Node> canvas;
    Ref<SectionBackground> background;
    Ref<GridLayout> glg;
    Ref<BoardObjectPool> pool;
    Ref<Node> CoinImage, highlightImage, AnimateletterTemplate;
    Color darkCellcolor, hintedLetterColor;
    Ref<Box> CollectedStringPanel;
    Ref<Node> CollectedStringObjectsPanel, CelebrationPanel, ControlsPanel, LetterContainerCanvasGroup;
    Ref<Button> ShopButton, BackButton, LevelButton, SettingsButton, WordBagButton, ShuffleButton,
        dictionarybutton;
    Ref<Button> WatchButtonInGame;
    Ref<Text> LevelNameText, extraWordText, warningText;
    Ref<Node> extraWordPanel, WarningPanel;

    // The finish panel.
    Ref<Node> FinishLevelPanel, World, Buildings, PlaneContainer, nextButton, SettingsButtonOnFinish;
    /// The back and dictionary buttons, which come with the next button or the gift.
    std::vector<Ref<Node>> finishControls;
    Ref<Text> FinishLevelPanelUpplerlevel, FinishLevelEpisodeText, sectionText;
    Ref<Text> ScoreText, ScoreTextMonthly, ScoreTextMonthName, FinishPuzzleSliderText;
    Ref<Node> GeneralScorePanel, MontlyScorePanel;
    Ref<Slider> FinishPuzzleSlider;
    Ref<Box> FinishPuzzleSliderFillArea;
    Ref<RadialLayout> rlg, PlaneContainerrlg;
    Ref<Image> Plane, PlaneRoute;
    Ref<LeaderboardNotificationController> leaderboardNotificationController;
    Ref<Node> GameFinishPS, CrossPromoOnFinishScreen;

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
