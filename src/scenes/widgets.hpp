#pragma once

#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/layouts.hpp"
#include "engine/particles.hpp"
#include "engine/scroll_view.hpp"
#include "engine/text.hpp"
#include "engine/text_input.hpp"
#include "scenes/theme.hpp"

/// The parts that screens are built from. Each adds a child to `parent`. A node that a controller holds in a
/// field is given that field's name.
namespace dizava {

Box& AddBox(Node& parent, std::string name, const Placement& place, Color color, float radius = 0);
Image& AddImage(Node& parent, std::string name, const Placement& place, Sprite sprite,
                Color tint = colors::white);
/// Covers the parent, as scenery does.
Image& AddBackground(Node& parent, std::string name, Sprite sprite);

struct TextStyle {
    float size = theme::bodySize;
    Color color = theme::ink;
    Vec2 align = anchor::center;
    bool wrap = false;
    /// Wraps, and the node's height follows the text.
    bool grow = false;
    bool shadow = false;
};
/// White with a shadow, for text over scenery or a coloured ground.
constexpr TextStyle LightText(float size, Vec2 align = anchor::center) {
    return {.size = size, .color = colors::white, .align = align, .shadow = true};
}
/// Text too large for its place shrinks.
Text& AddText(Node& parent, std::string name, const Placement& place, Markup text,
              const TextStyle& style = {});

/// A white row or tile with a lower edge, for use on cream.
Box& Card(Node& parent, std::string name, const Placement& place, Color color = colors::white);
/// A small capsule with a text, as for a price or a countdown; gives the text, whose parent is the capsule.
Text& Pill(Node& parent, std::string name, const Placement& place, Markup text, Color ground = theme::red,
           Color letters = colors::white);
/// A dark see-through capsule or disc with a light rim.
Box& Glass(Node& parent, std::string name, const Placement& place);
/// A cream card with a golden rim, which sets it off from the wheel as well as from the scenery.
Box& FloatingCard(Node& parent, std::string name, const Placement& place, float radius = 40);
/// A cream card for a remark over the scenery; gives the text, whose parent is the card.
Text& Bubble(Node& parent, std::string name, const Placement& place, Markup text);

struct ButtonStyle {
    Color color = theme::green;
    /// A white icon before the label.
    Sprite icon;
    /// 0 chooses one that suits the height.
    float textSize = 0;
};
/// A thick capsule that dips when pressed. Its label is `node.GetInChildren<Text>()`.
Button& TextButton(Node& parent, std::string name, const Placement& place, Markup label,
                   const ButtonStyle& style = {});
/// A round glass button for use over scenery, with the child "Icon".
Button& IconButton(Node& parent, std::string name, Vec2 anchorPoint, Vec2 offset, Sprite icon,
                   float size = theme::iconButtonSize);
/// A round thick button for use on cream, with the child "Face/Icon".
Button& RoundButton(Node& parent, std::string name, Vec2 anchorPoint, Vec2 offset, Sprite icon, Color color,
                    float size = 100);
/// White text under a glass button.
Text& Caption(Node& button, std::string name, Markup text);

/// The place's height is the touch area; the track is thinner.
Slider& AddSlider(Node& parent, std::string name, const Placement& place);
/// Its fill is a Box.
Slider& ProgressBar(Node& parent, std::string name, const Placement& place, Color fill = theme::gold,
                    Color track = theme::glass);
Toggle& Switch(Node& parent, std::string name, Vec2 anchorPoint, Vec2 offset);
TextInput& TextField(Node& parent, std::string name, const Placement& place, Markup placeholder,
                     bool multiLine = false);

/// A vertical scroll view whose `content` stacks its children at full width.
ScrollView& ScrollList(Node& parent, std::string name, const Placement& place, float spacing = 20);

/// A ring that turns while it is active.
Node& Spinner(Node& parent, std::string name, Color color = colors::white, float size = 120);
/// Golden glints over the place.
Particles& Sparkles(Node& parent, std::string name, const Placement& place, float perSecond = 12);

}  // namespace dizava
