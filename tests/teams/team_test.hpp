#pragma once

#include "online/nakama_session_manager.hpp"
#include "platform/preferences.hpp"
#include "support/game/online_test.hpp"
#include "teams/team_button_controller.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {

/// The game among teams whose other players are real clients.
class TeamTest : public OnlineTest {
protected:
    explicit TeamTest(std::optional<nakama::ServerAddress> outside = std::nullopt)
        : OnlineTest(std::move(outside)) {}

    /// On the welcome screen, with the team button in place.
    void Start(int completedLevels = 60) {
        options.prepare = [] { Prefs().SetInt("ChatDisclaimer", 1); };
        LaunchOnline(completedLevels).WaitForButton("TeamButton");
        Settle();
    }

    /// The same in Ada's open team, whose chat Ada has joined.
    void StartAsMember() {
        team = ada.CreateTeam("Mavi Kartallar");
        ada.JoinChat(team);
        LaunchOnline(60);
        RpcAsGame("rcp_join_group", {{"teamId", team}});
        Start();
    }

    /// The same in a team of the player's own, of which Ada is no member.
    void StartAsLeader(bool open) {
        LaunchOnline(60);
        team = RpcAsGame("rcp_create_group", TestPlayer::TeamForm("Bizim Takım", open)).at("group_id");
        Start();
    }

    void Settle() { game->Wait(0.8); }
    void Tap(std::initializer_list<std::string> targets) {
        for (const std::string& target : targets) {
            game->WaitForButton(target, 5);
            game->Tap(target);
            Settle();
        }
    }
    void Enter(const std::string& field, const std::string& text) {
        game->Tap(field);
        game->Type(text);
    }
    void Back() {
        game->Back();
        Settle();
    }
    /// Confirms the general pop-up, which must say this.
    void ExpectToBeTold(const std::string& text) {
        Settle();
        EXPECT_TRUE(game->Shows(text)) << text;
        Tap({"OKButton"});
    }

    bool Shows(const std::string& text) {
        Settle();
        return game->Shows(text);
    }
    static bool DotIsLit() { return TeamButtonController::instance->NotiIcon->IsActive(); }
    nlohmann::json AskForHelp(TestPlayer& asker);
    void Help(TestPlayer& helper, const nlohmann::json& record) {
        helper.Rpc("rpc_help_other_user", {{"group_id", team},
                                           {"message_id", record["value"]["channel_message_id"]},
                                           {"helped_user_id", record["user_id"]}});
    }

    TestPlayer& ada = AddPlayer("Ada");
    std::string team;
};

}  // namespace dizava
