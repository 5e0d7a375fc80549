/*
 * Tests the team chat in a running game whose player shares a team with Ada, a real client on the
 * same server. A test usually joins the team, opens the chat with TeamButton, lets other clients
 * write, ask or help, and compares the texts, the number of cells and the stored rewards. Waiting
 * periods are passed by moving the backend's clock, which the game shares. Errors that nobody
 * handled fail a test at its end, so some steps need no check of their own.
 */
#include "engine/text.hpp"
#include "engine/text_input.hpp"
#include "gameplay/shortcuts.hpp"
#include "support/backend/relay.hpp"
#include "teams/chat_input_controller.hpp"
#include "teams/team_chat_tab.hpp"
#include "teams/team_members_tab.hpp"
#include "teams/team_test.hpp"

namespace dizava {
namespace {

using Chat = TeamTest;

// All children of the container count, including lines such as that of a member joining, so most
// tests compare with an earlier count.
int Cells() {
    return Teams().chatTab->container->ChildCount();
}

/// The help count in the player's own row of the member list.
std::string OwnHelpCount() {
    for (const Ref<TeamMemberEntry>& row : Teams().membersTab->teamMemberEntries) {
        if (row && row->IsYou) return row->HelpText->text;
    }
    return "no row";
}

TEST_F(Chat, GoesBothWaysAlsoAfterTheServerRestarts) {
    StartAsMember();
    Prefs().DeleteKey("ChatDisclaimer");
    Tap({"TeamButton"});
    ExpectToBeTold("kişisel bilgilerinizi");
    EXPECT_TRUE(Shows("Online: 2/50"));
    ada.TakeMessages();
    // Ada's earlier messages have been dropped and the cells are counted here, so what follows
    // measures only new lines.
    const int before = Cells();

    // The field is still empty, so this tap must send nothing: the two cells expected below are
    // the player's line and Ada's answer.
    Tap({"SendChatInputButton"});
    Enter("InputField", "Günaydın, \"Işık\"!");
    game->Press(Key::Enter);
    ada.Say("Sağ ol");
    EXPECT_TRUE(Shows("Sağ ol"));
    EXPECT_EQ(Cells(), before + 2);
    EXPECT_THAT(ada.TakeMessages(), testing::Contains(testing::Field(&nakama::ChannelMessage::Content,
                                                                     R"({"mc":"Günaydın, \"Işık\"!"})")));

    // The restart cuts every connection, and the wait gives the game time to find its way back.
    // Ada's old socket is closed so that she writes over a new one.
    backend.Restart();
    game->Wait(11);
    ada.Socket().CloseAsync().Get();
    ada.Say("Döndüm");
    // Typed without tapping the field again, so the field must have kept the focus through the
    // restart.
    game->Type("Çok iyi");
    Tap({"SendChatInputButton"});
    EXPECT_TRUE(Shows("Döndüm"));
    // Two lines before the restart and two after it. A reload that showed old lines twice would
    // give more.
    EXPECT_EQ(Cells(), before + 4);
    EXPECT_TRUE(Shows("Online: 2/50"));
    ada.Socket().CloseAsync().Get();
    game->WaitUntil("Ada to go", [&] {
        Online().Socket().PingAsync();
        return game->Shows("Online: 1/50");
    });
}

TEST_F(Chat, TheDotTellsOfWhatIsUnread) {
    StartAsMember();
    EXPECT_FALSE(DotIsLit());
    ada.Say("Bir");
    Settle();
    EXPECT_TRUE(DotIsLit());
    Tap({"TeamButton"});
    // A new launch, to see that what was read stays read.
    Start();
    EXPECT_FALSE(DotIsLit());

    // This message comes while no game runs, so the dot must learn of it from the server at the
    // next start.
    Quit();
    ada.Say("İki");
    Start();
    EXPECT_TRUE(DotIsLit());
}

TEST_F(Chat, ShowsTheNewestHundredAndWhatComesWhileTheyLoad) {
    StartAsMember();
    for (int i = 0; i < 110; ++i) {
        ada.Say(fmt::format("Mesaj {}", i));
        backend.clock.Advance(1);  // as fast as anyone may write
    }
    Settle();
    game->Tap("TeamButton");
    // Single frames are run here so that Ada's lines arrive while the history is still being
    // fetched.
    for (int i = 0; i < 3; ++i) {
        game->Frame();
        ada.Say(fmt::format("Geç {}", i));
    }
    Settle();
    // The newest hundred are "Mesaj 10" to "Mesaj 109"; the three late ones make 103. A late line
    // that is lost, or shown both from the history and from the socket, would change the number.
    EXPECT_EQ(Cells(), 103);
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"Mesaj 109", "Geç 0", "Geç 2"}));
}

