/*
 * Builds the round profile button, the profile page with its two tabs, and the dialog for changing
 * name and picture. Each builder creates a controller, adds the nodes and stores them in the
 * controller's fields. The page is split between two controllers: PortraitUIController has the
 * tabs and the crowns panel, PortraitPanelController the stage with the portraits. Both panels
 * fill the same room below the tabs. For crowns, the page supplies an empty panel and no content.
 */
#include <fmt/core.h>

#include "meta/ui_effects.hpp"
#include "online/avatars.hpp"
#include "online/player_metadata.hpp"
#include "online/portrait_controllers.hpp"
#include "online/profile_button_controller.hpp"
#include "online/profile_edit_controller.hpp"
#include "scenes/frames.hpp"
#include "scenes/online_widgets.hpp"

namespace dizava {
namespace {

// The header, the tabs and the room below them are placed from these three, so a change here moves
// the parts beneath along with it.
constexpr float headerHeight = 190, tabHeight = 96, gap = 24;

void BuildProfileButton(const MainScene& scene) {
    auto& profile = AddSideButton<ProfileButtonController>(scene, "ProfileButtonController", slots::profile,
                                                           "Icons/user", "ProfileButton");
    Node& button = *profile.Button;
    // The icon must be found before it gets its new name on the next line; after that, a search
    // for "Icon" no longer finds it.
    profile.DefaultProfilePanel = button.Require("Icon");
    profile.DefaultProfilePanel->name = "DefaultProfilePanel";
    // Added after the icon and as large as the button, so it covers the icon when it is shown. The
    // picture inside is 6 smaller on each side, which leaves a cream ring.
    profile.CusttomProfilePanel =
        AddBox(button, "CusttomProfilePanel", Fill(), theme::cream, Box::round).node;
    profile.CustomProfileImage =
        AvatarImage(*profile.CusttomProfilePanel, "CustomProfileImage", Fill(Margins::All(6)));
    // Added last, so that it sits on top of either picture. It has no sprite yet, as the crown is
    // for the controller to choose.
    profile.CrownProfileImage = AddImage(button, "CrownProfileImage", At(anchor::top, {40, 0}, {78, 78}), {});
    profile.CrownProfileImage->node.rotation.z = -30;
}

void BuildHeader(Node& body) {
    auto& header = body.AddChild("ProfileImageSetter", FromTop(0, headerHeight)).Add<ProfileImageSetter>();
    // The whole card is a single button; the ring, the hint and the pencil on it are there to be
    // looked at and take no handlers of their own.
    Node& card = Card(header.node, "ProfileEditButton", Fill(), theme::paleGold).node;
    card.Add<Button>();
    Node& ring = AddBox(card, "Ring", At(anchor::left, {104, 0}, {160, 160}), colors::white, Box::round).node;
    header.CustomProfileImage = AvatarImage(ring, "CustomProfileImage", Fill(Margins::All(7)));
    // The left margin clears the ring, which ends at 104 + 80 = 184, and the right one the pencil,
    // which reaches 82 + 48 = 130 inwards. In a header of 190 the name takes 28 to 106 from the
    // top and the hint 106 to 156, so a change of headerHeight squeezes both.
    header.DisplayNameText = AddText(card, "DisplayNameText", Fill({212, 150, 28, 84}), "",
                                     {.size = theme::titleSize, .align = anchor::left});
    AddText(card, "Hint", Fill({212, 150, 106, 34}), "Adını ve resmini değiştir",
            {.size = theme::smallSize, .color = theme::muted, .align = anchor::left});
    Box& disc = AddBox(card, "Pencil", At(anchor::right, {-82, 2}, {96, 96}), theme::blue, Box::round);
    disc.edge = 7;
    AddImage(disc.node, "Icon", Centered({54, 54}), "Icons/pencil-simple");
}

Button& Tab(Node& bar, std::string name, float from, Markup label) {
    // The anchors span half the bar, from `from` to `from` + 0.5, so the tabs follow its width.
    // The -16 takes 8 off each side, which leaves 16 between two neighbours.
    const Placement half{.anchorMin = {from, 0}, .anchorMax = {from + 0.5f, 1}, .sizeDelta = {-16, 0}};
    Box& tab = AddBox(bar, std::move(name), half, theme::slate, Box::round);
    tab.edge = 6;
    AddText(tab.node, "Label", Fill(), std::move(label), LightText(theme::bodySize));
    return tab.node.Add<Button>();
}

void BuildPortraits(const MainScene& scene, Node& body, const Placement& place) {
    auto& portraits = scene.AddController<PortraitPanelController>("PortraitPanelController");
    Box& stage = AddBox(body, "PortraitPanel", place, theme::purple, 40);
    stage.gradient = Color::Grey(0.5f);
    portraits.PortraitPanel = stage.node;
    Sparkles(stage.node, "Sparkles", Fill(Margins::All(80)), 6);

    Node& middle = stage.node.AddChild("Carousel", At(anchor::center, {0, 110}, {620, 620}));
    // A node without a look of its own, which groups the rays and the ground so that the
    // controller can treat them as one background.
    portraits.BackgroundImage = middle.AddChild("BackgroundImage");
    AddImage(*portraits.BackgroundImage, "Rays", Centered({900, 900}), "Sprites/rays",
             colors::white.WithAlpha(0.3f))
        .node.Add<RotateScript>()
        .Duration = 30;
    AddImage(*portraits.BackgroundImage, "Ground", Fill(), "Silhouettes/ground");
    // Added after the background to stand in front of it, and without a picture until one of the
    // silhouettes below is put in.
    portraits.silhouetteImage = AddImage(middle, "silhouetteImage", Fill(), {});
    // Loads "Silhouettes/0" to "Silhouettes/5", so a sprite's index in the list is also the number
    // in its name.
    for (int i = 0; i < 6; ++i) portraits.silhouettes.emplace_back(fmt::format("Silhouettes/{}", i));

    Node& text = stage.node.AddChild("comingsoonText", At(anchor::center, {0, -350}, {740, 200}));
    AddText(text, "Title", FromTop(0, 110), "ÇOK YAKINDA", LightText(88)).color = theme::paleGold;
    AddText(text, "Text", FromBottom(20, 60), "Yeni portreler yolda!", LightText(theme::bodySize));
    portraits.comingsoonText = text;
}

void BuildProfilePage(const MainScene& scene) {
    auto& profile = scene.AddController<PortraitUIController>("PortraitUIController");
    const PageParts page = Page(scene.panels, "CrownAndPortraitPanel", "PROFİLİM");
    profile.CrownAndPortraitPanel = page.panel;
    page.back.onClick.Add(profile, &PortraitUIController::CloseCrownAndPortraitPanel);
    BuildHeader(page.body);

    // The tabs start 190 + 24 = 214 below the top of the body and end at 310.
    Node& tabs = page.body.AddChild("Tabs", FromTop(headerHeight + gap, tabHeight, -8));
    profile.CrownsButton = Tab(tabs, "CrownsButton", 0, "TAÇLAR");
    profile.PortraitsButton = Tab(tabs, "PortraitsButton", 0.5f, "PORTRELER");
    // Despite their names, both fields are given theme colours here and not pictures. The tabs are
    // built in slate, so neither is marked as chosen yet.
    profile.RedButtonSprite = theme::red;
    profile.BlackButtonSprite = theme::ink;

    // The top margin comes to 190 + 96 + 48 + 6 = 340, which is 30 below the tabs. Both panels get
    // this room and would cover each other, so one of them has to be hidden at a time.
    const Placement room = Fill({.top = headerHeight + tabHeight + 2 * gap + 6});
    profile.CrownsPanel = page.body.AddChild("CrownsPanel", room);
    BuildPortraits(scene, page.body, room);
}

// Builds one choice of picture. The social avatar gets a name of its own, and the others carry
// their index, as in "Avatar3".
void AddAvatarCell(Node& grid, int index) {
    auto& cell = grid.AddChild(index == socialAvatar ? "AvatarSocial" : fmt::format("Avatar{}", index))
                     .Add<ProfileButton>();
    cell.ProfileImage = AvatarImage(cell.node, "ProfileImage", Fill(Margins::All(12)));
    Box& frame = AddBox(cell.node, "ProfileFrame", Fill(), theme::green, Box::round);
    frame.stroke = 9;
    Node& tick =
        AddBox(frame.node, "Tick", At(anchor::bottomRight, {-24, 24}, {52, 52}), theme::green, Box::round)
            .node;
    AddImage(tick, "Icon", Centered({32, 32}), "Icons/check");
    // The tick is a child of the frame, so showing or hiding this one node marks or unmarks the
    // whole cell.
    cell.ProfileFrame = frame.node;
    cell.node.Add<Button>().onClick.Add(cell, &ProfileButton::OnClickProfileButton);
}

void BuildEditor(const MainScene& scene) {
    auto& editor = scene.AddController<ProfileEditController>("ProfileEditController");
    const DialogParts dialog = Dialog(scene.panels, "ProfileEditPanel",
                                      {.title = "PROFİLİ DÜZENLE", .height = 1500, .color = theme::blue});
    editor.ProfileEditPanel = dialog.panel;
    editor.CloseButton = dialog.close;
    dialog.close->onClick.Add(editor, &ProfileEditController::CloseProfileEditPanel);

    const TextStyle label{.color = theme::muted, .align = anchor::left};
    AddText(dialog.body, "ProfileDisplayNameLabelText", FromTop(-10, 56, 12), "Takma adın (rumuz)", label);
    editor.ProfileDisplayNameInputField =
        TextField(dialog.body, "ProfileDisplayNameInputField", FromTop(54, 110), "Adını yaz");
    // The controller gets the node and not the text, as the words are fixed. The line has its own
    // space, from 170 to 218, between the field that ends at 164 and the label at 222, so nothing
    // moves when it appears.
    editor.ProfileDisplayNameWarningText =
        AddText(dialog.body, "ProfileDisplayNameWarningText", FromTop(170, 48),
                "Adın en az 3 karakter olmalı.", {.size = theme::smallSize, .color = theme::red})
            .node;

    AddText(dialog.body, "AvatarLabel", FromTop(222, 56, 12), "Resmin (avatar)", label);
    Node& grid = Card(dialog.body, "ProfilePictureContainer", FromTop(286, 816)).node;
    // Five columns take 5 * 152 + 4 * 8 = 792 across, and five rows 5 * 152 + 4 * 6 = 784 of the
    // card's 816. A sixth row would run out of the card towards the save button.
    GridLayout& layout = grid.Add<GridLayout>();
    layout.cellSize = {152, 152};
    layout.spacing = {8, 6};
    layout.columnCount = 5;
    // Starts at socialAvatar, so the picture from the social network is the first cell and the
    // rest follow in the order of their indices.
    for (int index = socialAvatar; index < avatarCount; ++index) AddAvatarCell(grid, index);
    editor.ProfilePictureContainer = grid;

    editor.ProfileUpdateButton =
        TextButton(dialog.body, "ProfileUpdateButton", FromBottom(0, 130, 170), "KAYDET");
    editor.ProfileUpdateButton->onClick.Add(editor, &ProfileEditController::UpdateProfile);
}

}  // namespace

void BuildProfileScreens(const MainScene& scene) {
    BuildProfileButton(scene);
    BuildProfilePage(scene);
    BuildEditor(scene);
}

}  // namespace dizava
