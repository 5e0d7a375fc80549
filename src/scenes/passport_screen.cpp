/*
 * Builds the passport book, with a place for a stamp for each city, and the dialog that
 * congratulates on a finished tour. PassportController is created first; the builders then fill
 * its fields, and the buttons call back into it. The leaves of the book overlap, so what is seen
 * depends on the order of siblings, and nodes must be added from back to front. The button that
 * opens the book belongs to another screen and is connected last.
 */
#include "gameplay/shortcuts.hpp"
#include "meta/passport_controller.hpp"
#include "meta/ui_effects.hpp"
#include "scenes/frames.hpp"
#include "scenes/main_scene.hpp"

namespace dizava {
namespace {

constexpr Vec2 pageSize{864, 1200};
constexpr Color binding = Color::Hex(0x86203C);
constexpr float stampSize = 340;

struct StampPlace {
    Vec2 position;
    float tilt;
};
// Laid out like the five on a die, measured from the middle of the page. The list has to grow with
// stampsPerPage: entries left out would be zero, and their stamps would pile up untilted in the
// middle.
constexpr StampPlace stampPlaces[stampsPerPage] = {
    {{-206, 380}, 6}, {{210, 370}, -5}, {{0, 0}, 3}, {{-206, -374}, -6}, {{210, -380}, 5}};

/// Hinged at the spine, and lying on the right until it is turned.
Node& AddLeaf(Node& book, std::string name, Sprite face) {
    // The last argument puts the pivot on the left edge, so that edge stays in place when the leaf
    // is turned or scaled.
    return AddImage(book, std::move(name), At(anchor::left, {}, pageSize, anchor::left), std::move(face))
        .node;
}

void AddStamp(Node& page, const Puzzle& cityLevel, const StampPlace& place) {
    // This one key names the nodes and picks both the building and the stamp, so the pictures have
    // to be filed under it.
    const std::string& key = cityLevel.puzzleUpperLevel;
    const Color faint = theme::muted.WithAlpha(0.6f);
    Box& slot = AddBox(page, key + " slot", At(anchor::center, place.position, {290, 290}),
                       faint.WithAlpha(0.3f), Box::round);
    slot.stroke = 5;
    AddImage(slot.node, "Sight", At(anchor::center, {0, 36}, {120, 150}),
             Sprite::Optional("Buildings/" + key + "/0"), colors::black.WithAlpha(0.16f));
    AddText(slot.node, "City", At(anchor::center, {0, -72}, {220, 50}), Markup(cityLevel.puzzleUpperDisplay),
            {.size = theme::smallSize, .color = faint});

    // Added after the slot and larger than it, 340 against 290, so that the stamp covers the slot
    // once it is shown.
    Node& stamp = AddImage(page, key, At(anchor::center, place.position, {stampSize, stampSize}),
                           Sprite::Optional("Stamps/" + key))
                      .node;
    stamp.rotation.z = place.tilt;
    // At scale 0 the stamp can't be seen, and the faint slot shows until the stamp is scaled up.
    stamp.SetScale(0);
    // The offset -92 belongs to a stamp of 320; at 340 it becomes -97.75, so the date keeps its
    // place on the picture if stampSize changes.
    AddText(stamp, "Date", At(anchor::center, {0, -92 * stampSize / 320}, {250, 44}), "",
            {.size = theme::smallestSize});
}

// Takes the first level of each city to stand for it. With 4 levels to a city and 10 levels in
// all, the cities start at levels 0, 4 and 8, so a last city that isn't full gets its stamp too.
void BuildPages(Node& book, PassportController& passport) {
    // The cover has to be in the list before the loop, which reads back() for its first page. It
    // also makes the numbers in the names start at page1.
    passport.pages = {AddLeaf(book, "cover", "Passport/cover")};
    // The cover is a little larger than the pages, and hides their corners.
    passport.pages.front()->SetScale(1.02f);
    for (int city = 0; city * levelsPerCity < Progress().LevelCount(); ++city) {
        // True for city 0, so there is a page before the first stamp is added; the same remainder
        // picks the stamp's place below.
        if (city % stampsPerPage == 0) {
            Node& page = AddLeaf(book, fmt::format("page{}", passport.pages.size()), "Passport/page");
            // A new leaf would lie on top. Taking the index of the leaf before it pushes that one
            // forward, so the cover stays in front and each later page lies beneath the earlier
            // one.
            page.SetSiblingIndex(passport.pages.back()->SiblingIndex());
            passport.pages.emplace_back(page);
        }
        AddStamp(*passport.pages.back(), Progress().puzzleList[city * levelsPerCity],
                 stampPlaces[city % stampsPerPage]);
    }
}

void BuildBook(Node& screen, PassportController& passport) {
    Node& book = screen.AddChild("passport", At(anchor::center, {0, 70}, pageSize));
    passport.passport = book;
    AddBox(book, "Shadow", Fill({-20, -30, -10, -44}), theme::night.WithAlpha(0.5f), 60).softness = 30;
    AddBox(book, "BackCover", Fill({0, -10, -8, -8}), binding, 36);
    // The leaves added below lie over this picture, so it comes into view when they are out of the
    // way.
    AddImage(book, "Farewell", Fill(), "Passport/inside");
    // This leaf has no picture of its own; Board and Face, its children, turn with it and give it
    // a binding that juts out around the page.
    passport.LeftPageCover = AddLeaf(book, "LeftPageCover", {});
    AddBox(*passport.LeftPageCover, "Board", Fill({0, -10, -8, -8}), binding, 36);
    AddImage(*passport.LeftPageCover, "Face", Fill(), "Passport/page");
    passport.LeftPage1 = AddLeaf(book, "LeftPage1", "Passport/page");
    passport.LeftPage2 = AddLeaf(book, "LeftPage2", "Passport/page");
    BuildPages(book, passport);

    // The buttons are added after the leaves, so no leaf is drawn over them, and as children of
    // the book they move along with it.
    passport.PreButton =
        RoundButton(book, "PreButton", anchor::bottom, {-220, -120}, "Icons/caret-left", theme::green, 132);
    passport.PreButton->onClick.Add(passport, &PassportController::TurnPagePre);
    passport.NextButton =
        RoundButton(book, "NextButton", anchor::bottom, {220, -120}, "Icons/caret-right", theme::green, 132);
    passport.NextButton->onClick.Add(passport, &PassportController::TurnPageNext);
    passport.closebutton =
        RoundButton(book, "closebutton", anchor::topRight, {-50, 90}, "Icons/x", theme::red, 110);
    passport.closebutton->onClick.Add(passport, &PassportController::ClosePassPortPanel);
}

void BuildGameOver(const MainScene& scene, PassportController& passport) {
    const DialogParts dialog =
        Dialog(scene.panels, "gameoverpanel",
               {.title = "TEBRİKLER!", .height = 1160, .color = theme::purple, .closeButton = ""});
    passport.gameoverpanel = dialog.panel;
    AddImage(dialog.body, "Rays", At(anchor::top, {0, -210}, {500, 500}), "Sprites/rays", theme::gold)
        .node.Add<RotateScript>()
        .Duration = 24;
    // It has the same centre as the rays and is added after them, so it stands in front while they
    // turn.
    AddImage(dialog.body, "Trophy", At(anchor::top, {0, -210}, {320, 320}), "Sprites/trophy");
    AddText(dialog.body, "Message", FromTop(450, 190, 20),
            "Bütün şehirleri gezdin, pasaportunu doldurdun. Dünya turun yeniden başlıyor!",
            {.size = 46, .wrap = true});
    passport.finishDateText = Pill(dialog.body, "finishDateText", At(anchor::bottom, {0, 230}, {340, 76}), "",
                                   theme::sand, theme::ink);
    Button& ok = TextButton(dialog.body, "okbutton", At(anchor::bottom, {0, 84}, {440, 140}), "TAMAM");
    ok.onClick.Add(passport, &PassportController::CloseGameoverPanel);
    passport.okbutton = ok.node;
}

}  // namespace

void BuildPassport(const MainScene& scene) {
    auto& passport = scene.AddController<PassportController>("PassportController");
    Node& screen = Backdrop(scene.panels, "PassportPanel", 0);
    PageScenery(screen);
    BuildBook(screen, passport);
    BuildGameOver(scene, passport);
    // PassportButtonInMainScreen must already be set, and its node must carry a Button, so the
    // screen that owns it has to be built before this one.
    ScreenManager().PassportButtonInMainScreen->Get<Button>()->onClick.Add(
        passport, &PassportController::OpenPassPortPanel);
}

}  // namespace dizava
