/*
 * Drives a single box that shows either a message with one button or a question with two. The
 * setters return the box for chaining, and Tell and Ask use them to fill it before OpenPanel.
 * Button clicks go through InvokeEventAndHideDialog, which runs the stored action and then decides
 * whether to close.
 */
#include "meta/general_pop_up.hpp"

#include "engine/button.hpp"
#include "engine/text.hpp"
#include "meta/dialog_motion.hpp"

namespace dizava {
namespace {

constexpr float motionSeconds = 0.2f;

}  // namespace

// The handlers read the action members at the moment of the click, so they are added once and
// still run whatever was set last.
void GeneralPopUp::Start() {
    OKButton->onClick.Add(*this, [this] { InvokeEventAndHideDialog(CloseButtonClickAction); });
    YesButton->onClick.Add(*this, [this] { InvokeEventAndHideDialog(PositiveButtonClickAction); });
    NoButton->onClick.Add(*this, [this] { InvokeEventAndHideDialog(NegativeButtonClickAction); });
}

GeneralPopUp& GeneralPopUp::SetMessage(const Markup& text) {
    PopUpText->text = text;
    return *this;
}

GeneralPopUp& GeneralPopUp::SeTOKButtonText(const Markup& text) {
    OKButtonText->text = text;
    return *this;
}

GeneralPopUp& GeneralPopUp::SeTYesButtonText(const Markup& text) {
    YesButtonText->text = text;
    return *this;
}

GeneralPopUp& GeneralPopUp::SeTNoButtonText(const Markup& text) {
    NoButtonText->text = text;
    return *this;
}

// The two button layouts exclude each other, so one call switches both.
GeneralPopUp& GeneralPopUp::SetIsConfirm(bool isConfirm) {
    YesNoPanel->SetActive(isConfirm);
    OKButton->node.SetActive(!isConfirm);
    return *this;
}

GeneralPopUp& GeneralPopUp::OnCloseButtonClicked(Action action) {
    CloseButtonClickAction = std::move(action);
    return *this;
}

GeneralPopUp& GeneralPopUp::OnPositiveButtonClicked(Action action) {
    PositiveButtonClickAction = std::move(action);
    return *this;
}

GeneralPopUp& GeneralPopUp::OnNegativeButtonClicked(Action action) {
    NegativeButtonClickAction = std::move(action);
    return *this;
}

void GeneralPopUp::OpenPanel() {
    // Counted on each opening, so that InvokeEventAndHideDialog can tell whether a callback opened
    // the box again.
    ++openings_;
    currentScreen.Enter(Screens::GeneralPopUp);
    OpenDialog(*Panel, {.seconds = motionSeconds, .opening = Ease::Linear});
}

void GeneralPopUp::ClosePanel() {
    currentScreen.Restore();
    CloseDialog(*Panel, motionSeconds);
}

// The action is taken by value, because a callback that calls Tell or Ask replaces the stored
// member while it is still running. If openings_ is 4 before the call and 5 after it, the box
// stays open; an empty action just closes it.
void GeneralPopUp::InvokeEventAndHideDialog(Action action) {
    const int opening = openings_;
    if (action) Guarded(action);
    // A callback that put something new in the box keeps it open.
    if (openings_ == opening) ClosePanel();
}

// An omitted action is stored as an empty one, which clears what an earlier message left behind.
void GeneralPopUp::Tell(const Markup& message, Action then) {
    SetMessage(message)
        .SetIsConfirm(false)
        .SeTOKButtonText("TAMAM")
        .OnCloseButtonClicked(std::move(then))
        .OpenPanel();
}

void GeneralPopUp::Ask(const Markup& question, Action yes, Action no) {
    SetMessage(question).SetIsConfirm(true).SeTYesButtonText("EVET").SeTNoButtonText("HAYIR");
    OnPositiveButtonClicked(std::move(yes)).OnNegativeButtonClicked(std::move(no)).OpenPanel();
}

void GeneralPopUp::testpopup() {
    Tell("calissinmi");
    // Comes after Tell, which sets its own label and would overwrite this one.
    SeTOKButtonText("olabilir");
}

void GeneralPopUp::testpopup2() {
    Ask(
        "yapmak istediginizden emin misiniz", [] { LogInfo("oldu yaptin"); },
        [] { LogInfo("olmadi kabul etmedin"); });
    SeTYesButtonText("kesin yap").SeTNoButtonText("asla yapma");
}

}  // namespace dizava
