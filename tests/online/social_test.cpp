#include "base/files.hpp"
#include "competition/countdown.hpp"
#include "competition/leaderboard_data_controller.hpp"
#include "gameplay/level_rules.hpp"
#include "meta/dictionary_controller.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "online/online_scenario.hpp"
#include "online/player_data_storage.hpp"

namespace dizava {
namespace {

using namespace testing;

constexpr const char* failure = "Hata oluştu! Daha sonra tekrar deneyiniz.";

class SocialLink : public OnlineScenario {
protected:
    void SignInAs(const std::string& name) {
        // The sign-in dialog has to be there before the name is typed, or the text would have no
        // field to go to.
        game->WaitForButton("SocialLoginButton");
        game->Type(name);
        TapWhenThere("SocialLoginButton");
    }

    void ConnectAs(const std::string& name) {
        TapWhenThere("ConnectButtonMainScreen");
        TapWhenThere("ConnectButtonFacebookConnectPanel");
        SignInAs(name);
    }

    void LaunchLinked(int completedLevels) {
        // With the profile signed in and the preference set before the start, the login itself
        // uses Facebook. No panel is opened, and the bonus of a link made by the player is not
        // paid.
        options.prepare = [] {
            Social().SignIn("Deniz");
            Prefs().SetInt("FacebookEnabled", 1);
        };
        LaunchOnline(completedLevels).Wait(1);
    }

