/*
 * Builds the parts of a screen as small trees of nodes and hands back the component that the
 * caller goes on to set. AddBox, AddImage and AddText make a child node with one component; the
 * larger builders nest those, then point a Button, Slider, Toggle, TextInput or ScrollView at the
 * nodes it steers. Proportions are worked out once, from the size a node has at that moment, so
 * changing the size later does not rerun them. Some child names matter to the code: UnusableLook
 * finds its parts as "Base", "Rim" and "Icon".
 */
#include "scenes/widgets.hpp"

#include "engine/tween.hpp"

namespace dizava {
namespace {

// The rotation loops and has no end of its own, so disabling cancels it; otherwise each new
// enabling would add another rotation to the one still running.
class Turning final : public Component {
    void OnEnable() override { RotateBy(node, {.z = -360}, 0.9f).Loop(); }
    void OnDisable() override { CancelTweens(node); }
};

/// Makes a label outside a button's own rectangle a part of that button.
class PartOfButton final : public PointerHandler {
    // Looks at the direct parent only and is null when that has no Button.
    Button* Whole() const { return node.Parent()->Get<Button>(); }
    // Press and click use Whole() untested and so count on this having been true; release tests
    // for itself, as the button may be gone by then.
    bool Responds() const override { return Whole() && Whole()->Responds(); }
    void OnPointerDown(const Pointer& pointer) override { Whole()->OnPointerDown(pointer); }
    void OnPointerUp(const Pointer& pointer) override {
        if (Whole()) Whole()->OnPointerUp(pointer);
    }
    void OnPointerClick(const Pointer& pointer) override { Whole()->OnPointerClick(pointer); }
};

/// The look of every button that cannot be used, whether it is disabled or not interactable. It is told by
/// more than colour: a thick button loses its base and stands flat, as nothing that can be pressed does, a
/// glass one loses its rim, and the face or icon turns faint against the ground. Kept while unusable, since
/// screens redraw their buttons.
class UnusableLook final : public Component {
public:
    void BeginLayout() override {
        const Button* button = node.Get<Button>();
        const bool usable = !button || (button->IsEnabled() && button->IsInteractable());
        // Leaves early only while the button is usable and already looks it. An unusable button is
        // marked again at each layout, which also catches parts added since; the first layout
        // after it becomes usable again runs through once to restore everything.
        if (usable && shownUsable_) return;
        shownUsable_ = usable;
        // A thick button has a "Base" and a glass one a "Rim"; whichever is absent is skipped.
        for (const char* edge : {"Base", "Rim"}) {
            if (Node* found = node.Find(edge)) found->SetActive(usable);
        }
        // A button without a face, such as one from IconButton, fades its "Icon" instead.
        // Restoring sets the alpha to 1, not to an earlier value.
        Node* faded = button && button->face ? button->face.Get() : node.Find("Icon");
        if (faded) faded->tint.a = usable ? 1 : faintAlpha;
    }
    // The copy takes shownUsable_ along. Starting from true, the copy of a faded button would take
    // the early return once it became usable, and stay faded.
    void CopyTo(Node& target) const override { target.Add<UnusableLook>(*this); }

private:
    static constexpr float faintAlpha = 0.55f;
    bool shownUsable_ = true;
};

Button& WithUnusableLook(Button& button) {
    // Turns off the button's own greying, so that UnusableLook alone marks the state.
    button.greysOut = false;
    button.node.Add<UnusableLook>();
    return button;
}

/// A button whose coloured face stands on a darker base.
Button& ThickButton(Node& parent, std::string name, const Placement& place, Color color) {
    Node& node = parent.AddChild(std::move(name), place);
    // Seven hundredths of the height, within 6 to 12: a height of 100 gives 7, 60 gives 6 rather
    // than 4.2, and 200 gives 12 rather than 14.
    const float depth = std::clamp(node.Size().y * 0.07f, 6.f, 12.f);
    // The base starts `depth` below the top and the face ends `depth` above the bottom, so the
    // base shows as a strip under the face.
    AddBox(node, "Base", Fill({.top = depth}), color.Shaded(0.72f), Box::round);
    Box& face = AddBox(node, "Face", Fill({.bottom = depth}), color, Box::round);
    Button& button = node.Add<Button>();
    button.face = face.node;
    // Less than the full depth, so a strip of base remains under a pressed face: at a depth of 7
    // the face sinks 5.6.
    button.dip = depth * 0.8f;
    return WithUnusableLook(button);
}

}  // namespace

Box& AddBox(Node& parent, std::string name, const Placement& place, Color color, float radius) {
    Box& box = parent.AddChild(std::move(name), place).Add<Box>();
    box.color = color;
    box.radius = radius;
    return box;
}

Image& AddImage(Node& parent, std::string name, const Placement& place, Sprite sprite, Color tint) {
    Image& image = parent.AddChild(std::move(name), place).Add<Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    return image;
}

Image& AddBackground(Node& parent, std::string name, Sprite sprite) {
    Image& image = AddImage(parent, std::move(name), Fill(), std::move(sprite));
    image.fit = Image::Fit::Cover;
    return image;
}

Text& AddText(Node& parent, std::string name, const Placement& place, Markup text, const TextStyle& style) {
    Text& label = parent.AddChild(std::move(name), place).Add<Text>();
    label.text = std::move(text);
    label.color = style.color;
    // `grow` brings wrapping with it, whatever `wrap` says, and makes the node follow the text;
    // without it the text shrinks to fit, wrapped or not.
    label.format = {.size = style.size,
                    .align = style.align,
                    .wrap = style.wrap || style.grow,
                    .overflow = style.grow ? Overflow::Grow : Overflow::Shrink};
    if (style.shadow) label.shadow = theme::textShadow;
    return label;
}

Box& Card(Node& parent, std::string name, const Placement& place, Color color) {
    Box& card = AddBox(parent, std::move(name), place, color, theme::rowRadius);
    card.edge = 6;
    card.edgeShade = 0.86f;
    return card;
}

Text& Pill(Node& parent, std::string name, const Placement& place, Markup text, Color ground, Color letters) {
    // The text keeps the plain name and the capsule gets the longer one: "Price" yields
    // "PricePill" with the child "Price". The name is copied here because it is moved from below.
    Node& capsule = AddBox(parent, name + "Pill", place, ground, Box::round).node;
    // Read from the capsule after it is placed: a height of 50 gives 30, unless
    // theme::smallestSize is larger.
    const float size = std::max(capsule.Size().y * 0.6f, theme::smallestSize);
    return AddText(capsule, std::move(name), Fill({8, 8, 0, 0}), std::move(text),
                   {.size = size, .color = letters});
}

Box& Glass(Node& parent, std::string name, const Placement& place) {
    Box& glass = AddBox(parent, std::move(name), place, theme::glass, Box::round);
    // The name is the one UnusableLook searches for when it takes the rim off a glass button.
    AddBox(glass.node, "Rim", Fill(), theme::glassRim, Box::round).stroke = 3.5f;
    return glass;
}

Box& FloatingCard(Node& parent, std::string name, const Placement& place, float radius) {
    Box& card = AddBox(parent, std::move(name), place, theme::cream, radius);
    card.edge = 8;
    Box& rim = AddBox(card.node, "Rim", Fill(Margins::All(-1)), theme::gold, radius);
    rim.stroke = 6;
    // Keeps a layout put on the card from stacking the rim among the card's contents.
    rim.node.ignoresLayout = true;
    return card;
}

Text& Bubble(Node& parent, std::string name, const Placement& place, Markup text) {
    Box& card = FloatingCard(parent, std::move(name), place);
    return AddText(card.node, "Text", Fill({36, 36, 14, 14}), std::move(text), {.wrap = true});
}

Button& TextButton(Node& parent, std::string name, const Placement& place, Markup label,
                   const ButtonStyle& style) {
    Button& button = ThickButton(parent, std::move(name), place, style.color);
    // Everything below is measured on the face, which is lower than the place by the depth of the
    // base: a place 100 high leaves a face of 93.
    Node& face = *button.face;
    const float height = face.Size().y;
    AddBox(face, "Gloss", FromTop(height * 0.08f, height * 0.3f, height * 0.26f),
           colors::white.WithAlpha(0.17f), Box::round);

    // Without a size of its own the label takes 42 hundredths of the face height, about 39 on a
    // face of 93, but never less than theme::smallSize.
    const float size = style.textSize > 0 ? style.textSize : std::max(height * 0.42f, theme::smallSize);
    Margins margins{height * 0.25f, height * 0.25f, 0, 0};
    if (style.icon) {
        AddImage(face, "Icon", At(anchor::left, {height * 0.58f, 0}, Vec2{height, height} * 0.52f),
                 style.icon);
        margins.left = height * 0.9f;
        // Where there is room, the label stays in the middle.
        if (face.Size().x > height * 6) margins.right = margins.left;
    }
    // Compares exact colours: any shade other than these two gets white letters with a shadow,
    // while these take the default ink.
    const bool onLightGround = style.color == theme::gold || style.color == theme::sand;
    AddText(face, "Label", Fill(margins), std::move(label),
            onLightGround ? TextStyle{.size = size} : LightText(size));
    return button;
}

Button& IconButton(Node& parent, std::string name, Vec2 anchorPoint, Vec2 offset, Sprite icon, float size) {
    Node& node = Glass(parent, std::move(name), At(anchorPoint, offset, {size, size})).node;
    // Must come before the icon is moved from. Sprites named under "Icons/" are drawn smaller: on
    // a button of 100 they measure 56, others 70. An empty sprite counts as one of the others and
    // is not dereferenced.
    const bool isGlyph = icon && icon.Get()->name.starts_with("Icons/");
    AddImage(node, "Icon", Centered(Vec2{size, size} * (isGlyph ? 0.56f : 0.7f)), std::move(icon));
    // The button's face stays unset, which is why UnusableLook turns to "Icon" here.
    return WithUnusableLook(node.Add<Button>());
}

Button& RoundButton(Node& parent, std::string name, Vec2 anchorPoint, Vec2 offset, Sprite icon, Color color,
                    float size) {
    // The extra 7 makes room for the base: at size 100 the height of 107 gives a depth of 7.49 and
    // a face 99.51 high, so the face is nearly as high as it is wide.
    Button& button = ThickButton(parent, std::move(name), At(anchorPoint, offset, {size, size + 7}), color);
    AddImage(*button.face, "Icon", Centered(Vec2{size, size} * 0.54f), std::move(icon));
    return button;
}

Text& Caption(Node& button, std::string name, Markup text) {
    Text& caption = AddText(button, std::move(name), At(anchor::bottom, {0, -36}, {220, 60}), std::move(text),
                            LightText(theme::smallSize));
    // The caption lies below the button's rectangle and would otherwise not press it. It has to be
    // a direct child of the button's node, since PartOfButton asks its parent alone.
    caption.node.Add<PartOfButton>();
    return caption;
}

Slider& AddSlider(Node& parent, std::string name, const Placement& place) {
    Node& node = parent.AddChild(std::move(name), place);
    // Anchored to both sides with no extra width, so the track spans the node and is 28 high.
    Node& track = AddBox(node, "Track", {anchor::left, anchor::right, anchor::center, {}, {0, 28}},
                         theme::sand, Box::round)
                      .node;
    Slider& slider = node.Add<Slider>();
    slider.fill = AddBox(track, "Fill", Fill(), theme::green, Box::round).node;
    // Knob and dot hang under one node, so moving the handle moves both; the margins of 14 leave a
    // dot 44 across.
    slider.handle = track.AddChild("Handle", Centered({72, 72}));
    AddBox(*slider.handle, "Knob", Fill(), theme::green, Box::round).edge = 5;
    AddBox(*slider.handle, "Dot", Fill(Margins::All(14)), colors::white, Box::round);
    // Fill and handle are assigned before the first value is set, so the slider has both parts
    // when it takes it.
    slider.SetValue(0);
    return slider;
}

Slider& ProgressBar(Node& parent, std::string name, const Placement& place, Color fill, Color track) {
    Node& node = AddBox(parent, std::move(name), place, track, Box::round).node;
    Slider& bar = node.Add<Slider>();
    // A slider that only displays: it is disabled and its node takes no input, so the value comes
    // from code.
    bar.SetEnabled(false);
    node.receivesInput = false;
    // The inner area keeps the fill 6 units clear of the track's edge.
    bar.fill =
        AddBox(node.AddChild("FillArea", Fill(Margins::All(6))), "Fill", Fill(), fill, Box::round).node;
    bar.SetValue(0);
    return bar;
}

Toggle& Switch(Node& parent, std::string name, Vec2 anchorPoint, Vec2 offset) {
    Node& node = parent.AddChild(std::move(name), At(anchorPoint, offset, {170, 100}));
    // Makes a complete track, knob and icon for one state; the toggle is given one such tree for
    // on and one for off. With the knob 38 from the centre and 34 in radius, it ends 8 units short
    // of the track's half width of 80, the same gap as above and below it.
    const auto look = [&](const char* lookName, Color color, float knobX, const char* icon) -> Node& {
        Node& track = AddBox(node, lookName, Centered({160, 84}), color, Box::round).node;
        Node& knob =
            AddBox(track, "Knob", At(anchor::center, {knobX, 0}, {68, 68}), colors::white, Box::round).node;
        AddImage(knob, "Icon", Centered({38, 38}), icon, color);
        return track;
    };
    Toggle& toggle = node.Add<Toggle>();
    toggle.onLook = look("On", theme::green, 38, "Icons/check");
    toggle.offLook = look("Off", theme::slate, -38, "Icons/x");
    toggle.SetOn(false);
    return toggle;
}

TextInput& TextField(Node& parent, std::string name, const Placement& place, Markup placeholder,
                     bool multiLine) {
    Node& node = AddBox(parent, std::move(name), place, colors::white, 28).node;
    AddBox(node, "Rim", Fill(), theme::sand, 28).stroke = 4;
    Node& window = node.AddChild("Window", Fill({28, 28, 14, 14}));
    // Text that outgrows the field is cut at this window, which lies inside the rim.
    window.clipsChildren = true;

    const Vec2 align = multiLine ? anchor::topLeft : anchor::left;
    TextInput& input = node.Add<TextInput>();
    input.placeholder = AddText(window, "Placeholder", Fill(), std::move(placeholder),
                                {.color = theme::muted.WithAlpha(0.7f), .align = align, .wrap = multiLine})
                            .node;
    input.label = AddText(window, "Text", Fill(), "", {.align = align, .wrap = multiLine});
    // AddText has set Shrink, which would make typed text smaller as it grows longer. Visible
    // keeps its size and lets it run on past the window, which clips it.
    input.label->format.overflow = Overflow::Visible;
    // A child of the label, so it moves along when the text does.
    input.caret =
        AddBox(input.label->node, "Caret", At(anchor::bottomLeft, {}, {4, 50}, anchor::left), theme::red)
            .node;
    return input;
}

ScrollView& ScrollList(Node& parent, std::string name, const Placement& place, float spacing) {
    ScrollView& view = parent.AddChild(std::move(name), place).Add<ScrollView>();
    // Stretched between the two top corners and held at its top, so the content takes the view's
    // width and extends downwards.
    view.content = view.node.AddChild("Content", {anchor::topLeft, anchor::topRight, anchor::top});
    VerticalLayout& layout = view.content->Add<VerticalLayout>();
    layout.spacing = spacing;
    layout.padding = {.top = 4, .bottom = 16};
    return view;
}

Node& Spinner(Node& parent, std::string name, Color color, float size) {
    Box& ring = AddBox(parent, std::move(name), Centered({size, size}), color, Box::round);
    ring.stroke = size / 9;
    // Three quarters of the ring are drawn; the gap is what makes the turning visible.
    ring.fillMethod = Surface::FillMethod::Radial;
    ring.fillAmount = 0.75f;
    ring.node.Add<Turning>();
    return ring.node;
}

Particles& Sparkles(Node& parent, std::string name, const Placement& place, float perSecond) {
    Particles& sparkles = parent.AddChild(std::move(name), place).Add<Particles>();
    // The spin range reaches to both sides of zero, so glints can turn either way; the caller's
    // `perSecond` sets the rate alone.
    sparkles.style = {.sprite = "Sprites/sparkle",
                      .colors = {colors::white, theme::gold, theme::paleGold},
                      .rate = perSecond,
                      .size = {24, 60},
                      .speed = {10, 70},
                      .spin = {-90, 90}};
    return sparkles;
}

}  // namespace dizava
