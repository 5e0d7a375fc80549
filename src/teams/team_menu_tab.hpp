#pragma once

#include "engine/tween.hpp"

namespace dizava {

class Box;
class Button;
class Text;

/// The content of one tab of the team menu. Its node stays active, and fades.
class TeamMenuTab : public Component {
public:
    bool IsShown = false;

    virtual void Show();
    virtual void Hide();

protected:
    Tween FadeIn(float delay);
};

/// A tab that is a list, or else a remark that there is nothing to list.
class TeamListTab : public TeamMenuTab {
public:
    /// The content of a scroll view.
    Wired<Ref<Node>> container{"container"};
    Wired<Ref<Node>> NoDataPanel{"NoDataPanel"};

protected:
    void ClearList(bool staysEmpty);
};

class TeamMenuTabButton final : public Component {
public:
    Wired<Ref<Button>> button{"button"};
    Wired<Ref<Box>> bgImage{"bgImage"};
    Wired<Ref<Text>> buttonText{"buttonText"};
    Color activeColor, inActiveColor, InactiveTextColor = colors::white.WithAlpha(0.5f);
    std::string HasTeamText, HasNoTeamText;

    void SetActive() { SetLook(true); }
    void SetInActive() { SetLook(false); }

private:
    void SetLook(bool active);
};

/// Recolours a thick button.
void SetButtonColor(Button& button, Color color);
/// Shrinks a row or card away and destroys it. It takes no taps meanwhile.
void ShrinkAway(Node& node, float seconds, float delay = 0);

}  // namespace dizava
