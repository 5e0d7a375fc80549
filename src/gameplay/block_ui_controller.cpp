/*
 * Dims and disables groups of controls on the gameplay screen and restores them. Two private
 * switches, for the general controls and for the letters, are combined by the public pairs, which
 * add the hints. Blocks are not counted: an unblocking call frees its whole group, even if another
 * block was set in between.
 */
#include "gameplay/block_ui_controller.hpp"

#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/text.hpp"
#include "gameplay/hint_controllers.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/section_background.hpp"

namespace dizava {

void BlockUIController::Start() {
    // The plate's own colour has to be read before the first block changes it, as unblocking puts
    // this value back.
    plateColor = Plate->color;
}

void BlockUIController::BlockGeneral(bool blocked) {
    LevelManager& level = *LevelManager::instance;
    for (const Ref<Button>& button :
         {level.ShopButton, level.BackButton, level.WordBagButton, level.LevelButton, level.SettingsButton,
          level.ShuffleButton, level.dictionarybutton, level.WatchButtonInGame}) {
        button->SetInteractable(!blocked);
    }
    for (const Node* labelled :
         {&level.ShopButton->node, &level.WordBagButton->node, &level.LevelNameText->node}) {
        // Each of these nodes must have a Text to find, as the result is used directly.
        labelled->GetInChildren<Text>()->node.tint.a = blocked ? 0.05f : 1;
    }
    RandomHintController::instance->SetBlocked(blocked);
    // GameManager::IsBackBlocked reads this flag, so the Back key is held back along with the
    // buttons.
    ScreenManager().backButtonDisabled = blocked;
    level.background->SetTint(Color::Grey(blocked ? 0.15f : 1));
}

void BlockUIController::BlockLetters(bool blocked) {
    Plate->color = blocked ? Color::Grey(0.31f) : plateColor;
    LetterContainerCanvasGroup->alpha = blocked ? 0.5f : 1;
    LetterContainerCanvasGroup->receivesInput = !blocked;
}

void BlockUIController::BlockForTutorial() {
    BlockGeneral(true);
    for (HintController* hint : AllHints()) hint->SetBlocked(true);
}

void BlockUIController::UnBlockforTutorial() {
    BlockGeneral(false);
    for (HintController* hint : AllHints()) hint->SetBlocked(false);
}

void BlockUIController::DisableUIForMultiHint() {
    BlockLetters(true);
    PickUpHintController::instance->SetBlocked(true);
    BlockGeneral(true);
}

void BlockUIController::EnableUIForMultiHint() {
    BlockLetters(false);
    BlockGeneral(false);
    PickUpHintController::instance->SetBlocked(false);
}

void BlockUIController::DisableUIForPickUpHint() {
    // This adds the multi-letter hint to what the other mode blocks, so a change there applies
    // here too.
    DisableUIForMultiHint();
    MultiHintController::instance->SetBlocked(true);
}

void BlockUIController::EnableUIForPickUpHint() {
    MultiHintController::instance->SetBlocked(false);
    EnableUIForMultiHint();
}

}  // namespace dizava
