/*
 * Brings the game from any screen to a playable level and finishes levels, using only taps, swipes
 * and the Back key on the driver. AdvanceUntil repeats the single moves of Advance until its
 * condition holds, and ReachLevel and Reach differ only in that condition. SolveLevel swipes
 * missing words while the wheel is ready and falls back on Advance when it is not; Play chains
 * these two. A Player holds nothing but the driver reference: the state is read afresh from
 * LevelManager, the hints and the screen manager at each step, because popups and tutorials may
 * change it in between.
 */
#include "support/driver/player.hpp"

#include "base/text.hpp"
#include "gameplay/grid_cell.hpp"
#include "gameplay/hint_controllers.hpp"
#include "gameplay/letter_wheel.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"

namespace dizava {
namespace {

/// What leads on from each thing that may stand between the player and a level.
constexpr const char* waysOn[] = {
    "CloseAdButton",
    "AcceptConsentButton",
    "customGdpr/acceptButton",
    "TutorialPanel/Temp",
    "BonusWordInformPanel/CloseButton",
    "ExtraWordInformPanel/CloseButton",
    "SecondLevelInfoPanel/CloseButton",
    "ExtraWordsForLeaderboardInfoPanel/CloseButton",
    "DictionaryTutorialPanel/CloseButton",
    "extraWordPanel/CloseButton",
    "GeneralPopUpPanel/OKButton",
    "GeneralPopUpPanel/NoButton",
    "NoWifiPanelCloseButton",
    "ClosePickUpHintButton",
    "FacebookConnectPanel/CloseButton",
    "RatePanel/CloseButton",
    "DailyGiftPanel/Gift2",
    "DailyGiftPanel/CollectButton",
    "SectionGiftBox/Collect",
    "SectionGiftBox/CollectPlain",
    "gameoverpanel/okbutton",

    "nextButton",
    "PlayButtonInMainScreen",
};

// Without a level manager the list is empty, so the two public functions can be asked on any
// screen.
std::vector<std::string> Words(bool found) {
    std::vector<std::string> words;
    if (!LevelManager::instance) return words;
    for (const PuzzleWord& word : LevelManager::instance->level.PuzzleWords) {
        if (word.isFound == found) words.push_back(word.word);
    }
    return words;
}

// The hit test must return this very node, so one with anything else in front of its position does
// not count.
bool IsReachable(const Node& node) {
    return Input::Current().HitTest(node.WorldPosition()) == &node;
}

bool IsTeachingAHint() {
    return std::ranges::any_of(AllHints(), [](const HintController* hint) { return hint->IsTutorialOpen(); });
}

// Stricter than CanSwipe: the wheel may be usable while a hint's tutorial is open, and then the
// tutorial has to be followed before any word is swiped.
bool IsLevelReady() {
    return CanSwipe() && ScreenManager().ActiveScreen() == Screens::Gameplayscreen && !IsTeachingAHint();
}

/// Where a hint's tutorial is pointing, if one is.
std::optional<Vec2> PointedAt() {
    // A pointer scaled down to zero counts as hidden. The first visible one in the order of
    // AllHints wins.
    for (const HintController* hint : AllHints()) {
        if (hint->pointer && hint->pointer->scale.x > 0) return hint->pointer->WorldPosition();
    }
    return std::nullopt;
}

/// The only way out of the profile editor when it opens for the first time.
bool ChooseName(Driver& driver) {
    // The field is tapped before typing so that the text goes there; the update button is tapped
    // last to hand the name in.
    if (!driver.CanTap("ProfileUpdateButton")) return false;
    driver.Tap("ProfileDisplayNameInputField");
    driver.Type("Deniz");
    driver.Tap("ProfileUpdateButton");
    return true;
}

}  // namespace

std::vector<std::string> FoundWords() {
    return Words(true);
}

std::vector<std::string> MissingWords() {
    return Words(false);
}

// The exact scale of 1 rules out a wheel that is still growing or shrinking, whose letters would
// move away from the positions a swipe is aimed at.
bool CanSwipe() {
    if (!LevelManager::instance || !LevelManager::instance->IsPlaying()) return false;
    const Node& wheel = *UILetterController::instance->LetterContainer;
    return wheel.scale.x == 1 &&
           std::ranges::all_of(wheel.Children(), [](const Node* letter) { return IsReachable(*letter); });
}

// Each button is used once: for "ANA" on a wheel with A, N and A, the second A of the word takes
// the A that is left. The whole path is found before the drag begins, so a word that lacks a
// letter throws without touching the wheel.
void Player::Swipe(const std::string& word) {
    if (!CanSwipe()) throw std::runtime_error("the wheel cannot be used now");
    std::vector<Node*> unused = UILetterController::instance->LetterContainer->Children();
    std::vector<Vec2> path;
    for (const std::string& letter : Letters(word)) {
        const auto button = std::ranges::find(unused, letter, &Node::name);
        if (button == unused.end()) throw std::runtime_error("the wheel has no further " + letter);
        path.push_back((*button)->WorldPosition());
        unused.erase(button);
    }
    driver_.Drag(path);
}

bool Player::Advance() {
    if (!GameManager::instance) return false;
    // The order is the priority: panels come before nextButton and PlayButtonInMainScreen. One tap
    // ends the move, because the screen may be different after it.
    for (const char* target : waysOn) {
        if (!driver_.CanTap(target)) continue;
        driver_.Tap(target);
        return true;
    }
    const Screens screen = ScreenManager().ActiveScreen();
    // On these screens Back is not pressed, as it would lead away from the level. Only a
    // tutorial's pointer is followed, and without one the answer is false, which tells the caller
    // to wait.
    if (screen == Screens::Gameplayscreen || screen == Screens::PickUpHintScreen) {
        const std::optional<Vec2> pointed = PointedAt();
        if (pointed) driver_.TapAt(*pointed);
        return pointed.has_value();
    }
    if (screen == Screens::ProfileEditPanel && ScreenManager().backButtonDisabled) return ChooseName(driver_);
    // These two are left neither by Back nor by a close button; the caller waits until one of the
    // known targets appears.
    if (screen == Screens::WelcomeScreen || screen == Screens::LevelFinishPanel) return false;
    // What lies beneath the panel, such as a hint's tutorial, may be holding the Back key.
    if (ScreenManager().backButtonDisabled && driver_.CanTap("CloseButton")) {
        driver_.Tap("CloseButton");
    } else {
        driver_.Back();
    }
    return true;
}

void Player::AdvanceUntil(const std::string& what, const std::function<bool()>& arrived) {
    constexpr double glance = 0.2, limit = 90;
    // Only the pauses between looks are counted, not time spent within a move. At 0.2 seconds a
    // round, the limit of 90 is reached after some 450 rounds.
    for (double waited = 0; !arrived(); waited += glance) {
        if (waited > limit)
            throw std::runtime_error("no " + what +
                                     " in sight; on the screen: " + Join(driver_.Texts(), " | "));
        // A section gift whose video was closed early is left to the back button.
        if (!Advance() && waited > limit / 3 && driver_.CanTap("FinishBackButton"))
            driver_.Tap("FinishBackButton");
        driver_.Wait(glance);
    }
}

void Player::ReachLevel() {
    AdvanceUntil("playable level", IsLevelReady);
}

void Player::Reach(const std::string& target) {
    AdvanceUntil(target, [&] { return driver_.CanTap(target); });
}

void Player::SolveLevel() {
    ReachLevel();
    // The name is kept because the manager may already hold the next level when the loop looks
    // again; a changed name means that this one is over.
    const std::string playing = LevelManager::instance->level.name;
    // A tutorial's hint, or letters that cross, may finish the level in between.
    for (int tries = 0; tries < 200; ++tries) {
        if (!LevelManager::instance->IsPlaying() || LevelManager::instance->level.name != playing) return;
        if (IsLevelReady() && !MissingWords().empty()) {
            // The list is read anew for each swipe, as the last swipe or a hint may have found
            // more than one word.
            Swipe(MissingWords().front());
        } else {
            // A try without a swipe costs 0.2 seconds, so a level that stays stuck is given up
            // after about 40 seconds of such pauses.
            Advance();
            driver_.Wait(0.2);
        }
    }
    throw std::runtime_error("level " + playing + " does not end");
}

void Player::Play(int levels) {
    int completed = 0;
    const Referable listening;
    // Completions are counted by the event and not by calls of SolveLevel, so a level that a
    // tutorial finishes also counts. The lambda refers to a local, so the subscription must not
    // outlive this call.
    LevelManager::OnLevelCompleted.Add(listening, [&] { ++completed; });
    ReachLevel();
    while (completed < levels) {
        SolveLevel();
        ReachLevel();
    }
}

}  // namespace dizava
