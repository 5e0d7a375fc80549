/*
 * Plays team membership from founding, finding and joining to being accepted, kicked or made
 * leader. The player acts through taps, while Ada and the other clients act through server calls.
 * Outcomes are read from the screen, from the Teams() state or from the server, so a change has to
 * arrive in each place a test looks. Tap waits for its target, which makes a tap at the end of a
 * test a check that the button is there.
 */
#include "gameplay/shortcuts.hpp"
#include "teams/badge_editor.hpp"
#include "teams/team_discovery.hpp"
#include "teams/team_test.hpp"

namespace dizava {
namespace {

using nakama::GroupState;
using testing::IsEmpty;

class Membership : public TeamTest {
protected:
    // Needs the team panel open. The text is typed with no tap on a field, so it counts on the
    // opened tab to receive it.
    void Search(const std::string& text) {
        Tap({"SearchTabButton"});
        game->Type(text);
        Tap({"searchButton"});
    }
    // Asks the server afresh on each call and takes a single group matching any name, so it is
    // only meaningful while one team exists. With no team, at(0) throws.
    nakama::Group StoredTeam() { return ada.client->ListGroupsAsync(ada.session, "%", 1).Get().at(0); }
    static std::string ButtonBadge() { return TeamButtonController::instance->TeamBadge->BadgeString; }
};

TEST_F(Membership, OpensInTwoStepsOfLevels) {
    ada.CreateTeam("Mavi Kartallar");
    // Start cannot be used at this level, because it waits for the very button that must not be
    // tappable yet.
    LaunchOnline(8).Wait(2);
    EXPECT_FALSE(game->CanTap("TeamButton"));

    // With 53 levels completed the button works and the panel opens, but joining and founding are
    // both still refused until level 54.
    Start(53);
    Tap({"TeamButton", "KATIL", "joinGroupButton"});
    ExpectToBeTold("54. seviyeye ulaş!");
    Back();
    Tap({"TAKIM KUR", "GenerateTeamButton"});
    ExpectToBeTold("54. seviyeye ulaş!");
    Back();
    EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::WelcomeScreen);
}

TEST_F(Membership, ATeamIsFoundedWithABadgeEditedAndFound) {
    Start();
    Tap({"TeamButton"});
    EXPECT_TRUE(Shows("İlk takımı sen kur!"));
    Tap({"TAKIM KUR", "GenerateTeamButton"});
    ExpectToBeTold("3 karakterden az olamaz!");
    Enter("TeamNameInput", "Şen Kelime Avcıları");

    Tap({"EditBadgeButton", "randomButton"});
    // A copy, taken before the frame is changed by hand, so that the expected badge can be worked
    // out independently of the editor.
    BadgeIndices chosen = *Teams().badgeTab->teamBadgeGeneratorController->TeamBadge;
    const Vec2 frames = Teams().badgeTab->node.Require("Rows/Row/Window/FrameScroller").WorldPosition();
    game->Drag({frames, frames - Vec2{60, 0}, frames - Vec2{250, 0}});
    Settle();
    game->TapAt(frames + Vec2{120, 0});
    // The drag and the tap together must move the choice three frames on, wrapping after the
    // eighth: frame 6 becomes (6 + 3) % 8 = 1.
    chosen.FrameIndex = (chosen.FrameIndex + 3) % 8;
    Tap({"saveButton", "RequiredScore25000", "JoinTypeByRequest", "GenerateTeamButton"});

    EXPECT_FALSE(Teams().IsOpen());
    // The same badge string has to reach both the server and the team button. The join type and
    // the score chosen in the form are read back from the server too.
    EXPECT_EQ(StoredTeam().AvatarUrl, chosen.ToString());
    EXPECT_EQ(ButtonBadge(), chosen.ToString());
    EXPECT_FALSE(StoredTeam().Open);
    EXPECT_EQ(TeamMetaData::FromJson(StoredTeam().Metadata)->requiredScore, 25000);

    Tap({"TeamButton", "ÜYELER", "teamInfoButton", "DÜZENLE", "EditBadgeButton", "randomButton",
         "saveButton"});
    EXPECT_FALSE(game->CanTap("SearchTabButton"));
    Enter("TeamDescInput", "Herkes gelsin");
    Tap({"JoinTypeAnyone", "TeamSaveButton"});
    EXPECT_TRUE(Shows("Üyeler: 1/50"));
    EXPECT_EQ(StoredTeam().Description, "Herkes gelsin");
    EXPECT_TRUE(StoredTeam().Open);
    // The second random badge must have replaced the first on the server, and the button must
    // follow an edit just as it followed the founding.
    EXPECT_NE(StoredTeam().AvatarUrl, chosen.ToString());
    EXPECT_EQ(ButtonBadge(), StoredTeam().AvatarUrl);

    Tap({"teamInfoButton", "DÜZENLE"});
    Back();
    Tap({"TeamButton"});
    EXPECT_TRUE(game->CanTap("TeamPanel/BackButton"));
    // Two letters are one short of the minimum, so this search is refused; the longer text entered
    // next finds the team.
    Search("ke");
    ExpectToBeTold("en az 3 karakter");
    Enter("searchInputField", "lime");
    Tap({"searchButton", "BİLGİ"});
    EXPECT_TRUE(Shows("Herkes gelsin"));
}

TEST_F(Membership, ATakenNameLeavesTheFormOpen) {
    // The markup is part of the name. The refusal has to quote it literally, tags included,
    // instead of rendering it.
    ada.CreateTeam("<b>Kartal</b>");
    Start();
    Tap({"TeamButton", "TAKIM KUR"});
    Enter("TeamNameInput", "<b>Kartal</b>");
    Tap({"GenerateTeamButton"});
    ExpectToBeTold("\"<b>Kartal</b>\" isimli bir takım mevcuttur.");
    EXPECT_TRUE(game->CanTap("GenerateTeamButton"));
    EXPECT_TRUE(Teams().TeamResultReady);
}

TEST_F(Membership, CardsShowOddTeamsPlainlyAndHoldBackALowScore) {
    nlohmann::json form = TestPlayer::TeamForm("<size=900>Dev", true, 25000);
    // Numbers out of range are replaced one by one by those of the default badge, 0-0-2-0-4-10,
    // while valid ones stay. Here 99, 99 and 777 become 0, 2 and 4, which gives 0-1-2-2-4-3.
    form["teamBadge"] = "99-1-99-2-777-3";
    form["teamDesc"] = "<color=red>al</color>";
    ada.Rpc("rcp_create_group", form);
    Start();
    Tap({"TeamButton"});
    EXPECT_TRUE(Shows("25.000"));
    EXPECT_TRUE(Shows("Gerekli"));
    EXPECT_FALSE(game->CanTap("joinButton"));
    EXPECT_EQ(Teams().joinTab->container->GetInChildren<TeamBadge>()->ToString(), "0-1-2-2-4-3");
    // The card's join button is held back by the score, but the card still opens, and the join
    // button inside answers with the reason.
    Tap({"<size=900>Dev"});
    EXPECT_TRUE(Shows("<color=red>al</color>"));
    Tap({"joinGroupButton"});
    ExpectToBeTold("puanınız yoktur!");
}

TEST_F(Membership, JoiningAnotherOpenTeamAsksFirstAndLeavesTheOldChat) {
    const std::string other = AddPlayer("Bora").CreateTeam("Kızıl Şahinler");
    StartAsMember();
    Tap({"TeamButton"});
    // Lower case has to find the capital Ş of the team's name.
    Search("şahin");
    // Declining the question leaves the player in the old team and the join button in place for a
    // second try.
    Tap({"joinButton", "joinGroupButton", "HAYIR"});
    EXPECT_EQ(Teams().OwnTeam().Id, team);
    Tap({"joinGroupButton", "EVET"});
    EXPECT_FALSE(Teams().IsOpen());
    EXPECT_EQ(Teams().OwnTeam().Id, other);

    // Ada speaks in the team just left. If the game still listened to that chat, the dot would
    // light up.
    ada.Say("Nereye?");
    Settle();
    EXPECT_FALSE(DotIsLit());
    Tap({"TeamButton"});
    EXPECT_TRUE(Shows("Online: 1/50"));
}

TEST_F(Membership, ARequestIsWithdrawnDeclinedAndAccepted) {
    team = ada.CreateTeam("Mavi Kartallar", false);
    Start();
    // Counts members and pending requests alike: Ada alone is 1, and the player's request makes it
    // 2.
    const auto listed = [&] { return ada.client->ListGroupUsersAsync(ada.session, team, 9).Get().size(); };
    Tap({"TeamButton", "joinButton", "joinGroupButton"});
    EXPECT_EQ(listed(), 2u);
    Tap({"İPTAL"});
    EXPECT_EQ(listed(), 1u);
    EXPECT_EQ(Teams().joinTab->container->ChildCount(), 1);

    Search("kartal");
    Tap({"joinButton", "joinGroupButton"});
    ExpectToBeTold("yeniden katılma isteği göndermek için beklemelisin");  // withdrawn within the hour
    // Moves the backend's clock past the hour instead of waiting for it.
    backend.clock.Advance(3600);
    Tap({"joinGroupButton"});
    // Kicking someone who has only asked to join declines the request. The game still offers to
    // cancel it, and after that a new request goes through without another step of the clock.
    ada.client->KickGroupUsersAsync(ada.session, team, {Online().UserId()}).Get();
    Tap({"Mavi Kartallar", "İPTAL"});  // a declined player is not told

    Tap({"joinButton", "joinGroupButton"});
    ada.Rpc("rcp_promote_user", {{"teamId", team}, {"promotedUserId", Online().UserId()}});
    ExpectToBeTold("takımına kabul edildin!");
    EXPECT_FALSE(Teams().IsOpen());
    EXPECT_EQ(Teams().state.UserClanRank, GroupState::Member);
    EXPECT_EQ(ButtonBadge(), "0-0-2-0-4-10");
}

TEST_F(Membership, NewsFromWhileAwayIsToldOnce) {
    team = ada.CreateTeam("Mavi Kartallar", false);
    Start();
    // Read while the game is online, because Ada needs the id after Quit.
    const std::string me = Online().UserId();
    RpcAsGame("rcp_join_group", {{"teamId", team}});
    Quit();
    // Accepted between Quit and the next launch, so the news can only come from what the server
    // kept.
    ada.Rpc("rcp_promote_user", {{"teamId", team}, {"promotedUserId", me}});
    LaunchOnline(60);
    ExpectToBeTold("takımına kabul edildin!");
    EXPECT_TRUE(DotIsLit());
    // Once told, the notification must be gone from the server, or the next launch would tell it
    // again.
    EXPECT_THAT(Online().Client().ListNotificationsAsync(Online().Session, 9, "").Get().Notifications,
                IsEmpty());
}

TEST_F(Membership, AFloodOfNotificationsIsDeletedInFewRequests) {
    // A server that sends the player as many notifications as asked, and logs each deletion asked of it.
    const TempFolder functions;
    // Works on a copy of the game's server functions, so the extra script never enters the assets
    // folder and the usual calls remain available.
    for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder() / "functions"))
        std::filesystem::copy_file(entry.path(), functions / entry.path().filename());
    WriteFileAtomically(functions / "flood.lua", R"(local nk = require("nakama")
nk.register_rpc(function(context, payload)
  local notices = {}
  for i = 1, nk.json_decode(payload).count do
    notices[i] = {user_id = context.user_id, subject = "?", content = {n = i}, code = 1, persistent = true}
  end
  nk.notifications_send(notices)
  return ""
end, "flood")
nk.register_req_after(function() nk.logger_info("deletion asked") end, "DeleteNotifications")
)");
    // The folder has to be set before the restart that loads it, and the game started afterwards,
    // so that it connects to the server that knows the new call.
    backend.options.functionsFolder = functions.Path();
    backend.Restart();
    Start();
    RpcAsGame("flood", {{"count", 500}});
    Settle();
    // The script logs one line per deletion request, not per notification. At most 19 requests for
    // 500 notifications means more than 26 in each on average.
    EXPECT_THAT(log.Count("deletion asked"), testing::AllOf(testing::Gt(0), testing::Lt(20)));
    EXPECT_THAT(Online().Client().ListNotificationsAsync(Online().Session, 9, "").Get().Notifications,
                IsEmpty());
}

