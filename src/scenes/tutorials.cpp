/*
 * Builds three tutorials: the dimmed overlay with an arrow and a remark, the dictionary dialog,
 * and the swipe lesson on the play screen. BuildTutorials makes the first two, while
 * BuildSwipeTutorial is called separately with the screen it belongs to. Each fills in a
 * controller that runs the lesson later. The swipe lesson needs the letter wheel to exist already.
 */
#include "gameplay/letter_wheel.hpp"
#include "gameplay/new_tutorial_controller.hpp"
#include "gameplay/tutorial_controller.hpp"
#include "meta/dictionary_tutorial.hpp"
#include "scenes/frames.hpp"
#include "scenes/gameplay_layout.hpp"
#include "scenes/play_widgets.hpp"

namespace dizava {
namespace {

void BuildFocusOverlay(const MainScene& scene) {
    auto& tutorial = scene.AddController<NewTutorialController>("NewTutorialController");
    tutorial.TutorialPanel = Backdrop(scene.overlays, "TutorialPanel", 0.78f);
    tutorial.Arrow =
        AddImage(*tutorial.TutorialPanel, "Arrow", Centered({120, 120}), "Sprites/arrow_down").node;
    tutorial.TutorialText = Bubble(*tutorial.TutorialPanel, "Remark", Centered({880, 200}), "");
}

void BuildDictionaryTutorial(const MainScene& scene) {
    auto& tutorial = scene.AddController<DictionaryTutorial>("DictionaryTutorial");
    const DialogParts dialog =
        Dialog(scene.panels, "DictionaryTutorialPanel",
               {.title = "SÖZLÜK", .height = 920, .color = theme::blue, .closeButton = ""});
    tutorial.DictionaryTutorialPanel = dialog.panel;
    AddText(dialog.body, "Text", FromTop(0, 190),
            "Bulduğun bir kelimenin anlamını görmek için parmağını ilk harfinden sonuna doğru kaydır.",
            {.wrap = true});
    // Five tiles 140 apart run from -280 to 280 and so are centred. At 126 wide they leave gaps of
    // 14.
    float x = -280;
    for (const char* letter : {"K", "A", "L", "E", "M"}) {
        // Overwritten by every tile, so it ends at the last letter, M.
        tutorial.to = LetterTile(dialog.body, "Tile", At(anchor::center, {x, 30}, {126, 126}), theme::red,
                                 Markup(letter))
                          .node;
        // Set on the first pass alone, as long as it was null before, and so stays at K. The two
        // nodes then mark a swipe over the whole word.
        if (!tutorial.from) tutorial.from = tutorial.to;
        x += 140;
    }
    TextButton(dialog.body, "CloseButton", At(anchor::bottom, {0, 66}, {440, 130}), "ANLADIM")
        .onClick.Add(tutorial, &DictionaryTutorial::CloseDictionaryPanel);
    // Added after the tiles so that the hand is drawn over them.
    tutorial.pointer = PointingHand(dialog.body);
}

}  // namespace

void gameplay_layout::BuildSwipeTutorial(const MainScene& scene, Node& screen) {
    auto& tutorial = scene.AddController<TutorialController>("TutorialController");
    Node& panel = screen.AddChild("tutorialPanel");
    tutorial.tutorialPanel = panel;
    // Read while building, so the wheel must have its container by now.
    tutorial.LetterContainer = UILetterController::instance->LetterContainer;
    // Bubble gives its text, but the controller gets the parent, so that switching a hint also
    // switches the bubble around it. Both hints have the same place and are meant to be shown in
    // turn.
    const auto hint = [&](std::string name, Markup text) {
        return Bubble(panel, std::move(name), At(anchor::bottom, {0, gridBottom + 80}, {900, 150}),
                      std::move(text))
            .node.Parent();
    };
    // The colour in the markup is theme::red written out. If the theme changes, this text and the
    // next one need the new value too.
    tutorial.text1 =
        hint("text1", "Parmağını harflerin üzerinde kaydırarak <color=#E54C5D>SÖZ</color> kelimesini yaz.");
    tutorial.text2 = hint("text2", "Harika! Şimdi de <color=#E54C5D>ÖZ</color> kelimesini bul.");
    tutorial.pointer = PointingHand(panel);
}

void BuildTutorials(const MainScene& scene) {
    BuildFocusOverlay(scene);
    BuildDictionaryTutorial(scene);
}

}  // namespace dizava