TEST_F(Chat, WritingFasterThanAnyoneTypesIsRefusedInTheGamesWords) {
    const std::string refusal = "Çok hızlı yazıyorsun. Biraz bekleyip yeniden dene.";
    StartAsMember();
    Tap({"TeamButton", "InputField"});
    const TextInput& field = *Teams().chatTab->ChatInputController->InputField;
    int sent = 0;
    // The refused line is counted as well. If "Hızlı 10" is refused, `sent` ends at 11, ten lines
    // have gone, and `sent - 1` names the one still in the field. The bound of 15 ends the loop if
    // no refusal comes.
    for (; sent < 15 && !game->Shows(refusal); ++sent) {
        game->Type(fmt::format("Hızlı {}", sent));
        game->Press(Key::Enter);
        // An empty field means that the line was accepted; on a refusal it stays full, so both
        // outcomes have to end the wait.
        game->WaitUntil("the line to go", [&] { return field.GetText().empty() || game->Shows(refusal); });
    }
    EXPECT_GT(sent, 10) << "ten lines go at once";
    ExpectToBeTold(refusal);
    EXPECT_EQ(field.GetText(), fmt::format("Hızlı {}", sent - 1))
        << "the refused line stays to be sent again";

    // After a pause the same line goes out without being typed again.
    game->Wait(1);
    Tap({"SendChatInputButton"});
    EXPECT_TRUE(Shows(fmt::format("Hızlı {}", sent - 1)));
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(Chat, NothingThatOthersSendBreaksACell) {
    StartAsMember();
    Tap({"TeamButton"});
    TestPlayer& troll = AddPlayer("<i>Trol");
    troll.JoinTeam(team);
    const std::string channel = troll.JoinChat(team).Id;
    EXPECT_TRUE(Shows("<i>Trol takıma katıldı."));
    troll.Say("<size=900>😀</size>");
    EXPECT_TRUE(Shows("<size=900>😀</size>"));
    // Valid JSON with the wrong types: a list where the text belongs and a number as the help
    // marker. A notice must take the place of the text.
    troll.Socket().WriteChatMessageAsync(channel, R"({"mc":[1],"request_help":7})").Get();
    EXPECT_TRUE(Shows("Bu mesaj gösterilemiyor."));
    troll.Say(std::string(3000, 'W'));
    // One message is far too wide and this one far too tall; the size checks at the end cover
    // both.
    std::string tall;
    for (int i = 0; i < 500; ++i) tall += "a\n";
    troll.Say(tall);
    Settle();

    // A real server could send these, though ours does not.
    TeamChatTab& chat = *Teams().chatTab;
    // The content is neither valid UTF-8 nor JSON and the time cannot be read, yet the cell must
    // still show the sender.
    chat.AppendChatMessage(
        {.SenderId = "gone", .Username = "silinmiş", .Content = "\xFF{", .CreateTime = "?"}, true);
    chat.AppendChatHelp({.UserId = "gone", .HelpStatus = 2}, true);
    EXPECT_TRUE(Shows("silinmiş"));
    EXPECT_TRUE(Shows("Oyuncu yardım istiyor."));
    for (const Node* cell : chat.container->Children()) {
        // Each cell must stay lower than the screen, and its parts no wider than the cell.
        EXPECT_LT(cell->Size().y, ScreenSize().y);
        for (const Node* part : cell->Children()) EXPECT_LE(part->Size().x, cell->Size().x);
    }
    // Odd states for a card that is already there. Nothing is compared afterwards; an unhandled
    // error would fail the test as it ends.
    for (const int status : {99, -7, 0}) chat.UpdateChatHelp({.UserId = "gone", .HelpStatus = status});
    Settle();
}

TEST_F(Chat, FiveHelpsEarnTheAskerOneHint) {
    StartAsMember();
    // Ada and four more make the five different helpers that a request needs.
    std::vector<TestPlayer*> helpers{&ada};
    for (const char* name : {"Bora", "Can", "Defne", "Ece"})
        helpers.emplace_back(&AddPlayer(name))->JoinTeam(team);
    const int hints = Prefs().GetInt("FreeRandomHintCount");
    Tap({"TeamButton", "ChatAskHelpButton"});
    EXPECT_TRUE(Shows("1 dk. 5"));
    EXPECT_FALSE(Shows("size="));  // the small line's tag is read, not shown
    EXPECT_FALSE(game->CanTap("ChatAskHelpButton"));

    // The request reaches Ada as a notification, whose "message" holds the record that the helpers
    // answer.
    const auto record = nlohmann::json::parse(ada.TakeNotifications().back().Content).at("message");
    for (int given = 0; given < 5; ++given) {
        // Checked before each help, so the card goes from 0/5 to 4/5 and cannot be collected until
        // the fifth is given.
        EXPECT_TRUE(Shows(fmt::format("Yapılan yardım:{}/5", given)));
        EXPECT_FALSE(game->CanTap("TOPLA"));
        Help(*helpers[given], record);
    }
    EXPECT_TRUE(Shows("kazandı."));
    // Collecting without a network must neither pay nor leave the Back key blocked, and the button
    // must still work once the network is back.
    game->SetNetwork(false);
    Tap({"TOPLA"});
    EXPECT_EQ(Prefs().GetInt("FreeRandomHintCount"), hints);
    EXPECT_FALSE(ScreenManager().backButtonDisabled);
    game->SetNetwork(true);
    Tap({"TOPLA"});
    EXPECT_FALSE(game->CanTap("HelpButton"));
    // Going to the members and back shows the chat anew; the collected card must not return with
    // it.
    Tap({"ÜYELER", "SOHBET"});
    EXPECT_FALSE(Shows("Yapılan yardım"));
    EXPECT_EQ(Prefs().GetInt("FreeRandomHintCount"), hints + 1);

    // The time between two requests is not yet over after these 100 seconds. The rest runs off in
    // the game, where the button has to come back by itself.
    backend.clock.Advance(100);
    Settle();
    EXPECT_FALSE(game->CanTap("ChatAskHelpButton"));
    game->WaitForButton("ChatAskHelpButton", 15);
    game->Wait(1);
    Tap({"ChatAskHelpButton"});
    EXPECT_TRUE(Shows("Yapılan yardım:0/5"));
}

TEST_F(Chat, AHelpEarnsOneCoinOnce) {
    StartAsMember();
    const int coins = Progress().credit();
    AskForHelp(ada);
    Settle();
    EXPECT_TRUE(DotIsLit());
    Tap({"TeamButton", "YARDIM ET"});
    EXPECT_TRUE(Shows("TEŞEKKÜRLER"));
    // The thanks stay for a moment before the card goes.
    game->Wait(2);
    EXPECT_FALSE(Shows("Yapılan yardım"));
    Tap({"ÜYELER"});
    EXPECT_EQ(OwnHelpCount(), "1 <sprite index=7>") << "the member list counts the help at once";
    // Returning to the chat must not bring back a card that this player has already helped.
    Tap({"SOHBET"});
    EXPECT_FALSE(Shows("Yapılan yardım"));
    EXPECT_EQ(Progress().credit(), coins + 1);

    // The coin is due also when the card has gone before the answer comes.
    backend.clock.Advance(121);
    AskForHelp(ada);
    Settle();
    game->Tap("YARDIM ET");
    // The chat is switched right after the tap, with no wait between, so the answer finds no card
    // to update.
    Teams().OnClickChatAndJoinButton();
    game->Wait(3);
    EXPECT_EQ(Progress().credit(), coins + 2);
    Back();
    EXPECT_TRUE(game->CanTap("ShopButton"));
}

TEST_F(Chat, ACollectOrHelpWhoseAnswerIsLostPaysOnceAndIsNoFailure) {
    Relay relay(backend.players.address.port);
    // Set before the launch, which reads the options. Only the game goes through the relay; the
    // other players talk to the server directly.
    options.settings.Set("backend_port=" + std::to_string(relay.Port()));
    StartAsMember();
    std::vector<TestPlayer*> helpers{&ada};
    for (const char* name : {"Bora", "Can", "Defne", "Ece"})
        helpers.emplace_back(&AddPlayer(name))->JoinTeam(team);
    const int hints = Prefs().GetInt("FreeRandomHintCount"), coins = Progress().credit();
    Tap({"TeamButton", "ChatAskHelpButton"});
    const auto record = nlohmann::json::parse(ada.TakeNotifications().back().Content).at("message");
    for (TestPlayer* helper : helpers) Help(*helper, record);

    // The server carries the call out but its answer never arrives, so the game cannot tell
    // whether it was paid. It has to end with the reward given exactly once.
    relay.LoseAnswerTo("POST /v2/rpc/rpc_help_collect");
    Tap({"TOPLA"});
    EXPECT_EQ(relay.lostAnswers, 1);
    EXPECT_TRUE(Shows("TAMAMLANDI"));
    EXPECT_EQ(Prefs().GetInt("FreeRandomHintCount"), hints + 1);

    backend.clock.Advance(121);
    AskForHelp(ada);
    Settle();
    relay.LoseAnswerTo("POST /v2/rpc/rpc_help_other_user");
    Tap({"YARDIM ET"});
    EXPECT_EQ(relay.lostAnswers, 2);
    EXPECT_TRUE(Shows("TEŞEKKÜRLER"));
    game->Wait(2);
    EXPECT_EQ(Progress().credit(), coins + 1);
    // The server's own record must hold one help, however often the game had to ask.
    const auto stored = ada.client->ReadStorageObjectsAsync(ada.session, {{"team_help", team, ada.id}}).Get();
    EXPECT_EQ(nlohmann::json::parse(stored.at(0).Value).at("help_status"), 1);
    // The relay is local to this test, so the game has to quit before it goes; TearDown would be
    // too late.
    Quit();
}

TEST_F(Chat, AnotherMembersCardGoesWhenItIsReplacedOrTheMemberLeaves) {
    StartAsMember();
    TestPlayer& bora = AddPlayer("Bora");
    bora.JoinTeam(team);
    Tap({"TeamButton"});
    const int before = Cells();
    for (int request = 0; request < 2; ++request) {
        backend.clock.Advance(121);
        AskForHelp(bora);
        EXPECT_TRUE(Shows("Bora yardım istiyor."));
        // The count is the same in both rounds: the second request's card takes the place of the
        // first.
        EXPECT_EQ(Cells(), before + 1);
    }
    bora.LeaveTeam(team);
    EXPECT_FALSE(Shows("Bora yardım istiyor."));
}

TEST_F(Chat, CountsNoOneOnlineWhileTheSocketIsLostAndEveryoneOnceItIsBack) {
    StartAsMember();
    Tap({"TeamButton"});
    EXPECT_TRUE(Shows("Online: 2/50"));
    game->SetNetwork(false);
    game->WaitUntil("the count to go", [&] { return game->Shows("Online: 0/50"); });
    // Bora joins while the game is cut off and cannot be told of it. Reaching 3 therefore takes a
    // fresh count after the reconnection, not the old number restored.
    TestPlayer& bora = AddPlayer("Bora");
    bora.JoinTeam(team);
    bora.JoinChat(team);
    game->SetNetwork(true);
    game->WaitUntil("the count to come back", [&] { return game->Shows("Online: 3/50"); });
    bora.Socket().CloseAsync().Get();
    game->WaitUntil("Bora to go", [&] {
        Online().Socket().PingAsync();
        return game->Shows("Online: 2/50");
    });
}

TEST_F(Chat, AMessagesAgeGoesOnWhileTheChatShows) {
    StartAsMember();
    ada.Say("Merhaba");
    Tap({"TeamButton"});
    EXPECT_TRUE(Shows("0 dakika önce"));
    // 125 seconds are two full minutes and a little more. The chat stays open, so the cell must
    // renew its age by itself.
    game->Wait(125);
    EXPECT_TRUE(Shows("2 dakika önce"));
    EXPECT_FALSE(Shows("0 dakika önce"));
}

}  // namespace

}  // namespace dizava