TEST_F(Membership, TheLeaderAnswersRequestsKicksAndLeaves) {
    StartAsLeader(false);
    TestPlayer &bora = AddPlayer("Bora"), &can = AddPlayer("Can");
    ada.JoinTeam(team);
    EXPECT_TRUE(Shows("Ada takımına katılmak istiyor."));
    EXPECT_TRUE(DotIsLit());
    Tap({"TeamButton", "DeclineButton"});
    // -1 stands for no tie to the team at all, neither as a member nor as someone asking.
    EXPECT_EQ(ada.StateIn(team), -1);
    // One request at a time, so each tap on the accept button can only mean the player who has
    // just asked.
    for (TestPlayer* player : {&bora, &can}) {
        player->JoinTeam(team);
        Tap({"AcceptButton"});
    }
    EXPECT_TRUE(Shows("Bora takıma katıldı."));

    // The score lifts Can above Bora in the ranking, which leaves Bora in the last row, the one
    // the kick below hits.
    can.PostScore(900, 1);
    Tap({"ÜYELER", "kickUserButton", "KickButton"});  // the last row's
    EXPECT_EQ(bora.StateIn(team), -1);
    EXPECT_TRUE(Shows("Üyeler: 2/50"));
    EXPECT_TRUE(game->CanTap("KickButton"));

    // The leader leaves with one member remaining, and the leadership has to pass to Can.
    Tap({"teamInfoButton", "RemoveGroupButtonAdmin", "YesButton"});
    EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::WelcomeScreen);
    EXPECT_FALSE(Teams().HasUserTeam());
    EXPECT_EQ(can.StateIn(team), GroupState::Leader);
}

