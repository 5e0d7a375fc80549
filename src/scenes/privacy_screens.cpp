/*
 * Builds the consent form of the test service, the privacy screen with its do-not-sell switch, and
 * the button for the privacy settings. Both dialogs start from PrivacyDialog and hang outside the
 * layers of the main scene, one under the persistent root and the other under the node of
 * TovraGdprManager. The consent form is steered by state: its buttons pass an answer to
 * TestConsent, and ConsentFormView opens or closes the dialog when that service's state changes.
 * The privacy screen is steered by CustomGdpr, whose fields are filled here.
 */
#include "engine/engine.hpp"
#include "gameplay/back_key_catcher.hpp"
#include "meta/dialog_motion.hpp"
#include "platform/standin/test_consent.hpp"
#include "scenes/advert_views.hpp"
#include "scenes/frames.hpp"
#include "services/privacy_texts.hpp"
#include "services/privacy_widgets.hpp"
#include "services/tovra_gdpr_manager.hpp"

namespace dizava {
namespace {

// The pieces from `first` to `last` read as one sentence around the two labels, so the spaces at
// their ends are part of the text; without them the words would run together.
constexpr PrivacyTexts turkish{
    .language = "tr",
    .header = "Hoş geldin!",
    .accept = "KABUL ET VE DEVAM ET",
    .consent = "Kişisel bilgilerimi satma, paylaşma ve hedefleme için kullanma",
    .first = "Kabul Et ve Devam Et'e dokunarak ",
    .termsLabel = "Kullanım Koşullarımızı",
    .middle = " ve ",
    .privacyLabel = "Gizlilik Politikamızı",
    .last = " okuduğunu ve kabul ettiğini onaylarsın.",
    .button = "GİZLİLİK AYARLARI",
};

/// Shows the form whenever the stand-in has it open.
class ConsentFormView final : public Component {
public:
    // Set after the component is made, because the dialog is built as a child of the component's
    // node. It must be set before the form opens.
    Ref<Node> panel;

