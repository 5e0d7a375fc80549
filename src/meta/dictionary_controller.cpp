/*
 * Loads the word dictionary in the background and shows meanings in a panel with two pages, a word
 * list and a single meaning. LoadDictionary starts the task, and tdkdictionary moves its result
 * into words_ on first use. The ways in share OpenDictionaryPanelInGame for the dialog, then show
 * either the list through Back or a meaning through OpenDefiniton. Both pages enter their screen
 * through PreScreen, which CloseDictionaryPanel restores.
 */
#include "meta/dictionary_controller.hpp"

#include <regex>

#include "base/files.hpp"
#include "base/in_flight.hpp"
#include "base/text.hpp"
#include "engine/button.hpp"
#include "engine/scroll_view.hpp"
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"
#include "meta/general_pop_up.hpp"

namespace dizava {

// Numbered senses need white space before the digit. "isim<br> 1. ev<br>yapı 2. aile" gets a blank
// line before "1." and before "2.", and a single line feed between "ev" and "yapı".
std::string FormatMeaning(std::string_view meaning) {
    static const std::regex senseNumber(R"((<br>)?\s+(\d.))");
    return ReplaceAll(std::regex_replace(std::string(meaning), senseNumber, "\n\n$2"), "<br>", "\n");
}

void DictionaryController::Start() {
    HideDictionaryButton();
    Run(LoadDictionary());
}

Sequence DictionaryController::LoadDictionary() {
    // The InFlight object moves into a local of the task, so it is destroyed when the load ends,
    // even by an exception, rather than with the stored closure.
    loading_ = std::async(std::launch::async, [waitedFor = std::make_unique<InFlight>()]() mutable {
        const auto untilLoaded = std::move(waitedFor);
        return WordDictionary::Load(AssetsFolder() / dictionaryResource,
                                    [](std::string_view key) { LogInfo("{} zidadasi zaten var!!", key); });
    });
    // By then it is long done, so collecting it costs no frame; a failure is told without a swipe.
    co_await Seconds(1);
    tdkdictionary();
}

const WordDictionary& DictionaryController::tdkdictionary() {
    try {
        // get() leaves loading_ invalid whether it returns or throws. The result is therefore
        // taken once and a failure told once, and later calls go straight to words_.
        if (loading_.valid()) words_ = loading_.get();
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        GeneralPopUp::instance->Tell(
            Markup(fmt::format("Sözlük dosyası okunamadı:\n{}", dictionaryResource)));
    }
    return words_;
}

std::string DictionaryController::getDefiniton(const std::string& word) {
    const std::optional<std::string_view> meaning = tdkdictionary().Meaning(word);
    return meaning ? FormatMeaning(*meaning) : "Zidada bulunamadi";
}

void DictionaryController::ShowDictionaryButton() {
    if (dictionarybutton->IsActive()) return;
    dictionarybutton->SetActive(true);
    ScaleTo(*dictionarybutton, 1, 0.35f);
}

// Growth still under way is cancelled first, or it would go on enlarging the button after the
// scale is set to 0.
void DictionaryController::HideDictionaryButton() {
    CancelTweens(*dictionarybutton);
    dictionarybutton->SetActive(false);
    dictionarybutton->SetScale(0);
}

void DictionaryController::OpenDictionaryPanel() {
    OpenDictionaryPanelInGame();
    OpenDictionaryList();
    LogEvent("ce_dictionary_click_level_end");
}

void DictionaryController::OpenDictionaryPanelIngameplay() {
    OpenDictionaryPanelInGame();
    OpenDictionaryListInGame();
    LogEvent("ce_dictionary_click_game");
}

// forOneWord has to be set before OpenDefiniton, which hides the back arrow by it; closing the
// panel clears it.
void DictionaryController::OpenDefinitonInGame(const std::string& t) {
    forOneWord = true;
    OpenDictionaryPanelInGame();
    OpenDefiniton(t);
    LogEvent("ce_dictionary_swipe");
}

void DictionaryController::OpenDictionaryPanelInGame() {
    Sounds().PlaySoundFx("pop");
    OpenDialog(*DictionaryPanel);
}

void DictionaryController::OpenDictionaryList() {
    setWordListAfter();
    Back();
}

void DictionaryController::OpenDictionaryListInGame() {
    setWordListAfterInGame();
    Back();
}

// Extra words are listed in both modes. With five puzzle words, two of them found, and one extra
// word, the list has six rows, or three with onlyFound.
void DictionaryController::RebuildList(bool onlyFound) {
    const LevelManager& level = *LevelManager::instance;
    listView->content->DestroyChildren();
    for (const PuzzleWord& word : level.level.PuzzleWords) {
        if (word.isFound || !onlyFound) AddRow(word.word);
    }
    for (const std::string& word : level.foundExtraWords) AddRow(word);
    listView->SetVerticalPosition(1);
}

void DictionaryController::AddRow(const std::string& word) {
    Button& row = rowTemplate(*listView->content);
    row.node.GetInChildren<Text>()->SetPlain(word);
    // The word is captured by value, because the handler outlives the reference passed in.
    row.onClick.Add(*this, [this, word] { OpenDefiniton(word); });
}

void DictionaryController::OpenDefiniton(const std::string& t) {
    PreScreen.Enter(Screens::DictionaryPanelSub);
    backArrow->SetActive(!forOneWord);
    listView->node.SetActive(false);
    meaningView->node.SetActive(true);
    Title->SetPlain(t);
    SelectedWordDefinition->SetPlain(getDefiniton(t));
    meaningView->SetVerticalPosition(1);
}

// Also the last step of opening a list, since it sets the screen, the title and which page is
// visible.
void DictionaryController::Back() {
    PreScreen.Enter(Screens::DictionaryPanelMain);
    backArrow->SetActive(false);
    listView->node.SetActive(true);
    meaningView->node.SetActive(false);
    Title->SetPlain(LevelManager::instance->level.puzzleName);
}

void DictionaryController::CloseDictionaryPanel() {
    forOneWord = false;
    PreScreen.Restore();
    Sounds().PlayButtonClick();
    CloseDialog(*DictionaryPanel);
}

}  // namespace dizava
