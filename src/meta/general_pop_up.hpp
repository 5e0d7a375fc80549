#pragma once

#include "engine/markup.hpp"
#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
class Text;

/// The game's one box for a message or a question. What is set stays until it is set again; texts are markup.
class GeneralPopUp final : public SingletonBehaviour<GeneralPopUp> {
public:
    using Action = std::function<void()>;

    Wired<Ref<Node>> Panel{"Panel"};
    Wired<Ref<Node>> YesNoPanel{"YesNoPanel"};
    Wired<Ref<Text>> PopUpText{"PopUpText"};
    Wired<Ref<Text>> OKButtonText{"OKButtonText"};
    Wired<Ref<Text>> YesButtonText{"YesButtonText"};
    Wired<Ref<Text>> NoButtonText{"NoButtonText"};
    Wired<Ref<Button>> OKButton{"OKButton"};
    Wired<Ref<Button>> YesButton{"YesButton"};
    Wired<Ref<Button>> NoButton{"NoButton"};

    GeneralPopUp& SetMessage(const Markup& text);
    GeneralPopUp& SeTOKButtonText(const Markup& text);
    GeneralPopUp& SeTYesButtonText(const Markup& text);
    GeneralPopUp& SeTNoButtonText(const Markup& text);
    /// A question has yes and no buttons, a message only OK.
    GeneralPopUp& SetIsConfirm(bool isConfirm);
    GeneralPopUp& OnCloseButtonClicked(Action action);
    GeneralPopUp& OnPositiveButtonClicked(Action action);
    GeneralPopUp& OnNegativeButtonClicked(Action action);

    /// May be called while it is open, and from its own callbacks.
    void OpenPanel();
    void ClosePanel();
    /// The whole chain for a message with "TAMAM", and for a question with "EVET" and "HAYIR".
    void Tell(const Markup& message, Action then = {});
    void Ask(const Markup& question, Action yes, Action no = {});

    /// Samples for trying the box.
    void testpopup();
    void testpopup2();

    void Start() override;

private:
    void InvokeEventAndHideDialog(Action action);

    SavedScreen currentScreen;
    Action CloseButtonClickAction, NegativeButtonClickAction, PositiveButtonClickAction;
    int openings_ = 0;
};

}  // namespace dizava
