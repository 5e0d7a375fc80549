/*
 * Builds the settings dialog and binds its sliders, switch and buttons to a SettingsController.
 * The content is one column, rows first and buttons after them, and the card takes its height from
 * that column. The column is also handed out as extraButtons, so that the social screens can add
 * their own row later. GameManager and LevelManager must exist beforehand, as the buttons that
 * open the dialog belong to them.
 */
#include "gameplay/game_manager.hpp"
#include "gameplay/level_manager.hpp"
#include "meta/settings_controller.hpp"
#include "scenes/advert_views.hpp"
#include "scenes/frames.hpp"
#include "scenes/main_scene.hpp"

namespace dizava {
namespace {

/// Keeps a dialog's card as high as the column in its body, whose buttons come and go.
class FitCardToColumn final : public Component {
public:
    // Holds the column by reference, so the column must live as long as this component.
    explicit FitCardToColumn(Node& column) : column_(column) {}

    void BeginLayout() override {
        // The column has to be laid out first, or the size read next would be that of its former
        // buttons.
        column_.UpdateLayout();
        // Adds the difference between column and body: a column of 900 in a body of 700 makes the
        // card 200 higher, and a shorter column makes it lower. The height settles because the
        // body grows with the card, which brings the difference to 0.
        node.sizeDelta.y += column_.Size().y - column_.Parent()->Size().y;
    }

private:
    Node& column_;
};

Node& LabelledRow(Node& column, Markup label, Sprite icon) {
    Node& row = Card(column, "Row", Centered({0, 136})).node;
    AddImage(row, "Icon", At(anchor::left, {66, 0}, {60, 60}), std::move(icon), theme::purple);
    AddText(row, "Label", At(anchor::left, {120, 0}, {260, 70}, anchor::left), std::move(label),
            {.size = 46, .align = anchor::left});
    return row;
}

/// Gives the picture on the slider's handle.
Image& AddVolume(Node& row, std::string name, Ref<Slider>& slider) {
    // The slider goes out through the reference, so the caller can bind its handler right after
    // this call.
    slider = AddSlider(row, std::move(name), Fill({330, 70, 10, 10}));
    Node& handle = *slider->handle;
    handle.SetSize({88, 88});
    // The icon takes the place of the dot that the handle comes with.
    handle.Require("Dot").Destroy();
    return AddImage(handle, "Icon", Centered({50, 50}), {});
}

void BuildRows(Node& column, SettingsController& settings) {
    settings.MusicOn = "Icons/music-notes";
    settings.SoundOn = "Icons/speaker-high";
    settings.MusicOff = settings.SoundOff = "Icons/speaker-slash";
    // The icon in the row stays as it is, while the one on the handle starts empty and is kept in
    // the controller, which holds the sprites for on and off.
    settings.musicHandleImage =
        AddVolume(LabelledRow(column, "Müzik", settings.MusicOn), "musicSlider", settings.musicSlider);
    settings.musicSlider->onValueChanged.Add(settings,
                                             [&settings](float) { settings.OnMusicSliderChange(); });
    settings.soundHandleImage =
        AddVolume(LabelledRow(column, "Ses", settings.SoundOn), "soundSlider", settings.soundSlider);
    settings.soundSlider->onValueChanged.Add(settings,
                                             [&settings](float) { settings.OnSoundSliderChange(); });

    settings.NotificatonImage = Switch(LabelledRow(column, "Bildirimler", "Icons/bell"), "NotificatonImage",
                                       anchor::right, {-112, 0});
    settings.NotificatonImage->onValueChanged.Add(settings,
                                                  [&settings](bool) { settings.ToggleNotificaton(); });
}

void BuildButtons(Node& column, SettingsController& settings) {
    // The width is left to the column's layout; what counts here is the height of 120.
    constexpr Placement row = Centered({0, 120});
    TextButton(column, "ShopButtonOnSettings", row, "MAĞAZA", {.icon = "Icons/storefront"})
        .onClick.Add(settings, &SettingsController::ShopButtonOnSettings);
    TextButton(column, "MailButton", row, "GÖRÜŞ VE ÖNERİLER",
               {.color = theme::purple, .icon = "Icons/envelope"})
        .onClick.Add(settings, &SettingsController::SendMail);
    TextButton(column, "FollowButton", row, "BİZİ TAKİP ET", {.color = theme::red, .icon = "Icons/heart"})
        .onClick.Add(settings, &SettingsController::OnClick_TwitterButton);
    AddPrivacyButton(column, row);
}

}  // namespace

void BuildSettings(const MainScene& scene) {
    auto& settings = scene.AddController<SettingsController>("SettingsController");
    const DialogParts dialog = Dialog(scene.panels, "SettingsPanel", {.title = "AYARLAR"});
    settings.SettingsPanel = dialog.panel;
    dialog.close->onClick.Add(settings, &SettingsController::CloseSettingsPanel);

    // Spans the width of the body and hangs from its top, so its height is its own and can be
    // compared with the body's in FitCardToColumn.
    Node& column = dialog.body.AddChild("Column", {anchor::topLeft, anchor::topRight, anchor::top});
    column.Add<VerticalLayout>().spacing = 26;
    dialog.card.Add<FitCardToColumn>(column);
    // BuildSocialScreens reads this field, so it must run after BuildSettings.
    settings.extraButtons = column;
    BuildRows(column, settings);
    BuildButtons(column, settings);

    const LevelManager& level = *LevelManager::instance;
    // The level's SettingsButton is a button while the other two are nodes, so it is turned into
    // its node to share the loop. The nodes must carry a Button, on which the handler is put.
    for (const Ref<Node>& opener : std::initializer_list<Ref<Node>>{
             GameManager::instance->SettingsButtonInMainScreen, Ref<Node>(level.SettingsButton->node),
             level.SettingsButtonOnFinish}) {
        opener->Get<Button>()->onClick.Add(settings, &SettingsController::OpenSettingsPanel);
    }
}

}  // namespace dizava