    static PlayerDataStorage& Storage() { return *NakamaFacebookController::instance->playerDataStorage; }
    /// The most points that the first levels give.
    static int EarnableIn(int levels) {
        // Needs a launched game for the puzzles and the dictionary, and a number of levels within
        // the puzzle list, as first() must not reach beyond the span.
        return static_cast<int>(
            MostPointsOf(std::span(Progress().puzzleList).first(static_cast<size_t>(levels)),
                         DictionaryController::instance->tdkdictionary()));
    }
};

TEST_F(SocialLink, ASecondDeviceMigratesAndGetsTheProgressButNotTheCoins) {
    UseDevice("first");
    UseAnAccountOfAYear(120);
    LaunchOnline(1, 1000);
    const std::string account = Online().UserId();
    ConnectAs("Deniz Ak");
    AwaitReload();
    // The 1000 coins of the start and the bonus of 200.
    EXPECT_EQ(Progress().credit(), 1200);
    EXPECT_EQ(Online().UserId(), account);
    // The display name becomes the first name of the profile "Deniz Ak".
    EXPECT_EQ(Online().OwnUser().DisplayName, "Deniz");
    EXPECT_EQ(Online().ProfilePictureIndex(), socialAvatar);
    EXPECT_TRUE(NakamaFacebookController::instance->FBSprite);
    EXPECT_FALSE(game->CanTap("ConnectButtonMainScreen"));

    TapWhenThere("SettingsButtonInMainScreen");
    TapWhenThere("Çıkış Yap");
    TapWhenThere("Giriş Yap");
    SignInAs("Deniz Ak");
    AwaitReload();
    // Logging out and in again pays no second bonus.
    EXPECT_EQ(Progress().credit(), 1200);
    Play().Play(2);
    const int score = Progress().score();
    GiveCrownPoints({0, 120, 0, 0});

    UseDevice("second");
    LaunchOnline(1, 50);
    // The settings only link and never switch accounts. As the profile belongs to the first
    // device's account, the player is sent to the main screen, and the button must go on offering
    // the login.
    TapWhenThere("SettingsButtonInMainScreen");
    TapWhenThere("Giriş Yap");
    SignInAs("Deniz Ak");
    game->Wait(1);
    EXPECT_TRUE(
        game->Shows("Bu hesap başka bir oyun hesabına bağlı. O hesaba geçmek için ana ekrandan bağlan."));
    EXPECT_TRUE(game->CanTap("Giriş Yap")) << "this account is not linked";
    game->Back();
    game->Wait(1);
    TapWhenThere("SettingsButtonInMainScreen");
    game->Wait(1);
    EXPECT_TRUE(game->CanTap("Giriş Yap"));
    game->Back();
    // The same profile in another spelling. From the main screen the game offers the migration
    // instead of refusing.
    ConnectAs("deniz ak");
    TapWhenThere("MigrateButton");
    AwaitReload();
    EXPECT_TRUE(game->Shows("İlerlemeniz başarılı bir şekilde yüklenmiştir."));
    EXPECT_EQ(Online().UserId(), account);
    // One level at the start and two played on the first device.
    EXPECT_EQ(Progress().highestPuzzleIndex(), 3);
    EXPECT_EQ(Progress().score(), score);
    // The coins are this device's own 50 and the bonus, not the 1200 of the other device.
    EXPECT_EQ(Progress().credit(), 50 + NakamaFacebookController::firstLinkBonus);
    EXPECT_THAT(StoredMetadata().points, ElementsAre(0, 120, 0, 0));

    Social().LogOut();
    // Without token and profile only the device id is left to log in with. Reaching the linked
    // account shows that the migration moved the id on the server.
    std::filesystem::remove(TokenFile());
    LaunchOnline(3);
    EXPECT_EQ(Online().UserId(), account);
    EXPECT_FALSE(NakamaFacebookController::instance->IsFacebookReady);
}

TEST_F(SocialLink, AMigrationThatBreaksAtAnyStepLeavesTheDeviceItsAccount) {
    LaunchLinked(3);
    const std::string token = Social().CurrentAccessToken()->TokenString, linked = Online().UserId();

    // A short break lasts one frame, a lasting one until the migration has given up. They differ
    // in whether the steps that undo a half-finished move can still reach the server.
    for (const bool lasting : {false, true}) {
        for (int step = 1; step < 5; ++step) {
            SCOPED_TRACE(fmt::format("step {}, lasting {}", step, lasting));
            UseDevice(fmt::format("{}{}", step, lasting));
            LaunchOnline(3).Wait(1);
            const std::string own = Online().UserId(), deviceId = Prefs().GetString("nakama.deviceId");
            const int postponed = log.Count("not back with its account yet");

            // A request a frame, unless an answer overtakes the game.
            std::optional<bool> migrated;
            Online().Run(KeepResult(Online().MigrateDeviceIdAsync(token), &migrated));
            // Step 1 cuts the network at once, step 4 after three frames, so that the break falls
            // behind a different request.
            game->Wait((step - 1) * frameSeconds);
            SwitchNetwork(false);
            game->Frame();
            SwitchNetwork(!lasting);
            game->WaitUntil("the migration", [&] { return migrated.has_value(); });
            game->SetNetwork(true);
            // The device could not be given back to its account during the break, and the game has
            // noted that for later. The new start without a token has to finish the job.
            if (log.Count("not back with its account yet") > postponed) {
                std::filesystem::remove(TokenFile());
                LaunchOnline(3);
            }
            // Only two outcomes are allowed, the linked account after a success and the device's
            // own after a failure. The login with the device id, which may not create an account,
            // has to agree, or the next start would open a different one.
            EXPECT_EQ(Online().UserId(), *migrated ? linked : own);
            EXPECT_EQ(Online().Client().AuthenticateDeviceAsync(deviceId, false).Get()->UserId(),
                      Online().UserId());
        }
    }
    // Makes sure that at least one break reached the postponed return, as the branch above would
    // otherwise go untested.
    EXPECT_GT(log.Count("not back with its account yet"), 0);
}

TEST_F(SocialLink, ALoginThatTheServerRefusesIsNoSuccess) {
    LaunchLinked(3);
    ASSERT_EQ(log.Count("yeni olusturuldu"), 1);
    // The restarted server refuses new logins made with the old key, while sessions opened before
    // remain valid.
    backend.options.serverKey = "another key";
    backend.Restart();
    ASSERT_TRUE(Finish(Online().GetAccountAsync())) << "the old session should still work";
    Online().ConnectUser();
    game->Wait(1);
    EXPECT_EQ(log.Count("eror var yada facebook not init var"), 1);
    // The one success is that of the launch, so the refused attempt added none.
    EXPECT_EQ(log.Count(">> Connection Success"), 1);
}

TEST_F(SocialLink, EveryFailedAttemptReturnsToTheOffer) {
    LaunchOnline(3);
    TapWhenThere("ConnectButtonMainScreen");
    // Opens the login, lets the given answer act on it and checks that the offer can be tapped
    // again. Faults are set by the caller beforehand and cleared here, and the final wait lets a
    // shown message disappear, so that it is not taken for one of the next attempt.
    const auto attempt = [&](const std::function<void()>& answer, bool reported) {
        TapWhenThere("ConnectButtonFacebookConnectPanel");
        game->Wait(0.5);
        answer();
        game->Wait(0.7);
        EXPECT_EQ(game->Shows(failure), reported);
        EXPECT_TRUE(game->CanTap("ConnectButtonFacebookConnectPanel"));
        Social().faults = {};
        game->Wait(4);
    };
    // Cancelling is the player's own choice and is not reported as an error.
    attempt([&] { game->Back(); }, false);
    Social().faults.loginError = "blocked";
    attempt([] {}, true);
    Social().faults.loginUnavailable = true;
    attempt([] {}, true);
    SwitchNetwork(false);
    // The sign-in succeeds, but without network the link that follows it cannot.
    attempt([] { Social().SignIn("Deniz"); }, true);
    SwitchNetwork(true);
    attempt([&] { game->Back(); }, false);
    EXPECT_EQ(StoredUser().FacebookId, "");
    Social().faults.graphUnsendable = true;
    attempt([] { Social().SignIn("Deniz"); }, true);
    Online().Disconnect();
    attempt([] {}, true);

    // Still the coins of the start: no failed attempt may pay the bonus.
    EXPECT_EQ(Progress().credit(), 200);
    EXPECT_FALSE(Online().IsFacebookUsed());
    game->Back();
    EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::FacebookConnectPanel);
}

TEST_F(SocialLink, ALinkWhoseNameCannotBeHadKeepsTheOldName) {
    LaunchOnline(3).Wait(1);
    const std::string name = StoredUser().DisplayName;
    Social().faults.graphError = "rate limited";
    ConnectAs("Deniz");
    AwaitReload();
    EXPECT_EQ(StoredUser().DisplayName, name);
    // The link itself went through, so its bonus is paid (200 + 200), although neither name nor
    // picture could be fetched.
    EXPECT_EQ(Progress().credit(), 400);
    EXPECT_FALSE(NakamaFacebookController::instance->FBSprite);
}

TEST_F(SocialLink, TheCopyWithMoreLevelsWins) {
    LaunchLinked(5);
    using enum PlayerDataResponse;
    const std::string local =
        R"({"highestLevel":5,"coin":200,"score":100,"MontlyScore":0,"MontlyScoreDate":"20263"})";
    const int last = Progress().LevelCount();
    // Levels decide which copy wins, and an equal number changes nothing. The score is settled
    // separately: the device keeps the higher one, so a copy with level 6 and score 50 raises the
    // level but leaves 100. A level beyond the last is brought down to the last. A plain upload
    // never takes over the server's copy, it only replaces one that is behind.
    const struct {
        std::string copy;
        PlayerDataResponse upload, merge;
        int level, score;
    } cases[] = {
        {PlayerData{4, 9, 900}.ToJson(), UpdatedWithLocalData, UpdatedWithLocalData, 5, 100},
        {PlayerData{5, 9, 900}.ToJson(), None, None, 5, 100},
        {PlayerData{30, 9, 900}.ToJson(), None, UpdatedWithServerData, 30, 900},
        {PlayerData{6, 9, 50}.ToJson(), None, UpdatedWithServerData, 6, 100},
        {PlayerData{last + 50, 9, 50}.ToJson(), None, UpdatedWithServerData, last, 100},
        // No more than the copy's levels give: six levels give less than the device has, thirty more.
        {PlayerData{6, 2147483647, 2147483647}.ToJson(), None, UpdatedWithServerData, 6, 100},
        {PlayerData{30, 9, 2147483000}.ToJson(), None, UpdatedWithServerData, 30, EarnableIn(30)},
        {PlayerData{last + 50, 9, 2147483647}.ToJson(), None, UpdatedWithServerData, last, EarnableIn(last)},
        {R"({"highestLevel":"many"})", Error, Error, 5, 100},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.copy);
        Progress().setHighestPuzzleIndex(5);
        Progress().setScore(100);
        ASSERT_TRUE(Finish(Storage().StoreDataAsync("player_data", expected.copy)));
        EXPECT_EQ(Finish(Storage().UpdatePlayerData()), expected.upload);
        // Stored anew because the upload before may have replaced the copy, and the merge has to
        // start from the same state.
        ASSERT_TRUE(Finish(Storage().StoreDataAsync("player_data", expected.copy)));
        EXPECT_EQ(Finish(Storage().UpdatePlayerDataForFirstTimeLinkedFacebook()), expected.merge);
        EXPECT_EQ(Progress().highestPuzzleIndex(), expected.level);
        EXPECT_EQ(Progress().score(), expected.score);
        EXPECT_EQ(Progress().credit(), 200);
        const auto stored = Finish(Storage().LoadDataJsonAsync(Online().UserId(), "player_data"));
        // Compared as parsed JSON, so the order of the keys does not matter. Only a device that is
        // ahead overwrites the copy. Even an unreadable one is left as it is.
        EXPECT_EQ(nlohmann::json::parse(*stored),
                  nlohmann::json::parse(expected.merge == UpdatedWithLocalData ? local : expected.copy));
    }
    // The monthly score counts only if the copy comes from the current month, which is "20263"
    // here. From "20262" the 70 points are dropped.
    for (const auto& [month, taken] : {std::pair{"20262", 0}, {"20263", 70}}) {
        Progress().setHighestPuzzleIndex(5);
        ASSERT_TRUE(Finish(Storage().StoreDataAsync(PlayerData{30, 9, 50, 70, month})));
        Finish(Storage().UpdatePlayerDataForFirstTimeLinkedFacebook());
        EXPECT_EQ(LeaderboardDataController::instance->MontlyScore, taken) << month;
    }
    SwitchNetwork(false);
    EXPECT_EQ(Finish(Storage().UpdatePlayerData()), Error);
    // The network is still off, so None instead of Error shows that the preference is checked
    // before any request is made.
    Prefs().SetInt("FacebookEnabled", 0);
    EXPECT_EQ(Finish(Storage().UpdatePlayerData()), None);
}

