/*
 * Presents one tutorial step at a time by laying a working copy of a control on the panel, with an
 * arrow and a remark placed by PointAt. TutorialThis closes the previous step first, and
 * CloseTutorialPanel finds the copy again by its name, "Temp".
 */
#include "gameplay/new_tutorial_controller.hpp"

#include "engine/button.hpp"
#include "engine/text.hpp"

namespace dizava {

void NewTutorialController::TutorialThis(const std::string& tuttoText, const Node& tutoObject,
                                         std::function<void()> action, float gap) {
    CloseTutorialPanel();
    TutorialText->text = Markup(tuttoText);

    Node& copy = tutoObject.Copy(*TutorialPanel);
    copy.name = "Temp";
    copy.SetScale(1);
    copy.SetSize(tutoObject.Size());
    copy.SetWorldPosition(tutoObject.WorldPosition());
    // A target without a Button gets one on its copy, so that it can be tapped all the same.
    Button* const copied = copy.Get<Button>();
    Button& button = copied ? *copied : copy.Add<Button>();
    button.SetEnabled(true);
    button.SetInteractable(true);
    button.onClick.Add(*this, [this, action = std::move(action)] {
        // Closing comes first because the action may open the next step, which would otherwise be
        // closed straight away.
        CloseTutorialPanel();
        if (action) action();
    });

    PointAt(copy.WorldBounds(), gap);
    TutorialPanel->SetActive(true);
}

/// Stacks the arrow and the remark on the side of the target that faces the middle of the screen.
void NewTutorialController::PointAt(const Rect& target, float gap) {
    const bool above = target.Center().y <= ScreenSize().y / 2;
    const float away = above ? 1 : -1;
    Node& remark = *TutorialText->node.Parent();
    // A target whose top is at 350, with a gap of 40 and an arrow 60 high, puts the arrow's centre
    // at 420.
    const float arrowY = (above ? target.max.y : target.min.y) + away * (gap + Arrow->Size().y / 2);
    Arrow->rotation.z = above ? 0 : 180;
    Arrow->SetWorldPosition({target.Center().x, arrowY});
    remark.SetWorldPosition(
        {ScreenSize().x / 2, arrowY + away * (Arrow->Size().y / 2 + gap + remark.Size().y / 2)});
    CancelTweens(*Arrow);
    // Bobs around the place just set, so it must start after the arrow is positioned.
    MoveYTo(*Arrow, Arrow->anchoredPosition.y + 10, 0.35f).With(Ease::InCubic).PingPong();
}

void NewTutorialController::CloseTutorialPanel() {
    if (Node* copy = TutorialPanel->Find("Temp")) copy->Destroy();
    CancelTweens(*Arrow);
    TutorialPanel->SetActive(false);
}

}  // namespace dizava
