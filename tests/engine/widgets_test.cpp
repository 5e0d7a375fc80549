/*
 * Builds widgets on the empty scene that the Stage fixture loads, then drives them through the
 * game with taps, drags, typing and waits. Listeners write into locals of the test, so a test sees
 * the effect of input as a changed count or string, while layout is checked from measured sizes
 * and bounds. Widget changes are laid out by running a frame, which is why some tests call Frame
 * before they measure.
 */
#include "engine/layouts.hpp"
#include "engine/stage.hpp"
#include "scenes/frames.hpp"

namespace dizava {
namespace {

using testing::ElementsAre;
using Widgets = Stage;

TEST_F(Widgets, OnlyAReachableLiveButtonTakesATap) {
    int clicks = 0;
    Button& button = TextButton(SceneRoot(), "button", Centered({300, 100}), "OYNA");
    button.onClick.Add(button, [&] { ++clicks; });
    Node& cover = Backdrop(SceneRoot(), "cover");
    // Passing true puts one obstacle in the button's way and false takes it away again, so the
    // obstacles are tried one at a time and not piled up.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { button.SetEnabled(!on); },         [&](bool on) { button.SetInteractable(!on); },
        [&](bool on) { button.node.SetActive(!on); },     [&](bool on) { button.node.SetScale(on ? 0 : 1); },
        [&](bool on) { button.node.alpha = on ? 0 : 1; }, [&](bool on) { cover.SetActive(on); }};
    for (const auto& obstruct : obstacles) {
        clicks = 0;
        obstruct(true);
        EXPECT_FALSE(game->CanTap("button"));
        // This tap lands on the centred button. Its count is checked after the second tap, so a
        // click that slipped through here would make the total 2 instead of 1.
        game->TapAt(ScreenSize() / 2);
        obstruct(false);
        game->Tap("OYNA");
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(Widgets, DraggingAListScrollsItWithoutClickingAndComesToRestWithinItsEnds) {
    ScrollView& list = ScrollList(SceneRoot(), "list", Centered({800, 1000}));
    int clicks = 0;
    for (int row = 0; row < 200; ++row) {
        TextButton(*list.content, "row", Centered({0, 100}), Markup(std::to_string(row)))
            .onClick.Add(list, [&] { ++clicks; });
    }
    game->Frame();
    // Even one drawn item per row would come to 200, so the limit holds only if rows outside the
    // view are left out.
    EXPECT_LT(game->GetEngine().Draw().items.size(), 100u);

    game->Drag({{540, 700}, {540, 800}, {540, 900}, {540, 1000}});
    // Read at the moment of release, so a lower position three seconds later shows that the list
    // kept gliding without a finger on it.
    const float atRelease = list.VerticalPosition();
    game->Wait(3);
    EXPECT_LT(list.VerticalPosition(), atRelease);
    EXPECT_EQ(clicks, 0);

    // Starts at the end where row 199 lies and pulls further the same way. The list has to settle
    // back at 0, with its last row in reach of a tap.
    list.SetVerticalPosition(0);
    game->Drag({{540, 700}, {540, 900}, {540, 1100}});
    game->Wait(2);
    EXPECT_NEAR(list.VerticalPosition(), 0, 1e-4);
    game->Tap("199");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ATextFieldEditsByCharactersAndShowsMarkupAsTyped) {
    TextInput& field = TextField(SceneRoot(), "field", Centered({800, 110}), "Adın");
    field.characterLimit = 8;
    std::string submitted;
    field.onSubmit.Add(field, [&](const std::string& text) { submitted = text; });
    game->Tap("field");
    // Nine characters are typed against a limit of 8, so "ç" is dropped and "<b>ığüşö" remains.
    // Left puts the caret before "ö", and Backspace then removes "ş", which leaves "<b>ığüö".
    // Counting bytes instead of characters would cut the text earlier.
    game->Type("<b>ığüşöç");
    game->Press(Key::Left);
    game->Press(Key::Backspace);
    game->Press(Key::Enter);
    EXPECT_EQ(submitted, "<b>ığüö");
    EXPECT_THAT(game->Texts(), ElementsAre("<b>ığüö"));
}

TEST_F(Widgets, TextStaysInsideItsRectangle) {
    for (const bool wrap : {false, true}) {
        for (const std::string& text :
             {std::string("Bulmacadaki istediğin bir harfi aç"), std::string(500, 'W'),
              std::string("\xFF🙈<size=900>a<sprite=5></color><b")}) {
            const Text& label =
                AddText(SceneRoot(), "label", Centered({400, 120}), Markup(text), {.wrap = wrap});
            EXPECT_LE(label.Layout().size.x, 401) << text;
            // A lone line may be taller than the box, but text of several lines must fit the
            // height of 120. The extra unit here and in the width leaves room for rounding.
            EXPECT_TRUE(label.Layout().lineCount == 1 || label.Layout().size.y <= 121) << text;
        }
    }
    const Text& link = AddText(SceneRoot(), "link", Centered({400, 100}), "a <link=\"x\">gizlilik</link> b");
    EXPECT_EQ(link.LinkAt(ScreenSize() / 2), "x");
    EXPECT_EQ(link.LinkAt({}), std::nullopt);
}

TEST_F(Widgets, ACardThatStacksItsPartsFitsThoseThatShowAndKeepsItsFrame) {
    Box& card = FloatingCard(SceneRoot(), "card", Centered({600, 100}));
    VerticalLayout& column = card.node.Add<VerticalLayout>();
    column.padding = {.top = 20, .bottom = 30};
    column.spacing = 10;
    card.node.AddChild("text", FromTop(0, 120));
    Node& button = card.node.AddChild("button", FromTop(0, 100));
    const Node& rim = *card.node.Find("Rim");
    const auto fitted = [&] {
        game->Frame();
        EXPECT_EQ(rim.WorldBounds(), card.node.WorldBounds().Grown(1)) << "the frame is stacked as a part";
        // The rim reaches one unit beyond the card on each side. A column that stacked it among
        // the parts would move it away from there.
        return card.node.Size().y;
    };
    EXPECT_EQ(fitted(), 20 + 120 + 10 + 100 + 30);
    button.SetActive(false);
    // A hidden part takes its spacing with it: the height falls from 280 to 170, not to 180.
    EXPECT_EQ(fitted(), 20 + 120 + 30);
}

TEST_F(Widgets, ACopyLooksTheSameButHasNoListeners) {
    int clicks = 0;
    Button& original =
        TextButton(SceneRoot(), "original", At(anchor::topLeft, {300, -300}, {300, 100}), "TAMAM");
    original.onClick.Add(original, [&] { ++clicks; });
    Node& copy = original.node.Copy(SceneRoot());
    Node& elsewhere = SceneRoot().AddChild("elsewhere", Centered({10, 10}));
    // The new parent has another size and place, so equal bounds below show that the move keeps
    // the copy where it was on the screen.
    copy.MoveUnder(elsewhere);
    EXPECT_EQ(copy.WorldBounds(), original.node.WorldBounds());
    // Both buttons carry this label and lie in the same place. A count of 0 means that the copy
    // took the tap and did not inherit the listener.
    game->Tap("TAMAM");
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace dizava