    /// The form is opened and closed by calls in frames.
    bool UpdatesByItself() const override { return false; }
    // exchange stores the new state and gives back the old one, so the dialog is called once for
    // each change and not in every frame. As open_ starts out false, a form that is already open
    // is shown at the first update.
    void Update() override {
        const bool open = Service<TestConsent>().IsFormOpen();
        if (std::exchange(open_, open) != open) open ? OpenDialog(*panel) : CloseDialog(*panel);
    }

private:
    bool open_ = false;
};

DialogParts PrivacyDialog(Node& parent, std::string name, Markup title, float height) {
    DialogParts dialog =
        Dialog(parent, std::move(name),
               {.title = std::move(title), .height = height, .color = theme::blue, .closeButton = ""});
    // AddCustomPrivacyScreen fetches this component again to attach its handler, so it has to be
    // on the panel itself.
    dialog.panel.Add<BackKeyCatcher>();
    AddImage(dialog.body, "Shield", At(anchor::top, {0, -70}, {150, 150}), "Icons/shield-check", theme::blue);
    return dialog;
}

// Builds the switch from a track and a handle. Toggle holds the state and its two marks, while
// CustomGdprSwitchToggle gets the parts and colours for the look. The track is added first so that
// the handle lies on it.
void AddDoNotSellSwitch(Node& row) {
    Node& node = row.AddChild("DoNotSellToggle", At(anchor::right, {-110, 0}, {170, 100}));
    Toggle& toggle = node.Add<Toggle>();
    auto& look = node.Add<CustomGdprSwitchToggle>();
    look.onBackground = theme::green;
    look.offBackground = theme::slate;
    look.backgroundImage = AddBox(node, "backgroundImage", Centered({160, 84}), theme::slate, Box::round);
    // This is the off position, in keeping with the slate track: the handle reaches from -72 to -4
    // on a track that starts at -80, which leaves 8 at its end.
    look.handle =
        AddBox(node, "handle", At(anchor::center, {-38, 0}, {68, 68}), colors::white, Box::round).node;
    // Both marks are children of the handle, in the same spot, so they travel with it.
    toggle.onLook = AddImage(*look.handle, "On", Centered({38, 38}), "Icons/check", theme::green).node;
    toggle.offLook = AddImage(*look.handle, "Off", Centered({38, 38}), "Icons/x", theme::slate).node;
}

}  // namespace

void AddTestConsentForm() {
    auto& view = PersistentRoot().AddChild("TestConsent").Add<ConsentFormView>();
    const DialogParts dialog = PrivacyDialog(view.node, "ConsentForm", "REKLAM İZNİ", 960);
    view.panel = dialog.panel;
    AddText(
        dialog.body, "Question", FromTop(170, 240),
        "Sana reklam gösterebilmemiz için iznin gerekiyor. Kararını daha sonra ayarlardan değiştirebilirsin.",
        {.wrap = true});
    AddText(dialog.body, "Note", FromTop(420, 100), "Bu bir test formudur; hiçbir bilgi cihazından çıkmaz.",
            {.size = theme::smallSize, .color = theme::muted, .wrap = true});
    // Neither answer closes the dialog directly; that is left to the view, which follows the
    // service. The two buttons, 396 wide at -212 and 212, leave 28 between them.
    TextButton(dialog.body, "RefuseConsentButton", At(anchor::bottom, {-212, 80}, {396, 132}), "REDDET",
               {.color = theme::slate})
        .onClick.Add(view, [] { Service<TestConsent>().Answer(false); });
    TextButton(dialog.body, "AcceptConsentButton", At(anchor::bottom, {212, 80}, {396, 132}), "KABUL ET")
        .onClick.Add(view, [] { Service<TestConsent>().Answer(true); });
}

void AddCustomPrivacyScreen() {
    // The manager has to exist by now, as the screen is built under its node.
    TovraGdprManager& manager = *TovraGdprManager::Instance();
    const DialogParts dialog =
        PrivacyDialog(manager.node, "customGdpr", Markup(std::string(turkish.header)), 1080);
    auto& screen = dialog.panel.Add<CustomGdpr>();
    manager.customGdpr = screen;
    // The back key takes the same way out as CustomGdpr::Close, so whatever that method does
    // applies to both.
    dialog.panel.Get<BackKeyCatcher>()->onBack.Add(screen, &CustomGdpr::Close);
    screen.headerText = dialog.title;
    screen.descriptionText = AddText(dialog.body, "descriptionText", FromTop(170, 270),
                                     Markup(turkish.Description()), {.wrap = true});
    screen.descriptionText->node.Add<CustomGdprTermsAndPrivacyText>();

    Node& row = Card(dialog.body, "DoNotSell", FromTop(470, 170)).node;
    // The right margin of 210 keeps the text off the switch, which reaches 110 + 85 = 195 in from
    // the right edge.
    screen.consentText =
        AddText(row, "consentText", Fill({36, 210, 12, 12}), Markup(std::string(turkish.consent)),
                {.size = 36, .align = anchor::left, .wrap = true});
    AddDoNotSellSwitch(row);
    screen.acceptButton = TextButton(dialog.body, "acceptButton", FromBottom(14, 132, 20),
                                     Markup(std::string(turkish.accept)), {.textSize = 52});
    // The label is created inside the button, so it is looked up there.
    screen.acceptText = screen.acceptButton->node.GetInChildren<Text>();
}

void AddPrivacyButton(Node& parent, const Placement& place) {
    Button& button = TextButton(parent, "PrivacySettingsButton", place, Markup(std::string(turkish.button)),
                                {.color = theme::slate, .icon = "Icons/shield-check"});
    button.node.Add<PrivacySettingsButton>().autoLocalization = false;  // its table has no Turkish
}

}  // namespace dizava