TEST_F(Membership, AMemberTakesOverFromALeaderWhoLeaves) {
    StartAsMember();
    Tap({"TeamButton", "ÜYELER"});
    // A plain member gets no kick button. The tap that ends this test needs one, which shows that
    // the new rank has reached the member list.
    EXPECT_FALSE(game->CanTap("kickUserButton"));
    ada.LeaveTeam(team);
    ExpectToBeTold("yeni yöneticisi sensin!");
    Tap({"TeamButton"});
    EXPECT_TRUE(Shows(" yönetici oldu."));
    EXPECT_TRUE(Shows("Ada takımdan ayrıldı."));
    Tap({"ÜYELER", "kickUserButton"});
}

TEST_F(Membership, BeingKickedClosesEverything) {
    StartAsMember();
    Tap({"TeamButton", "ÜYELER", "teamInfoButton"});
    ada.client->KickGroupUsersAsync(ada.session, team, {Online().UserId()}).Get();
    ExpectToBeTold("Takımdan çıkarıldın");
    EXPECT_THAT(Teams().roomUsers, IsEmpty());
    EXPECT_EQ(ButtonBadge(), "");
    // The kick does not bar the player from this open team: joining again at once succeeds.
    Tap({"TeamButton", "joinButton", "joinGroupButton"});
    EXPECT_EQ(Teams().OwnTeam().Id, team);
}

}  // namespace

}  // namespace dizava
