/*
 * Builds the screens for linking a social account and for inviting friends, and binds them to the
 * controllers it adds to the scene. The connect dialog has two pages in one body, an offer and a
 * conflict page, of which the offer shows first. The same controllers also get a button on the
 * welcome screen and a row in the settings column. Both the screen manager and the settings must
 * therefore be built before BuildSocialScreens runs.
 */
#include <fmt/core.h>

#include "gameplay/shortcuts.hpp"
#include "meta/settings_controller.hpp"
#include "meta/ui_effects.hpp"
#include "online/avatars.hpp"
#include "online/facebook_controller.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "online/player_data_storage.hpp"
#include "scenes/frames.hpp"
#include "scenes/online_widgets.hpp"

namespace dizava {
namespace {

using Connect = NakamaFacebookController;

/// A blue ground with turning rays, for a page's picture.
Node& Stage(Node& page) {
    Box& stage = AddBox(page, "Stage", FromTop(0, 330), Color::Hex(0xBFE0FF), 40);
    stage.gradient = Color::Hex(0xC8D2FF);
    // The rays are 760 across and the stage is 330 high, so they need clipping. They get a window
    // of their own for it, which leaves pictures added to the stage itself uncut.
    Node& window = stage.node.AddChild("Window");
    window.clipsChildren = true;
    AddImage(window, "Rays", Centered({760, 760}), "Sprites/rays", colors::white.WithAlpha(0.8f))
        .node.Add<RotateScript>()
        .Duration = 40;
    return stage.node;
}

// The picture lies 7 units inside a white disc, which shows as its rim: a size of 120 leaves 106
// for the picture. The disc is returned so that more can be fixed to the portrait, as the conflict
// page does with a crown.
Node& Portrait(Node& stage, Vec2 position, float size, Sprite picture) {
    Node& ring =
        AddBox(stage, "Portrait", At(anchor::center, position, {size, size}), colors::white, Box::round).node;
    AvatarImage(ring, "Picture", Fill(Margins::All(7))).sprite = std::move(picture);
    return ring;
}

// Two mirrored pairs, the outer one smaller and lower. The inner pair leaves the middle open from
// -125 to 125 for the picture that the caller adds.
void Friends(Node& stage) {
    Portrait(stage, {-310, -50}, 120, AvatarSprite(3));
    Portrait(stage, {310, -50}, 120, AvatarSprite(14));
    Portrait(stage, {-200, 40}, 150, AvatarSprite(7));
    Portrait(stage, {200, 40}, 150, AvatarSprite(10));
}

void Benefit(Node& page, int row, Sprite icon, Color color, Markup text) {
    // Rows count from 0 and start below the stage, which ends at 330. Rows 0, 1 and 2 begin at
    // 360, 492 and 624; with a height of 112 that leaves gaps of 20.
    Node& card = Card(page, "Benefit", FromTop(360 + static_cast<float>(row) * 132, 112)).node;
    Node& disc = AddBox(card, "Disc", At(anchor::left, {66, 0}, {80, 80}), color, Box::round).node;
    AddImage(disc, "Icon", Centered({48, 48}), std::move(icon));
    AddText(card, "Text", Fill({130, 20, 0, 0}), std::move(text), {.align = anchor::left});
}

void BuildOfferPage(Node& body, Connect& connect) {
    Node& page = body.AddChild("FacebookConnectInnerPanel");
    Node& stage = Stage(page);
    Friends(stage);
    AddImage(stage, "Coins", Centered({270, 270}), "Sprites/coin_pack_3");
    Sparkles(stage, "Sparkles", Centered({300, 240}), 5);
    Benefit(page, 0, "Icons/shield-check", theme::green, "İlerlemen güvende kalsın");
    Benefit(page, 1, "Icons/users-three", theme::blue, "Arkadaşlarınla yarış");
    // Takes the amount from the same constant as the pill on the welcome button, so the two cannot
    // differ.
    Benefit(page, 2, "Icons/gift", theme::red,
            Markup(fmt::format("İlk bağlantıda <sprite=5> {} hediye", Connect::firstLinkBonus)));

    connect.FacebookConnectInnerPanel = page;
    connect.ConnectButtonFacebookConnectPanel =
        TextButton(page, "ConnectButtonFacebookConnectPanel", FromBottom(0, 140, 130), "BAĞLAN",
                   {.icon = "Icons/user-plus"});
    connect.ConnectButtonFacebookConnectPanel->onClick.Add(connect,
                                                           &Connect::OnFacebookConnectFBConnectPanel);
}

void BuildConflictPage(Node& body, Connect& connect) {
    Node& page = body.AddChild("FacebookConnectConflictPanel");
    Node& stage = Stage(page);
    // Reads from left to right: the avatar of the present game, an arrow, and the saved game with
    // its crown.
    Portrait(stage, {-220, 0}, 190, LoadingAvatar());
    AddImage(stage, "Arrow", Centered({110, 110}), "Icons/arrow-right", theme::blue);
    Node& saved = Portrait(stage, {220, -14}, 210, AvatarSprite(7));
    AddImage(saved, "Crown", At(anchor::top, {0, 14}, {110, 110}), "Crowns/0/4");

    AddText(page, "Heading", FromTop(360, 80), "Kayıtlı bir oyunun var!", {.size = theme::titleSize});
    AddText(
        page, "Text", FromTop(446, 300, 16),
        "Bu sosyal hesap başka bir oyun hesabına bağlı. O hesaba geçersen adın, takımın ve sıralaman oradan "
        "gelir. Hangisi daha ilerideyse o seviyeden devam edersin; oradaki altınlar taşınmaz.",
        {.size = 38, .color = theme::muted, .wrap = true});

    connect.FacebookConnectConflictPanel = page;
    connect.MigrateButton = TextButton(page, "MigrateButton", FromBottom(0, 140, 130), "O HESABA GEÇ");
    connect.MigrateButton->onClick.Add(connect, &Connect::MigrateAccount);
    // Shares the body with the offer page, so it stays off until the conflict is to be shown.
    page.SetActive(false);
}

void BuildConnectPanel(const MainScene& scene, Connect& connect) {
    const DialogParts dialog = Dialog(scene.panels, "FacebookConnectPanel",
                                      {.title = "HESABINI BAĞLA", .height = 1150, .color = theme::blue});
    connect.FacebookConnectPanel = dialog.panel;
    dialog.close->onClick.Add(connect, &Connect::CloseFacebookPanel);
    // Both pages go into the same body, one over the other, and the controller keeps a reference
    // to each for switching between them.
    BuildOfferPage(dialog.body, connect);
    BuildConflictPage(dialog.body, connect);
}

// Needs no scene, because the button is added to the welcome screen of the screen manager.
void BuildWelcomeButton(Connect& connect) {
    // Gives the anchor and the position, while the size comes from sideButtonSize. As anchorMin is
    // passed on as the whole anchor, the slot must be anchored to a single point.
    constexpr Placement slot = slots::socialConnect;
    Button& button = IconButton(*ScreenManager().WellcomeScreenUI, "ConnectButtonMainScreen", slot.anchorMin,
                                slot.anchoredPosition, "Icons/user-plus", slots::sideButtonSize);
    Pill(button.node, "Bonus", At(anchor::bottom, {0, -8}, {150, 50}),
         Markup(fmt::format("<sprite=5> {}", Connect::firstLinkBonus)), theme::cream, theme::ink);
    button.onClick.Add(connect, &Connect::OpenFacebookPanel);
    connect.ConnectButtonMainScreen = button;
    // Must follow the assignment above, as the controller has no button to work on before it.
    connect.InitFBConnectButtonInMainScreen();
}

void BuildInvitePanel(const MainScene& scene, FacebookController& invite) {
    const DialogParts dialog = Dialog(scene.panels, "FacebookInvitePanel",
                                      {.title = "DAVET ET", .height = 1040, .color = theme::blue});
    invite.FacebookInvitePanel = dialog.panel;
    dialog.close->onClick.Add(invite, &FacebookController::CloseFacebookPanel);
    Node& stage = Stage(dialog.body);
    Friends(stage);
    // An empty position means the centre, in the gap that Friends leaves.
    Portrait(stage, {}, 210, AvatarSprite(0));
    invite.InformText =
        AddText(dialog.body, "InformText", FromTop(350, 170, 30),
                "Birlikte oynamak daha keyifli! Arkadaşlarını oyuna davet et.", {.wrap = true})
            .node;

    invite.FacebookInviteButton =
        TextButton(dialog.body, "FacebookInviteButton", FromBottom(130, 140, 130), "DAVET GÖNDER");
    invite.FacebookInviteButton->onClick.Add(invite, &FacebookController::AppRequest);
    // In spite of its name this button stands in the invite dialog, below the one that sends
    // invitations: it takes the lowest 104 units, and the other starts at 130.
    invite.FacebookLoginButtonOnSettingsScreen =
        TextButton(dialog.body, "FacebookLoginButtonOnSettingsScreen", FromBottom(0, 104, 230), "Giriş Yap",
                   {.color = theme::slate});
    invite.FacebookLoginButtonOnSettingsScreen->onClick.Add(invite,
                                                            &FacebookController::LoginButtonOnSettingsScreen);
}

void BuildSettingsButtons(Node& column, Connect& connect, FacebookController& invite) {
    // As high as the other buttons in the settings column. The column gets higher by this row, and
    // FitCardToColumn lets the card follow.
    Node& row = column.AddChild("SocialButtons", FromTop(0, 120));
    // Gives a button 48.5 percent of the row's width. Starting at 0 it ends at 0.485, and starting
    // at 0.515 it ends at 1, so 3 percent stays free between the two.
    const auto half = [](float from) {
        return Placement{.anchorMin = {from, 0}, .anchorMax = {from + 0.485f, 1}};
    };
    connect.ConnectButtonSettingsScreen = TextButton(row, "ConnectButtonSettingsScreen", half(0), "Giriş Yap",
                                                     {.color = theme::blue, .icon = "Icons/user"});
    connect.ConnectButtonSettingsScreen->onClick.Add(connect, &Connect::OnConnectButtonSettingsScreenClick);

    Button& share = TextButton(row, "FacebookShareButton", half(0.515f), "Davet Et",
                               {.color = theme::blue, .icon = "Icons/user-plus"});
    share.onClick.Add(invite, &FacebookController::OpenFacebookPanel);
    invite.FacebookShareButton = share;
    // The parts are looked up by name inside the button's face, so this depends on the button
    // having been given both an icon and a label.
    invite.FacebookIconOnShareButton = share.face->Require("Icon");
    invite.FacebookTextOnShareButton = share.face->Require("Label");
}

}  // namespace

void BuildSocialScreens(const MainScene& scene) {
    auto& connect = scene.AddController<Connect>("NakamaFacebookController");
    // Set before the building starts, because BuildWelcomeButton already calls into the
    // controller.
    connect.playerDataStorage = scene.AddController<PlayerDataStorage>("PlayerDataStorage");
    auto& invite = scene.AddController<FacebookController>("FacebookController");
    BuildConnectPanel(scene, connect);
    BuildWelcomeButton(connect);
    BuildInvitePanel(scene, invite);
    // The column is the one that BuildSettings leaves in extraButtons, so that function must have
    // run.
    BuildSettingsButtons(*SettingsController::instance->extraButtons, connect, invite);
}

}  // namespace dizava