TEST_F(SocialLink, ACopyTakenAtTheLinkBringsNoMoreThanItsLevelsGiveNorSendsItOn) {
    LaunchOnline(5);
    // A level ahead, with scores that no play of six levels comes near.
    ASSERT_TRUE(
        Finish(Storage().StoreDataAsync(PlayerData{6, 0, 2147483000, 2147483000, MonthText(ServerNow())})));
    ConnectAs("Deniz Ak");
    AwaitReload();
    game->WaitForText("İlerlemeniz başarılı bir şekilde yüklenmiştir.");
    EXPECT_EQ(Progress().highestPuzzleIndex(), 6);
    // The stored score is far above what six levels give, so it is cut to that amount, and the
    // monthly score likewise.
    EXPECT_EQ(Progress().score(), EarnableIn(6));
    EXPECT_EQ(LeaderboardDataController::instance->MontlyScore, EarnableIn(6));

    // The seventh level, whose first completion posts the scores and uploads the progress.
    Play().Play(1);
    game->Wait(2);
    EXPECT_EQ(Progress().highestPuzzleIndex(), 7);
    EXPECT_LE(Progress().score(), EarnableIn(7));
    const auto stored = Finish(Storage().LoadDataJsonAsync(Online().UserId(), "player_data"));
    ASSERT_TRUE(stored);
    // The upload after the level has to carry the reduced score, otherwise the excessive one would
    // come back with the next merge.
    EXPECT_EQ(PlayerData::FromJson(*stored).score, Progress().score());
    EXPECT_EQ(log.Count("leaderboard hesaplarken hata olustu"), 0) << "no score post was refused";
}

