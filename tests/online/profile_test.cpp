/*
 * Drives the profile screens through taps and typed text and compares what they show with what the
 * server has stored. The edit tests follow a name from the input field through validation and
 * saving to the account, the header button and the portrait. The remaining tests look at the
 * avatar chosen at login, at the portrait carousel and at a player row fed with odd records, which
 * needs no second account because ShowPlayer takes a user directly.
 */
#include "online/avatars.hpp"
#include "online/online_scenario.hpp"
#include "online/player_view.hpp"
#include "online/portrait_controllers.hpp"
#include "online/profile_button_controller.hpp"
#include "scenes/online_widgets.hpp"

namespace dizava {
namespace {

using namespace testing;

class Profile : public OnlineScenario {
protected:
    static Sprite OnButton() { return ProfileButtonController::instance->CustomProfileImage->sprite; }
    static Screens Screen() { return ScreenManager().ActiveScreen(); }
};

TEST_F(Profile, TheFirstEditMustBeSavedAndLaterOnesNeedNot) {
    LaunchOnline(3);
    TapWhenThere("ProfileButton");
    EXPECT_EQ(OnButton(), AvatarSprite(StoredMetadata().avatar_index));
    TapWhenThere("ProfileEditButton");
    game->Wait(1);
    EXPECT_FALSE(game->Shows("en az 3 karakter"));  // before anything was typed
    // Three characters with the space, yet the name still counts as too short, so the trailing
    // space is not counted.
    game->Type("Ay ");
    TapWhenThere("ProfileUpdateButton");
    // Back must not leave the panel while the first edit is unsaved, which the next check of the
    // active screen shows.
    game->Back();
    game->Wait(1);
    EXPECT_EQ(Screen(), Screens::ProfileEditPanel);
    EXPECT_TRUE(game->Shows("en az 3 karakter"));
    EXPECT_FALSE(game->CanTap("ProfileEditPanel/CloseButton") || game->CanTap("AvatarSocial"));

    game->Tap("Avatar7");
    // The text is added to the "Ay " typed earlier, and the field stops at fifteen characters: 3 +
    // 3 for the opening tag + 3 letters + 4 for the closing tag + 2 = 15, so "ü45" is lost.
    // Letters are counted, not their UTF-8 bytes, and the tags stay as plain text.
    game->Type("<b>ŞİĞ</b>çöü45");
    EXPECT_FALSE(game->Shows("en az 3 karakter"));
    SwitchNetwork(false);
    game->Tap("ProfileUpdateButton");
    game->WaitForText("Hata oluştu sonra tekrar deneyiniz!");
    // A save that failed still frees the way out, so a player without network is not locked into
    // the panel.
    EXPECT_TRUE(game->CanTap("ProfileEditPanel/CloseButton"));
    SwitchNetwork(true);
    TapWhenThere("ProfileUpdateButton");
    game->WaitForText("Profiliniz başarıyla güncellendi.");
    game->Wait(1);

    const std::string fifteen = "Ay <b>ŞİĞ</b>çö";
    EXPECT_EQ(StoredUser().DisplayName, fifteen);
    EXPECT_EQ(StoredMetadata().avatar_index, 7);
    EXPECT_EQ(Screen(), Screens::TournamentSeasonPanel);
    EXPECT_TRUE(game->Shows(fifteen));
    EXPECT_EQ(OnButton(), AvatarSprite(7));
    EXPECT_EQ(ProfileImageSetter::instance->CustomProfileImage->sprite, AvatarSprite(7));

    // The second edit is left without saving: one Back closes the editor, the next returns to the
    // welcome screen.
    TapWhenThere("ProfileEditButton");
    game->WaitForButton("ProfileEditPanel/CloseButton");
    game->Back();
    game->Back();
    EXPECT_EQ(Screen(), Screens::WelcomeScreen);
}

TEST_F(Profile, ANameKeepsNoHiddenCharacters) {
    LaunchOnline(3);
    TapWhenThere("ProfileButton");
    TapWhenThere("ProfileEditButton");
    game->Wait(1);
    // Five code points of which two are visible. Counting them before the hidden ones are removed
    // would let the name pass.
    game->Type("\u200B\u202E\u200BAy");
    TapWhenThere("ProfileUpdateButton");
    game->Wait(1);
    EXPECT_TRUE(game->Shows("en az 3 karakter")) << "two letters are too short, whatever hides among them";
    game->Tap("ProfileDisplayNameInputField");
    game->Type("\u2060şe\u202E");
    TapWhenThere("ProfileUpdateButton");
    game->WaitForText("Profiliniz başarıyla güncellendi.");
    EXPECT_EQ(StoredUser().DisplayName, "Ayşe");
}

TEST_F(Profile, ASocialPictureThatCannotBeHadBecomesARandomAvatar) {
    UseAnAccountOfAYear(60);
    LaunchOnline(3).Wait(1);
    // The account asks for the social picture but has no linked profile to take it from. The
    // second launch makes the game read this record at login and replace the avatar, while the
    // crown points must come through unchanged.
    RpcAsGame("UpdateMetaData2", {{"avatar_index", socialAvatar}, {"points", {0, 60, 0, 0}}});
    LaunchOnline(3).Wait(1);
    EXPECT_GE(StoredMetadata().avatar_index, 0);
    EXPECT_EQ(OnButton(), AvatarSprite(StoredMetadata().avatar_index));
    EXPECT_THAT(StoredMetadata().points, ElementsAre(0, 60, 0, 0));
}

TEST_F(Profile, ThePortraitsTurnOnlyWhileTheirTabIsOpen) {
    LaunchOnline(3);
    TapWhenThere("ProfileButton");
    TapWhenThere("PortraitsButton");
    game->Wait(7);
    // The reference is read again after the panel has closed, so the controller has to outlive the
    // visit to its tab.
    const PortraitPanelController& portraits = *PortraitPanelController::instance;
    EXPECT_EQ(portraits.index, 2);
    EXPECT_TRUE(game->Shows("ÇOK YAKINDA"));
    game->Back();
    TapWhenThere("ProfileButton");
    game->Wait(5);
    EXPECT_EQ(portraits.index, 2);
    EXPECT_FALSE(game->Shows("ÇOK YAKINDA") || game->CanTap("CrownsButton"));
}

TEST_F(Profile, AnotherPlayerIsShownWhateverTheirRecordHolds) {
    LaunchOnline(3);
    auto& view = SceneRoot().AddChild("Row").Add<PlayerView>();
    view.ProfileImage = AvatarImage(view.node, "Picture", Centered({100, 100}));
    view.nameTexts = {AddText(view.node, "Name", Centered({900, 100}), "")};
    // The name of 16 characters is shown whole, markup included, while the one of 17 is cut to its
    // first 14 and three dots. An avatar out of range, or the social one without a Facebook id,
    // falls back to 0. Points that are too few or of the wrong type are filled with zeros up to
    // four, without costing the row its avatar.
    const struct {
        std::string name, shown, metadata;
        int avatar, eastPoints;
    } cases[] = {
        {"<size=900>şğüçöı", "<size=900>şğüçöı", R"({"avatar_index":4,"points":[0,20]})", 4, 20},
        {"ÇĞİÖŞÜçğıöşü34567", "ÇĞİÖŞÜçğıöşü34...", R"({"avatar_index":5,"points":"x"})", 5, 0},
        {"Ada", "Ada", R"({"avatar_index":24})", 0, 0},
        {"No social id", "No social id", R"({"avatar_index":-1})", 0, 0},
    };
    for (const auto& expected : cases) {
        view.ShowPlayer({.DisplayName = expected.name, .Metadata = expected.metadata});
        game->Frame();
        EXPECT_THAT(game->Texts(), Contains(expected.shown));
        EXPECT_EQ(view.ProfileImage->sprite, AvatarSprite(expected.avatar)) << expected.metadata;
        EXPECT_THAT(view.playerMetadata.points, ElementsAre(0, expected.eastPoints, 0, 0));
    }

    // With metadata that does not parse, the avatar is not fixed in advance, so the picture is
    // compared with whatever index the view settled on.
    view.ShowPlayer({.Metadata = "{"});
    EXPECT_EQ(view.ProfileImage->sprite, AvatarSprite(view.playerMetadata.avatar_index));
    view.ShowPlayer({.Metadata = R"({"avatar_index":-1})", .FacebookId = "abc"});
    game->Frame();
    EXPECT_EQ(view.ProfileImage->sprite.Get()->size, (Vec2{340, 340}));

    // The picture of the row's earlier player must not arrive on the next one.
    view.DownLoadImage("abc");
    view.ShowPlayer({.Metadata = R"({"avatar_index":2})"});
    // Leaves the download started for "abc" time to finish, as a late arrival is what could
    // overwrite avatar 2.
    game->Wait(0.1);
    EXPECT_EQ(view.ProfileImage->sprite, AvatarSprite(2));
}

}  // namespace
}  // namespace dizava
