#pragma once

#include <future>

#include "gameplay/records/word_dictionary.hpp"
#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
class ScrollView;
class Text;

/// Starts a paragraph at each numbered sense and turns the other line-break tags into line feeds.
std::string FormatMeaning(std::string_view meaning);

/// The words that count as words, and the panel that shows their meanings.
class DictionaryController final : public SingletonBehaviour<DictionaryController> {
public:
    /// The panel was opened from the grid, and has no list to go back to.
    bool forOneWord = false;

    Wired<Ref<Node>> DictionaryPanel{"DictionaryPanel"};
    Wired<Ref<Node>> backArrow{"backArrow"};
    Wired<Ref<Node>> dictionarybutton{"dictionarybutton"};
    Prefab<Button> rowTemplate;
    Wired<Ref<ScrollView>> listView{"listView"};
    Wired<Ref<ScrollView>> meaningView{"meaningView"};
    Wired<Ref<Text>> Title{"Title"};
    Wired<Ref<Text>> SelectedWordDefinition{"SelectedWordDefinition"};

    /// Waits for the load, should it still be under way; empty when that has failed.
    const WordDictionary& tdkdictionary();
    std::string getDefiniton(const std::string& word);

    void ShowDictionaryButton();
    void HideDictionaryButton();

    /// With all the level's words, and with those found so far.
    void OpenDictionaryPanel();
    void OpenDictionaryPanelIngameplay();
    void OpenDefinitonInGame(const std::string& t);
    void OpenDefiniton(const std::string& t);
    /// From a meaning to the list.
    void Back();
    void CloseDictionaryPanel();

    void Start() override;

private:
    Sequence LoadDictionary();
    void OpenDictionaryPanelInGame();
    void OpenDictionaryList();
    void OpenDictionaryListInGame();
    void setWordListAfter() { RebuildList(false); }
    void setWordListAfterInGame() { RebuildList(true); }
    void RebuildList(bool onlyFound);
    void AddRow(const std::string& word);

    SavedScreen PreScreen;
    WordDictionary words_;
    std::future<WordDictionary> loading_;
};

}  // namespace dizava