TEST_F(SocialLink, AnInvitationLogsInWithoutLinking) {
    LaunchOnline(3);
    TapWhenThere("SettingsButtonInMainScreen");
    TapWhenThere("FacebookShareButton");
    TapWhenThere("FacebookInviteButton");
    SignInAs("Deniz");
    TapWhenThere("SocialInvitationButton");
    game->Wait(0.5);
    EXPECT_THAT(*ReadFile(options.dataFolder / "invitations.jsonl"),
                HasSubstr("Eğlenceli ve Eğitici Zidada Oyunu"));
    EXPECT_THAT(*ReadFile(options.dataFolder / "analytics.jsonl"), HasSubstr("ce_facebook_share_done"));
    // Signing in for an invitation must not mark the account as linked.
    EXPECT_FALSE(Online().IsFacebookUsed());
    game->Back();
    EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::SettingsPanel);
}

TEST_F(SocialLink, TheSettingsOfferTheLinkUntilTheAccountIsLinked) {
    LaunchOnline(3, 1000);
    TapWhenThere("SettingsButtonInMainScreen");
    TapWhenThere("FacebookShareButton");
    TapWhenThere("FacebookLoginButtonOnSettingsScreen");
    // This login serves the invitation alone. The settings must therefore still offer the link and
    // no logout.
    SignInAs("Deniz");
    game->Wait(0.5);
    game->Back();
    game->Wait(1);
    EXPECT_TRUE(game->Shows("Giriş Yap")) << "the invitation's login links nothing";
    EXPECT_FALSE(game->Shows("Çıkış Yap"));

    TapWhenThere("ConnectButtonSettingsScreen");
    SignInAs("Deniz");
    AwaitReload();
    // The profile was already signed in, yet the bonus is paid here, because it belongs to the
    // link and not to the login.
    EXPECT_EQ(Progress().credit(), 1000 + NakamaFacebookController::firstLinkBonus);
    EXPECT_FALSE(Online().OwnUser().FacebookId.empty());
    EXPECT_TRUE(Online().IsFacebookUsed());
    EXPECT_FALSE(game->CanTap("ConnectButtonMainScreen"));
    TapWhenThere("SettingsButtonInMainScreen");
    TapWhenThere("Çıkış Yap");
    TapWhenThere("Giriş Yap");
    SignInAs("Deniz");
    AwaitReload();
    EXPECT_EQ(Progress().credit(), 1000 + NakamaFacebookController::firstLinkBonus) << "the bonus comes once";
}

}  // namespace
}  // namespace dizava
