/*
 * Cuts the network under team actions one at a time and checks that the player is told, where a
 * message is expected, and is not left behind a waiting panel or a disabled back button.
 * ExpectToFail does this for one target and restores the network at the end, so the steps between
 * two failures run online. The last test checks instead that a wait begun in one scene does not
 * outlive it.
 */
#include "gameplay/shortcuts.hpp"
#include "teams/team_test.hpp"

namespace dizava {
namespace {

constexpr const char* fetchFailed = "Hata oluştu sonra tekrar deneyiniz!";
constexpr const char* callFailed = "\" hata olustu. Daha sonra tekrar deneyiniz.";

class Failures : public TeamTest {
protected:
    /// Taps without a network. The player is told `message`, if there is one, and can go on.
    void ExpectToFail(const std::string& target, const std::string& message = "") {
        // Puts the target's name into each failure reported below, since many calls share these
        // lines.
        SCOPED_TRACE(target);
        game->SetNetwork(false);
        Tap({target});
        // Confirms the pop-up before the checks, so they describe what the player meets after
        // closing it.
        if (!message.empty()) ExpectToBeTold(message);
        EXPECT_FALSE(Teams().WaitingPanel->IsActive());
        EXPECT_FALSE(ScreenManager().backButtonDisabled);
        EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::TeamPanel);
        game->SetNetwork(true);
    }
};

TEST_F(Failures, LeaveAPlayerWithoutATeamFreeToGoOn) {
    ada.CreateTeam("Mavi Kartallar", false);
    Start();
    Tap({"TeamButton"});
    ExpectToFail("joinButton", fetchFailed);
    ExpectToFail("joinGroupButton", callFailed);
    Tap({"joinGroupButton"});
    ExpectToFail("İPTAL", callFailed);
    Tap({"SearchTabButton"});
    game->Type("Mavi");
    ExpectToFail("searchButton", fetchFailed);
    Tap({"TAKIM KUR"});
    Enter("TeamNameInput", "Yeni");
    ExpectToFail("GenerateTeamButton", callFailed);
    ExpectToFail("ChatAndJoinButton", fetchFailed);
    Back();

    // ExpectToFail does not fit here: it demands the team panel as the active screen, and offline
    // the panel must not open at all.
    game->SetNetwork(false);
    game->Wait(11);
    Tap({"TeamButton"});
    EXPECT_TRUE(game->Shows("İnternet bağlantınızı kontrol edin!"));
    EXPECT_FALSE(Teams().IsOpen());
}

TEST_F(Failures, LeaveALeaderFreeToGoOn) {
    StartAsLeader(false);
    ada.JoinTeam(team);
    // The team is closed, so Ada's join is only a request until the leader promotes her. Bora's
    // request stays pending to give the answer buttons something to act on.
    RpcAsGame("rcp_promote_user", {{"teamId", team}, {"promotedUserId", ada.id}});
    AskForHelp(ada);
    AddPlayer("Bora").JoinTeam(team);
    Settle();
    Tap({"TeamButton"});
    const int coins = Progress().credit();
    for (const char* answer : {"AcceptButton", "DeclineButton"}) ExpectToFail(answer, callFailed);
    // These failures have no pop-up to confirm; the button itself must become tappable again, and
    // the coins read earlier must be unchanged.
    for (const char* again : {"YARDIM ET", "ChatAskHelpButton"}) {
        ExpectToFail(again);
        EXPECT_TRUE(game->CanTap(again));
    }
    EXPECT_EQ(Progress().credit(), coins);
    Enter("InputField", "Gitmedi");
    ExpectToFail("SendChatInputButton");
    EXPECT_TRUE(Shows("Gitmedi"));

    ExpectToFail("ÜYELER", fetchFailed);
    ExpectToFail("SOHBET", fetchFailed);
    Tap({"ÜYELER", "kickUserButton"});
    ExpectToFail("KickButton", callFailed);
    Tap({"teamInfoButton", "RemoveGroupButtonAdmin"});
    ExpectToFail("YesButton", callFailed);
    Tap({"DÜZENLE"});
    ExpectToFail("TeamSaveButton", callFailed);
    Back();
    EXPECT_FALSE(Teams().IsOpen());
    EXPECT_TRUE(Teams().HasUserTeam());
}

TEST_F(Failures, AWaitEndsWithItsSceneAndWithTheGame) {
    StartAsMember();
    // Taps directly because the fixture's Tap would settle for 0.8 seconds, and the wait might be
    // over before the scene is loaded.
    game->Tap("TeamButton");
    ada.Say("Tam zamanı");
    game->GetEngine().LoadScene("Main");
    Settle();
    game->WaitForButton("TeamButton");
    EXPECT_FALSE(ScreenManager().backButtonDisabled);
    game->Tap("TeamButton");
    EXPECT_TRUE(Teams().WaitingPanel->IsActive());
}

}  // namespace

}  // namespace dizava
