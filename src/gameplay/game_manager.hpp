#pragma once

#include "engine/markup.hpp"
#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class PuzzleButton;
class ScrollView;
class SectionBackground;
class Text;

enum class PreviousScreen { WellcomeScreen = 0, MainLevelScreen = 1, SubLevelScreen = 2 };

/// Blocks the Back key for what is on screen when it is set. A panel that opens above it later still answers
/// Back, and the block holds again once that panel has closed.
class BackBlock {
public:
    explicit BackBlock(const unsigned& claimsEntered) : claimsEntered_(&claimsEntered) {}
    BackBlock& operator=(bool on) {
        if (on && !on_) since_ = *claimsEntered_;
        on_ = on;
        return *this;
    }
    /// Read as the plain flag that it replaces.
    operator bool() const { return on_; }
    /// The number of panels entered before it was set.
    unsigned Since() const { return since_; }

private:
    const unsigned* claimsEntered_;
    bool on_ = false;
    unsigned since_ = 0;
};

/// Knows what is on the screen, answers the Back key, and runs the welcome screen, the level menu and the
/// notices.
class GameManager final : public SingletonBehaviour<GameManager> {
public:
    /// Where the Back key leads from a level.
    PreviousScreen prescreen = PreviousScreen::WellcomeScreen;
    BackBlock backButtonDisabled{claimsEntered_};

    Wired<Ref<Node>> WellcomeScreen{"WellcomeScreen"};
    Wired<Ref<Node>> WellcomeScreenUI{"WellcomeScreenUI"};
    Wired<Ref<Node>> GameplayScreen{"GameplayScreen"};
    Wired<Ref<Node>> BackgroundImage{"BackgroundImage"};
    Wired<Ref<Node>> SettingsButtonInMainScreen{"SettingsButtonInMainScreen"};
    Wired<Ref<Node>> PlayButtonInMainScreen{"PlayButtonInMainScreen"};
    Wired<Ref<Node>> PassportButtonInMainScreen{"PassportButtonInMainScreen"};
    Wired<Ref<Node>> LevelButtonInMainScreen{"LevelButtonInMainScreen"};
    Wired<Ref<Node>> SeyyahnameTextInMainScreen{"SeyyahnameTextInMainScreen"};
    Wired<Ref<Node>> classictext{"classictext"};
    Wired<Ref<Node>> CrossPromoOnMainScreen{"CrossPromoOnMainScreen"};
    Wired<Ref<Text>> ScoreTextInMainScreen{"ScoreTextInMainScreen"};

    /// The level menu, with the pages "levelpanel/MainLevel" and "levelpanel/SubLevel".
    Wired<Ref<Node>> MainMenuPanel{"MainMenuPanel"};
    Wired<Ref<Node>> levelGrid{"levelGrid"};
    Wired<Ref<Text>> headerText{"headerText"};
    Wired<Ref<ScrollView>> scrollRect{"scrollRect"};
    Wired<Ref<SectionBackground>> GridLayoutBG{"GridLayoutBG"};
    Prefab<PuzzleButton> levelButtonTemplate;

    Wired<Ref<Node>> BonusWordInformPanel{"BonusWordInformPanel"};
    Wired<Ref<Node>> ExtraWordInformPanel{"ExtraWordInformPanel"};
    Wired<Ref<Node>> SecondLevelInfoPanel{"SecondLevelInfoPanel"};
    Wired<Ref<Node>> ExtraWordsForLeaderboardInfoPanel{"ExtraWordsForLeaderboardInfoPanel"};
    Wired<Ref<Node>> exitConfirmPopUp{"exitConfirmPopUp"};
    Wired<Ref<Node>> WaitingPanel{"WaitingPanel"};
    Wired<Ref<Node>> InfoPanel{"InfoPanel"};
    Wired<Ref<Text>> InfoPanelText{"InfoPanelText"};
    Color WarningColor, InfoColor;

    /// The topmost open panel (see SavedScreen), or else the base screen.
    Screens ActiveScreen() const;
    /// The welcome screen, a page of the level menu, the gameplay screen or the finish panel.
    Screens BaseScreen() const { return baseScreen_; }
    void SetBaseScreen(Screens screen);

    /// Last, so that every other controller is ready for the first screen.
    int StartOrder() const override { return 100; }
    void Start() override;
    void Update() override;
    /// It waits for the Back key.
    bool UpdatesByItself() const override { return false; }
    void Back();

    void OpenWelcomeScreen();
    void CloseWellcomeScreen();
    void Play();
    void ScaleUpButton(Node& g);
    void ScaleDown(Node& g);
    /// Points at the leaderboard button, once in the game's life.
    Sequence OfferLeaderboardTutorial();
    /// The platform's leaderboard, not the game's.
    void OpenLeaderBoard();

    /// The city list, and the levels of one section.
    void OpenMainLevelPanel();
    void OpenSubLevelPanel(const std::string& puzzleLevelName);
    void LevelMenuToGamePlay();
    void BackButtonOnMainMenuPanel();

    void OpenExitConfirmPopUp();
    void CloseExitConfirmPopUp();
    void QuitGame();

    void OpenBonusWordInformPanel() { OpenInformPanel(*BonusWordInformPanel); }
    void OpenExtraWordInformPanel() { OpenInformPanel(*ExtraWordInformPanel); }
    void OpenSecondLevelInformPanel() { OpenInformPanelHoldingBack(*SecondLevelInfoPanel); }
    void OpenExtraWordsForLeaderboardInfoPanel() {
        OpenInformPanelHoldingBack(*ExtraWordsForLeaderboardInfoPanel);
    }
    void CloseBonusWordInformPanel() { CloseInformPanel(*BonusWordInformPanel); }
    void CloseExtraWordInformPanel() { CloseInformPanel(*ExtraWordInformPanel); }
    void CloseSecondLevelInformPanel() { CloseInformPanel(*SecondLevelInfoPanel); }
    void CloseExtraWordsForLeaderboardInfoPanel() { CloseInformPanel(*ExtraWordsForLeaderboardInfoPanel); }

    /// Slides a short notice in from the top. The text is markup.
    void ShowWarningPanel(const Markup& text, bool Info);
    void EnableWaitingPanel() { WaitingPanel->SetActive(true); }
    void DisableWaitingPanel() { WaitingPanel->SetActive(false); }

private:
    friend class SavedScreen;

    /// Counts every SavedScreen::Enter.
    unsigned claimsEntered_ = 0;

    void StartNewPlayer();
    void CloseActiveScreen();
    /// A panel entered after the Back block was set lies above it.
    bool IsBackBlocked() const;
    void ReturnFromGameplay();
    void ShowMenuPage(Screens page);
    void HideWelcomeElements();
    Sequence ShowWelcome();
    Sequence HideWelcome();
    void AnimateTitleAndPlayButton();
    void OpenInformPanel(Node& panel);
    void OpenInformPanelHoldingBack(Node& panel);
    void CloseInformPanel(Node& panel);

    Screens baseScreen_ = Screens::WelcomeScreen;
    bool isMainLevelPanelOpened = false;
    std::vector<Ref<SavedScreen>> claims_;
    SavedScreen exitScreen_;
    SequenceHandle welcomeTransition_;
    Tween playButtonAnim, classicTextAnim;
};

/// Where the cross-promotion cards rest: beyond the right edge, and just inside it.
inline constexpr float promotionHiddenX = 350;
inline constexpr float promotionShownX = -22;

}  // namespace dizava
