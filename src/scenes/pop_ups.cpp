/*
 * Builds the panels that explain a feature, the question before leaving the game, a dialog for
 * messages of all kinds, the waiting cover and the notice banner. The general dialog has its own
 * controller, GeneralPopUp; the rest is stored in the fields of the one GameManager, which must
 * exist beforehand. Buttons with a fixed meaning are connected here, while those of the general
 * dialog are handed over with blank labels. Dialogs go to the panels layer, the cover and the
 * banner to the overlays.
 */
#include "gameplay/game_manager.hpp"
#include "meta/general_pop_up.hpp"
#include "scenes/frames.hpp"
#include "scenes/play_widgets.hpp"

namespace dizava {
namespace {

constexpr Vec2 answerSize{380, 124};

// What differs from one information panel to the next. `close` is the method of GameManager that
// the panel's single button calls.
struct Information {
    const char *name, *title, *picture, *text;
    void (GameManager::*close)();
};

Node& InformPanel(Node& parent, GameManager& screens, const Information& about) {
    const DialogParts dialog =
        Dialog(parent, about.name, {.title = Markup(about.title), .height = 920, .closeButton = ""});
    AddImage(dialog.body, "Glow", At(anchor::top, {0, -130}, {420, 420}), "Sprites/glow",
             theme::gold.WithAlpha(0.7f));
    // It shares its centre with the glow and is added later, so the glow shows as a halo around
    // it.
    Node& disc =
        AddBox(dialog.body, "Disc", At(anchor::top, {0, -130}, {240, 240}), theme::purple, Box::round).node;
    AddImage(disc, "Picture", Centered({180, 180}), about.picture);
    // The margins keep the text clear of its neighbours: the disc ends 130 + 120 = 250 below the
    // top, against 280 here, and the button ends 66 + 65 = 131 above the foot, against 160.
    AddText(dialog.body, "Text", Fill({10, 10, 280, 160}), Markup(about.text), {.wrap = true});
    TextButton(dialog.body, "CloseButton", At(anchor::bottom, {0, 66}, {440, 130}), "TAMAM")
        .onClick.Add(screens, about.close);
    return dialog.panel;
}

// Field, node name and close method belong together in each entry. The methods share one
// signature, so a mixed-up pair would still compile and leave a button that closes the wrong
// panel.
void BuildInformPanels(Node& parent, GameManager& screens) {
    screens.BonusWordInformPanel =
        InformPanel(parent, screens,
                    {"BonusWordInformPanel", "BONUS KELİME", "Sprites/coin",
                     "Altınlı kutularda bir bonus kelime saklı. Onu bul, her harfi için 1 <sprite=5> kazan!",
                     &GameManager::CloseBonusWordInformPanel});
    screens.ExtraWordInformPanel = InformPanel(parent, screens,
                                               {"ExtraWordInformPanel", "EKSTRA KELİME", "Sprites/word_bag",
                                                "Bulmacada olmayan bir kelime buldun! Bunlar kesende birikir "
                                                "ve seviye sonunda her biri 1 <sprite=5> kazandırır.",
                                                &GameManager::CloseExtraWordInformPanel});
    screens.SecondLevelInfoPanel =
        InformPanel(parent, screens,
                    {"SecondLevelInfoPanel", "SIRA SENDE!", "Sprites/hint_random",
                     "Bulmacadaki bütün kelimeleri bul. Takılırsan ampule dokun, senin için bir harf açsın.",
                     &GameManager::CloseSecondLevelInformPanel});
    screens.ExtraWordsForLeaderboardInfoPanel = InformPanel(
        parent, screens,
        {"ExtraWordsForLeaderboardInfoPanel", "ZİRVEYE ÇIK", "Sprites/podium",
         "Ekstra kelimeler de puan kazandırır. Ne kadar çok bulursan sıralamada o kadar yükselirsin!",
         &GameManager::CloseExtraWordsForLeaderboardInfoPanel});
}

// Half the height as y sets the lower edge on the foot of the body. Two answers at -210 and 210,
// each 380 wide, leave a gap of 40 between them.
Button& Answer(Node& parent, std::string name, float x, Markup label, Color color) {
    return TextButton(parent, std::move(name), At(anchor::bottom, {x, answerSize.y / 2}, answerSize),
                      std::move(label), {.color = color});
}

void BuildExitConfirmation(Node& parent, GameManager& screens) {
    const DialogParts dialog =
        Dialog(parent, "exitConfirmPopUp", {.title = "ÇIKIŞ", .height = 580, .closeButton = ""});
    screens.exitConfirmPopUp = dialog.panel;
    AddText(dialog.body, "Text", Fill({0, 0, 0, 160}), "Oyundan çıkmak istediğine emin misin?",
            {.size = 46, .wrap = true});
    // Green marks the answer that keeps the player in the game, and red the one that leaves it. In
    // the general dialog the colours are the other way round, with a green yes.
    Answer(dialog.body, "NoButton", -210, "HAYIR", theme::green)
        .onClick.Add(screens, &GameManager::CloseExitConfirmPopUp);
    Answer(dialog.body, "QuitButton", 210, "EVET", theme::red).onClick.Add(screens, &GameManager::QuitGame);
}

void BuildGeneralPopUp(const MainScene& scene) {
    auto& popUp = scene.AddController<GeneralPopUp>("GeneralPopUp");
    const DialogParts dialog = Dialog(scene.panels, "GeneralPopUpPanel",
                                      {.height = 680, .closeButton = "", .cardName = "InnerPanel"});
    popUp.Panel = dialog.panel;
    // A child of the card, not of the body, centred on the card's top edge, so that its upper
    // half, 75 high, stands out above the card.
    Box& disc = AddBox(dialog.card, "Disc", At(anchor::top, {}, {150, 150}), theme::blue, Box::round);
    disc.edge = 8;
    AddImage(disc.node, "Icon", Centered({96, 96}), "Icons/info");
    // The lower margin of 150 leaves room for the answers, which are 124 high.
    popUp.PopUpText =
        AddText(dialog.body, "PopUpText", Fill({0, 0, 56, 150}), "", {.size = 46, .wrap = true});

    // OK reaches from -190 to 190, while the pair below starts 20 from the middle on either side.
    // They would overlap, so a message should show either OK or YesNoPanel; the panel groups the
    // pair so that one switch serves both buttons.
    popUp.OKButton = Answer(dialog.body, "OKButton", 0, "", theme::green);
    popUp.YesNoPanel = dialog.body.AddChild("YesNoPanel");
    popUp.NoButton = Answer(*popUp.YesNoPanel, "NoButton", -210, "", theme::red);
    popUp.YesButton = Answer(*popUp.YesNoPanel, "YesButton", 210, "", theme::green);
    // The labels are created inside the buttons, so they are looked up there to let the controller
    // write them for each message.
    popUp.OKButtonText = popUp.OKButton->node.GetInChildren<Text>();
    popUp.NoButtonText = popUp.NoButton->node.GetInChildren<Text>();
    popUp.YesButtonText = popUp.YesButton->node.GetInChildren<Text>();
}

}  // namespace

void BuildPopUps(const MainScene& scene) {
    GameManager& screens = *GameManager::instance;
    BuildInformPanels(scene.panels, screens);
    BuildExitConfirmation(scene.panels, screens);
    BuildGeneralPopUp(scene);

    // Overlays are drawn in front of panels, so the cover and the banner also appear over an open
    // dialog.
    screens.WaitingPanel = Backdrop(scene.overlays, "WaitingPanel", 0.6f);
    Spinner(*screens.WaitingPanel, "Circle");
    screens.InfoPanelText = NoticeBanner(scene.overlays, "InfoPanel");
    // NoticeBanner gives back the text, so the banner itself, which is what has to move, is
    // reached as its parent.
    screens.InfoPanel = screens.InfoPanelText->node.Parent();
    // One banner serves both kinds of notice; it is built red, and these are the two colours for
    // it.
    screens.WarningColor = theme::red;
    screens.InfoColor = theme::green;
}

}  // namespace dizava
