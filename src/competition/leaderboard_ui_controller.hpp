/*
 * Declares the leaderboard page and the button that opens it. The page keeps the chosen tab and
 * board button as its state, and each tap handler changes one of the two and keeps the other
 * through Choose. List handling, pinning and the waiting state come from RankingPanel, whose hooks
 * are overridden here to cover the extra buttons and panels.
 */
#pragma once

#include "competition/ranking_panel.hpp"
#include "online/side_button.hpp"

namespace dizava {

enum class LeaderBoardTab { Montly = 0, AllTime = 1 };
// The values index the button array in ShowBoardButtons, so a new or moved entry must be matched
// there.
enum class LeaderBoardButton { World = 0, Region = 1, Friends = 2 };

/// The six leaderboards, and the countdown to the month's end.
class LeaderboardUIController final : public SingletonBehaviour<LeaderboardUIController, RankingPanel> {
public:
    LeaderBoardTab ActiveLeaderBoardTab = LeaderBoardTab::Montly;
    LeaderBoardButton ActiveLeaderBoardButton = LeaderBoardButton::World;

    /// The notice for a player who has no social-network account yet.
    Wired<Ref<Node>> FacebookPanel{"FacebookPanel"};
    // Copied into the list after the top rows; ResetList destroys the copies, since they are not
    // pooled rows.
    Wired<Ref<Node>> separatorTemplate{"separatorTemplate"};
    Wired<Ref<Node>> RemainingTextBg{"RemainingTextBg"};
    Wired<Ref<Text>> ScoreText{"ScoreText"};
    // Each tab has an active and a passive form, of which ShowPeriod shows one. Only the passive
    // forms are buttons, so the current tab cannot be tapped.
    Wired<Ref<Node>> MontlyButtonActive{"MontlyButtonActive"};
    Wired<Ref<Node>> AllTimeButtonActive{"AllTimeButtonActive"};
    Wired<Ref<Button>> MontlyButtonPassive{"MontlyButtonPassive"};
    Wired<Ref<Button>> AllTimeButtonPassive{"AllTimeButtonPassive"};
    Wired<Ref<Button>> WorldButton{"WorldButton"};
    Wired<Ref<Button>> RegionButton{"RegionButton"};
    Wired<Ref<Button>> FriendsButton{"FriendsButton"};
    Color selectedColor, unselectedColor;

    void OpenLeaderboardPanel();
    void OnClickMontlyTab() { Choose(LeaderBoardTab::Montly, ActiveLeaderBoardButton); }
    void OnClickAllTimeTab() { Choose(LeaderBoardTab::AllTime, ActiveLeaderBoardButton); }
    void OnClickWorldButton() { Choose(ActiveLeaderBoardTab, LeaderBoardButton::World); }
    void OnClickRegionButton() { Choose(ActiveLeaderBoardTab, LeaderBoardButton::Region); }
    void OnClickFriendsButton() { Choose(ActiveLeaderBoardTab, LeaderBoardButton::Friends); }

    void Update() override;
    // Update requests its own next frame, at the countdown's pace or at the month's end.
    bool UpdatesByItself() const override { return false; }

private:
    void Choose(LeaderBoardTab tab, LeaderBoardButton button);
    void ShowPeriod(bool monthly);
    void ShowBoardButtons(bool waiting);
    Sequence FillTopList(BasicLeaderboardController& board);
    Sequence FillFriendsList(BasicFriendsLeaderboardController& board);
    void CheckShareTutorial();
    bool MayTeach() const;

    void ResetList() override;
    void SetWaiting(bool waiting) override;
    void OnOwnRowPinned() override;

    /// The month's end on the clock of RealTime(), and whether it is still to be acted on.
    double RemainingSecondsNextMonth = 0;
    bool ControlForOnce = false;
};

class LeaderboardButtonController final : public SingletonBehaviour<LeaderboardButtonController, SideButton> {
public:
    void HandleClick() override;
    void NotiUser(const std::string& text) { WarnUser(text); }

private:
    std::string LockedWarning() const override;
};

}  // namespace dizava
