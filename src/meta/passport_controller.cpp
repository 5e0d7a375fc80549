/*
 * Moves a book of stamps in and out of the screen and turns its leaves, either under the player's
 * buttons or as a scripted scene that stamps one city. Both ways start from ShowClosedBook, which
 * resets the leaves, the buttons and turningleftpageindex, and both rely on SetCities having run
 * before it. A turn swings two nodes in succession, since a leaf's right side and its left face
 * are separate. The end-of-game panel is independent of the book.
 */
#include "meta/passport_controller.hpp"

#include <cmath>
#include <numbers>

#include "engine/button.hpp"
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"
#include "platform/clock.hpp"

namespace dizava {
namespace {

constexpr float offScreenX = 1200;
/// Degrees about the spine.
constexpr float onTheRight = 0, edgeOn = 90;

/// A left-hand face lies flat (180) where the screen has room for it beside the book; a narrow screen
/// shows it slanted, as wide as the room there is, so that it is never cut at the screen's edge.
float OnTheLeft(const Node& book) {
    // The room is what remains on one side of a centred book, less a margin of 12. With a screen
    // of 824 and a book of 400 it is 200; acos(200 / 400) is 60 degrees, so the face rests at 120
    // and looks 200 wide. Negative room counts as 0, which gives 90, edge-on.
    const float width = book.Size().x, room = (ScreenSize().x - width) / 2 - 12;
    if (width <= 0 || room >= width) return 180;
    return 180 - std::acos(std::max(room, 0.f) / width) * 180 / std::numbers::pi_v<float>;
}

Tween Swing(Node& leaf, float from, float to) {
    return TweenValue(leaf, from, to, 0.25f, [&leaf](float angle) { leaf.rotation.y = angle; });
}

// A Swing still running would overwrite the angle at its next step, so it is cancelled first.
void Lay(Node& leaf, float angle) {
    CancelTweens(leaf);
    leaf.rotation.y = angle;
}

}  // namespace

void PassportController::OpenPassPortPanel() {
    // Read before PreScreen enters the passport, so that the event tells where the player came
    // from.
    const Screens from = ScreenManager().ActiveScreen();
    if (from == Screens::WelcomeScreen) LogEvent("ce_passport_click_main");
    if (from == Screens::MainLevelScreen) LogEvent("ce_passport_click_level");
    PreScreen.Enter(Screens::PassportPanel);
    SetCities();
    ShowClosedBook(true);
    LogInfo("passport into page");
    SlideIn();
}

void PassportController::ClosePassPortPanel() {
    // AnimateFast shows the book without entering PreScreen, so there is nothing to restore or
    // slide out for a close that arrives then.
    if (!PreScreen.IsEntered()) return;
    PreScreen.Restore();
    SlideOut();
}

void PassportController::ShowClosedBook(bool withButtons) {
    // An unfinished turn or slide would go on moving the leaves and the book after they are reset
    // here.
    StopAllSequences();
    CancelTweens(*passport);
    passport->anchoredPosition.x = offScreenX;
    for (const Ref<Node>& face : {LeftPage1, LeftPage2, LeftPageCover}) Lay(*face, edgeOn);
    for (const Ref<Node>& page : pages) Lay(*page, onTheRight);
    turningleftpageindex = 0;
    for (const Ref<Button>& button : {NextButton, PreButton, closebutton}) {
        button->node.SetActive(withButtons);
        button->SetEnabled(true);
        // With the cover still closed there is no page to turn back.
        button->SetInteractable(button != PreButton);
    }
    setCitiesStamps();
    passport->Parent()->BringToFront();
    passport->Parent()->SetActive(true);
}

void PassportController::SlideIn() {
    Sounds().PlaySoundFx("shuffleorposcard");
    MoveXTo(*passport, 0, 0.5f).With(Ease::OutBack);
}

Tween PassportController::SlideOut() {
    Sounds().PlaySoundFx("shuffleorposcard");
    CancelTweens(*passport);
    // The parent stays active until the book is off the left edge; ShowClosedBook puts it back on
    // the right for the next entrance.
    return MoveXTo(*passport, -offScreenX, 0.5f).With(Ease::InBack).OnComplete([this] {
        passport->Parent()->SetActive(false);
    });
}

Node& PassportController::LeftFace(int page) const {
    return page == 0 ? *LeftPageCover : page == 1 ? *LeftPage1 : *LeftPage2;
}

void PassportController::TurnPageNext() {
    // The index moves on as the turn starts, not when it ends. From 2, a forward turn moves page 2
    // and leaves 3; a backward turn moves page 1 and leaves 1.
    if (turningleftpageindex < std::ssize(pages)) Run(TurnPage(turningleftpageindex++, true));
}

void PassportController::TurnPagePre() {
    if (turningleftpageindex > 0) Run(TurnPage(--turningleftpageindex, false));
}

Sequence PassportController::TurnPage(int page, bool forward) {
    NextButton->SetInteractable(turningleftpageindex < std::ssize(pages));
    PreButton->SetInteractable(turningleftpageindex > 0);
    // Presses are blocked until the turn is over, apart from the interactable state, which already
    // fits the new index.
    for (const Ref<Button>& button : {NextButton, PreButton}) button->SetEnabled(false);
    Sounds().PlaySoundFx("pageturn");
    if (forward) {
        co_await Swing(*pages[page], onTheRight, edgeOn);
        co_await Swing(LeftFace(page), edgeOn, OnTheLeft(*passport));
    } else {
        // Starts from the face's present angle, which is less than 180 on a narrow screen.
        co_await Swing(LeftFace(page), LeftFace(page).rotation.y, edgeOn);
        co_await Swing(*pages[page], edgeOn, onTheRight);
    }
    // It looks like the face beneath it, and is needed again for the next turn.
    Lay(*LeftPage2, edgeOn);
    for (const Ref<Button>& button : {NextButton, PreButton}) button->SetEnabled(true);
}

Sequence PassportController::AnimateFast(std::string city) {
    SetCities();
    // The city about to be stamped already counts as finished. Taking one off keeps
    // setCitiesStamps from showing its stamp before it falls.
    --openedcityindex;
    ScreenManager().backButtonDisabled = true;
    const auto listed = std::ranges::find(cities, city);
    const auto page = listed == cities.end() ? 0 : (listed - cities.begin()) / stampsPerPage;
    ShowClosedBook(false);
    co_await Seconds(0.01f);
    co_await Seconds(1);

    SlideIn();
    // The extra turn opens the cover. With five stamps to a page, the city at index 7 has page 1
    // and needs two turns. They are started without waiting for one another, and the 1.5 seconds
    // cover them and the slide.
    for (int turn = 0; turn <= page; ++turn) TurnPageNext();
    co_await Seconds(1.5f);
    co_await Stamp(city);
    co_await SlideOut();
    co_await Seconds(0.5f);
    ScreenManager().backButtonDisabled = false;
}

void PassportController::OpenGameOverPanel() {
    ScreenManager().backButtonDisabled = true;
    const DateTime today = Service<Clock>().LocalNow();
    finishDateText->text = Markup(fmt::format("{:02}.{:02}.{}", today.Day(), today.Month(), today.Year()));
    Sounds().PlaySoundFx("pop");
    LevelManager::instance->GameFinishPS->SetActive(true);
    okbutton->SetScale(0);
    OpenDialog(*gameoverpanel).OnComplete([this] {
        Progress().setCurrentPuzzleIndex(0);
        ScaleTo(*okbutton, 1, 0.35f).Delay(1).With(Ease::OutBack).OnComplete([this] {
            ScaleTo(*okbutton, 1.15f, 1.35f).With(Ease::InExpo).PingPong();
        });
    });
}

void PassportController::CloseGameoverPanel() {
    Sounds().PlayButtonClick();
    CloseDialog(*gameoverpanel);
    // The button's tweens and the finish effect last until the dialog has had time to close; the
    // back button works again just before the welcome screen opens.
    After(DialogMotion().seconds, [this] {
        CancelTweens(*okbutton);
        LevelManager::instance->GameFinishPS->SetActive(false);
        Progress().setCurrentPuzzleIndex(0);
        ScreenManager().backButtonDisabled = false;
        ScreenManager().OpenWelcomeScreen();
    });
}

}  // namespace dizava
