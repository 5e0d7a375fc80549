/*
 * Builds the dictionary dialog and connects it to its controller. The dialog's body holds two
 * lists in the same space, one of words and one for the text of a meaning. LevelManager and its
 * dictionary button must exist first, so this runs after BuildGameplayScreen, and before
 * BuildFinishScreen, which uses DictionaryController::instance.
 */
#include "gameplay/level_manager.hpp"
#include "meta/dictionary_controller.hpp"
#include "scenes/frames.hpp"
#include "scenes/main_scene.hpp"

namespace dizava {
namespace {

Button& WordRow(Node& parent) {
    Node& row = Card(parent, "WordRow", Centered({0, 112})).node;
    // The right margin of 110 keeps a long word off the arrow.
    AddText(row, "Word", Fill({40, 110, 0, 0}), "", {.size = theme::headingSize, .align = anchor::left});
    AddImage(row, "Arrow", At(anchor::right, {-56, 0}, {48, 48}), "Icons/caret-right", theme::blue);
    return row.Add<Button>();
}

}  // namespace

void BuildDictionary(const MainScene& scene) {
    auto& dictionary = scene.AddController<DictionaryController>("DictionaryController");
    const DialogParts dialog =
        Dialog(scene.panels, "DictionaryPanel", {.title = "SÖZLÜK", .height = 1240, .color = theme::blue});
    dictionary.DictionaryPanel = dialog.panel;
    dictionary.Title = dialog.title;
    dialog.close->onClick.Add(dictionary, &DictionaryController::CloseDictionaryPanel);

    // The "Title" child exists only because the dialog was given a title; without one there would
    // be no band to look up.
    Button& back = RoundButton(dialog.card.Require("Title"), "Back", anchor::left, {74, 0},
                               "Icons/caret-left", theme::blue.Shaded(0.8f), 96);
    back.onClick.Add(dictionary, &DictionaryController::Back);
    dictionary.backArrow = back.node;

    Postcard(dialog.body, "Ground", Fill(Margins::All(-16)), 0.16f);
    // Stores the function itself, so rows can be made later, when there are words to show.
    dictionary.rowTemplate = WordRow;
    dictionary.listView = ScrollList(dialog.body, "WordList", Fill(Margins::All(8)));
    dictionary.meaningView = ScrollList(dialog.body, "Meaning", Fill(Margins::All(20)));
    dictionary.SelectedWordDefinition =
        AddText(*dictionary.meaningView->content, "SelectedWordDefinition", Fill(), "",
                {.size = 46, .align = anchor::topLeft, .grow = true});

    Button& inGame = *LevelManager::instance->dictionarybutton;
    inGame.onClick.Add(dictionary, &DictionaryController::OpenDictionaryPanelIngameplay);
    dictionary.dictionarybutton = inGame.node;
}

}  // namespace dizava
