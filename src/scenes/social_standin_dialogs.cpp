// The dialogs of the stand-in for the social network.
#include "base/text.hpp"
#include "gameplay/screens.hpp"
#include "meta/dialog_motion.hpp"
#include "platform/services.hpp"
#include "platform/standin/local_social_network.hpp"
#include "scenes/frames.hpp"
#include "scenes/main_scene.hpp"

namespace dizava {
namespace {

using Question = LocalSocialNetwork::Question;

// Serves twice: as the text shown in the empty field and as the name used when nothing is typed.
constexpr const char* defaultName = "Deneme";

LocalSocialNetwork& Social() {
    return Service<LocalSocialNetwork>();
}

/// Shows its panel for as long as the stand-in waits for the answer to one question.
class QuestionDialog final : public Component {
public:
    // Set by AddQuestion right after the component is added, together with the panel.
    Question question = Question::None;
    Ref<Node> panel;
    // Must be set before a question can come up, because Open calls it without a check and an
    // empty std::function throws.
    std::function<void()> onOpen;

    /// Questions are asked by calls in frames.
    bool UpdatesByItself() const override { return false; }
    // Compares what the network waits for with what is on screen and acts only on a difference, so
    // the panel opens once and closes once, however the question ended. The Back key is looked at
    // only when the two agree, that is, not in the update that opens the panel.
    void Update() override {
        const bool asked = Social().Pending() == question;
        if (asked != screen_.IsEntered()) return asked ? Open() : Close();
        if (asked && Input::Current().BackReleased()) Social().Cancel();
    }
    // Ends a question that is still waiting, since its dialog is going away.
    void OnDestroy() override { Social().Cancel(); }

private:
    void Open() {
        screen_.Enter(Screens::FacebookConnectPanel);  // keeps the Back key from what lies beneath
        OpenDialog(*panel, {.seconds = 0.25f});
        // Comes last, so that the panel is already open when the login gives its text field the
        // focus.
        onOpen();
    }
    void Close() {
        // Takes back the Enter of Open, after which the next Update sees the dialog as closed.
        screen_.Restore();
        CloseDialog(*panel, 0.2f);
    }

    SavedScreen screen_;
};

// Holds references into the scene and serves just to hand the parts to the caller; the handlers
// keep what they need themselves.
struct QuestionParts {
    QuestionDialog& view;
    Node& body;
    Button& confirm;
};

// Builds what the two dialogs have in common. The name is a prefix: "SocialLogin" gives
// SocialLoginPanel, SocialLoginDialog and SocialLoginButton.
QuestionParts AddQuestion(const MainScene& scene, Question question, const std::string& name, Markup text,
                          Markup confirmation) {
    const DialogParts dialog =
        Dialog(scene.overlays, name + "Panel",
               {.title = "TEST SOSYAL AĞI", .height = 820, .width = 860, .color = theme::purple});
    auto& view = scene.AddController<QuestionDialog>(name + "Dialog");
    view.question = question;
    view.panel = dialog.panel;
    // Does no more than cancel; the panel closes when Update finds that the question is no longer
    // pending.
    dialog.close->onClick.Add(view, [] { Social().Cancel(); });
    AddText(dialog.body, "Text", FromTop(0, 250), std::move(text), {.size = 38, .wrap = true});
    return {view, dialog.body,
            TextButton(dialog.body, name + "Button", FromBottom(0, 130, 130), std::move(confirmation))};
}

void BuildLogin(const MainScene& scene) {
    const QuestionParts login = AddQuestion(scene, Question::Login, "SocialLogin",
                                            "Bu bir denemedir; gerçek bir sosyal ağa bağlanılmaz. Bir profil "
                                            "adı yaz: aynı ad her cihazda aynı profili açar.",
                                            "GİRİŞ YAP");
    TextInput& name = TextField(login.body, "SocialProfileName", FromTop(280, 110), Markup(defaultName));
    name.characterLimit = 15;
    // Runs on each opening, so a name typed earlier is gone and the field can be typed into at
    // once.
    login.view.onOpen = [&name] {
        name.SetText("");
        name.Focus();
    };
    login.confirm.onClick.Add(login.view, [&name] {
        // Blanks around the name are dropped before the test, so a name of three spaces counts as
        // empty and signs in as the default.
        const std::string typed = Trim(name.GetText());
        Social().SignIn(typed.empty() ? defaultName : typed);
    });
}

void BuildInvitation(const MainScene& scene) {
    const QuestionParts invitation =
        AddQuestion(scene, Question::Invitation, "SocialInvitation",
                    "Bu bir denemedir; davet kimseye gönderilmez, yalnızca bu cihaza kaydedilir.", "GÖNDER");
    Node& card = Card(invitation.body, "Message", FromTop(260, 130)).node;
    Text& message = AddText(card, "Text", Fill({24, 24, 0, 0}), "", {.color = theme::purple});
    // The message is fetched when the dialog opens, because there is no invitation yet while the
    // scene is being built.
    invitation.view.onOpen = [&message] { message.SetPlain(Social().InvitationMessage()); };
    invitation.confirm.onClick.Add(invitation.view, [] { Social().SendInvitation(); });
}

}  // namespace

void BuildSocialStandinDialogs(const MainScene& scene) {
    BuildLogin(scene);
    BuildInvitation(scene);
}

}  // namespace dizava
