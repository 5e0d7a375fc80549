/*
 * Runs the level menu, one panel with two pages: the cities, and the levels of one chosen section.
 * Both pages open through ShowMenuPage, which sets the flag that later tells the back button where
 * to lead.
 */
#include "base/text.hpp"
#include "engine/scroll_view.hpp"
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/menu_buttons.hpp"
#include "meta/section_background.hpp"

namespace dizava {
namespace {

/// From 0; the first city for a key that no level has.
int CityNumber(const std::string& cityKey) {
    const std::vector<Puzzle>& levels = Progress().puzzleList;
    const auto first = std::ranges::find(levels, cityKey, &Puzzle::puzzleUpperLevel);
    // The division relies on the list being ordered by city with levelsPerCity levels each. If
    // that were 20, a city whose first level has index 40 would be number 2.
    return first == levels.end() ? 0 : static_cast<int>(first - levels.begin()) / levelsPerCity;
}

}  // namespace

void GameManager::ShowMenuPage(Screens page) {
    SetBaseScreen(page);
    Sounds().PlayGameMenuBG();
    isMainLevelPanelOpened = page == Screens::MainLevelScreen;
    MainMenuPanel->Require("levelpanel/MainLevel").SetActive(isMainLevelPanelOpened);
    MainMenuPanel->Require("levelpanel/SubLevel").SetActive(!isMainLevelPanelOpened);
    MainMenuPanel->SetActive(true);
}

void GameManager::OpenMainLevelPanel() {
    Sounds().PlayButtonClick();
    headerText->text = "ZIDADA TARVISA DIZAVA";
    ShowMenuPage(Screens::MainLevelScreen);

    // A level without words has not been started yet, so the current puzzle's city is used
    // instead.
    const Puzzle& played = LevelManager::instance->level;
    const int city =
        CityNumber((played.PuzzleWords.empty() ? Progress().getCurrentPuzzle() : played).puzzleUpperLevel);
    const int MainMenuPanelLength = scrollRect->content->ChildCount();
    MainMenuPanel->UpdateLayout();
    // The position runs from 1 for the first city to 0 for the last: with 11 entries, city 5 gives
    // 0.5. The divisor is kept at 1 or more for a list of one entry.
    scrollRect->SetVerticalPosition(1 - static_cast<float>(city) / std::max(MainMenuPanelLength - 1, 1));
}

void GameManager::OpenSubLevelPanel(const std::string& puzzleLevelName) {
    const std::vector<const Puzzle*> levels = Progress().getPuzzles(puzzleLevelName);
    if (levels.empty()) return OpenMainLevelPanel();
    ShowMenuPage(Screens::SubLevelScreen);
    GridLayoutBG->SetBackgroundImage(puzzleLevelName);
    const std::string& firstName = levels.front()->puzzleName;
    // Drops the last two characters, so that "Paris 1" becomes "Paris"; the name must have at
    // least two.
    headerText->text = Markup(Substring(firstName, 0, Length(firstName) - 2));

    levelGrid->DestroyChildren();
    // Places count from 1, so the buttons get 0.15, 0.2, 0.25 and so on.
    for (int place = 1; const Puzzle* level : levels) {
        PuzzleButton& button = levelButtonTemplate(*levelGrid);
        button.ClearRadialLayout();
        button.setUp(*level, 0.1f + 0.05f * place++);
    }
}

void GameManager::LevelMenuToGamePlay() {
    MainMenuPanel->SetActive(false);
    CloseWellcomeScreen();
}

void GameManager::BackButtonOnMainMenuPanel() {
    Sounds().PlayButtonClick();
    if (!isMainLevelPanelOpened) return OpenMainLevelPanel();
    MainMenuPanel->SetActive(false);
    OpenWelcomeScreen();
}

}  // namespace dizava
