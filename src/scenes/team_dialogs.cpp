/*
 * Builds the three pop-ups of the team menu: a team with its member list, the player's own team,
 * and an explanation of teams. Each starts from AddPopUp, which puts the pop-up's component on the
 * dialog's panel, wires its close button and gives the body to fill. The first two share
 * BuildSummary for their upper part and differ in what follows it. The texts that depend on a team
 * are left blank, with references stored in the pop-up.
 */
#include "scenes/team_widgets.hpp"
#include "teams/team_badge.hpp"
#include "teams/team_pop_ups.hpp"

namespace dizava {
namespace {

// BuildSummary ends its facts at summaryHeight, and the member list of DetailsPopUp starts 12
// below that, so both follow a change here.
constexpr float summaryHeight = 580, factHeight = 104;

/// Shows its scroll view from the top each time its pop-up opens, and the arrow while more lies below.
class MoreBelow final : public Component {
public:
    // Must be set before the first layout, which uses it. It is a node beside the view, so it does
    // not scroll with the content.
    Ref<Node> arrow;

    // Position 1 is the top and 0 the bottom.
    void OnEnable() override { View().SetVerticalPosition(1); }
    void BeginLayout() override {
        // The slack of 1 keeps rounding from counting as overflow. Content of 300 in a view of 164
        // overflows, since 300 > 165, and the arrow then stays until the position has dropped to
        // 0.02, just short of the very end.
        const bool overflows = View().content->Size().y > node.Size().y + 1;
        arrow->SetActive(overflows && View().VerticalPosition() > 0.02f);
    }

private:
    ScrollView& View() const { return *node.Get<ScrollView>(); }
};

// PopUp has to derive from TeamInfoPopUp for ClosePanel to bind. The pair holds references, so
// callers can unpack it as const and still change both objects.
template <class PopUp>
std::pair<PopUp&, Node&> AddPopUp(Node& parent, std::string name, Markup title, float height) {
    const DialogParts dialog = Dialog(
        parent, std::move(name),
        {.title = std::move(title), .height = height, .color = theme::purple, .cardName = "InnerPanel"});
    PopUp& popUp = dialog.panel.Add<PopUp>();
    dialog.close->onClick.Add(popUp, &TeamInfoPopUp::ClosePanel);
    return {popUp, dialog.body};
}

/// The next of the four tiles of `facts`; gives its value.
Text& Fact(Node& facts, std::string name, Markup label) {
    // The count is taken before the tile is added, so `facts` must hold nothing but tiles. With y
    // pointing up, 0 gives the corner (0, 0.5) at the top left, 1 gives (0.5, 0.5), 2 gives (0, 0)
    // and 3 gives (0.5, 0).
    const int index = facts.ChildCount();
    const Vec2 corner{index % 2 * 0.5f, index < 2 ? 0.5f : 0};
    Node& tile =
        AddBox(facts, "Fact",
               {.anchorMin = corner, .anchorMax = corner + Vec2{0.5f, 0.5f}, .sizeDelta = {-14, -14}},
               theme::sand.WithAlpha(0.6f), 24)
            .node;
    AddText(tile, "Label", FromTop(6, 42), std::move(label),
            {.size = theme::smallestSize, .color = theme::muted});
    return AddText(tile, std::move(name), FromBottom(6, 52, 12), "", {.size = 40});
}

void BuildSummary(TeamSummaryPopUp& popUp, Node& body) {
    popUp.teamBadge = AddTeamBadge(body, "teamBadge", At(anchor::topLeft, {92, -80}, {184, 184}));
    Node& heading = body.AddChild("Heading", FromTop(0, 170));
    popUp.teamNameText = AddText(heading, "teamNameText", Fill({210, 0, 14, 86}), "",
                                 {.size = theme::headingSize, .align = anchor::left});
    AddImage(heading, "MembersIcon", At(anchor::left, {234, -34}, {46, 46}), "Icons/users-three",
             theme::muted);
    popUp.teamMembersCountText = AddRemark(heading, "teamMembersCountText", Fill({270, 0, 94, 26}));
    // A description of any length can be read whole: what is taller than its place scrolls, and an arrow
    // beside it says so.
    constexpr float descriptionTop = 176, descriptionHeight = 164, arrowSide = 44;
    // The side margin of 52 leaves room for the arrow of 44 on the right and keeps the text
    // centred.
    ScrollView& description =
        ScrollList(body, "Description", FromTop(descriptionTop, descriptionHeight, arrowSide + 8), 0);
    // Without the list's padding the content is as tall as its text, so MoreBelow compares the
    // text alone with the view.
    description.content->Get<VerticalLayout>()->padding = {};
    auto& more = description.node.Add<MoreBelow>();
    // The centre lies at 176 + 164 - 22 = 318 below the top, which puts the arrow's lower edge
    // level with the description's at 340.
    more.arrow =
        AddImage(body, "MoreBelow",
                 At(anchor::topRight, {-arrowSide / 2, -descriptionTop - descriptionHeight + arrowSide / 2},
                    {arrowSide, arrowSide}),
                 "Icons/caret-down", theme::muted)
            .node;
    popUp.teamDescText = AddText(*description.content, "teamDescText", Fill(), "",
                                 {.size = theme::smallSize, .align = anchor::top, .grow = true});

    // Two rows of 104 with the 14 that Fact takes off each tile make 236, so the facts start at
    // 580 - 236 = 344. The side margin of -7 cancels the outer half of that gap, lining the tiles
    // up with the body's edges.
    constexpr float factsHeight = 2 * (factHeight + 14);
    Node& facts = body.AddChild("Facts", FromTop(summaryHeight - factsHeight, factsHeight, -7));
    popUp.teamScoreText = Fact(facts, "teamScoreText", "Takım Puanı");
    popUp.teamHelpText = Fact(facts, "teamHelpText", "Yardımlar");
    popUp.teamRequiredText = Fact(facts, "teamRequiredText", "Gerekli Puan");
    popUp.teamJoinTypeText = Fact(facts, "teamJoinTypeText", "Katılım Türü");
}

TeamInfoWithMembersPopUp& DetailsPopUp(Node& parent) {
    const auto [popUp, body] =
        AddPopUp<TeamInfoWithMembersPopUp>(parent, "teamInfoWithMembers", "TAKIM BİLGİSİ", 1640);
    BuildSummary(popUp, body);
    // The list takes what is left between the summary and the join button.
    popUp.container =
        ScrollList(body, "List", Fill({.top = summaryHeight + 12, .bottom = teamButtonHeight + 20})).content;
    popUp.entryTemplate = MemberRow;
    popUp.joinGroupButton = JoinButton(
        body, "joinGroupButton", At(anchor::bottom, {0, teamButtonHeight / 2}, {480, teamButtonHeight}));
    popUp.joinGroupButton.button->onClick.Add(popUp, &TeamInfoWithMembersPopUp::OnClickJoinGroupButton);
    return popUp;
}

TeamInfoWithoutMembersPopUp& OwnTeamPopUp(Node& parent) {
    using PopUp = TeamInfoWithoutMembersPopUp;
    const auto [popUp, body] = AddPopUp<PopUp>(parent, "teamInfoWithoutMembers", "TAKIMIM", 964);
    BuildSummary(popUp, body);
    const ButtonStyle leave{.color = theme::red, .icon = "Icons/sign-out"};
    // ForAdmin and ForNormal lie over the same bottom strip and neither is hidden here; the pop-up
    // has to show the one that fits the player.
    popUp.ForAdmin = body.AddChild("ForAdmin");
    TextButton(*popUp.ForAdmin, "RemoveGroupButtonAdmin", ButtonOfPair(0), "AYRIL", leave)
        .onClick.Add(popUp, &PopUp::ConfirmOnClickRemoveGroupButtonAdmin);
    TextButton(*popUp.ForAdmin, "EditGroupButtonAdmin", ButtonOfPair(1), "DÜZENLE",
               {.icon = "Icons/pencil-simple"})
        .onClick.Add(popUp, &PopUp::OnClickEditGroupButtonAdmin);
    popUp.ForNormal = body.AddChild("ForNormal");
    TextButton(*popUp.ForNormal, "RemoveGroupButtonNormal",
               At(anchor::bottom, {0, teamButtonHeight / 2}, {400, teamButtonHeight}), "AYRIL", leave)
        .onClick.Add(popUp, &PopUp::OnClickRemoveGroupButtonNormal);
    return popUp;
}

TeamInfoPopUp& AboutPopUp(Node& parent) {
    // The numbers in these sentences are plain text. The 5 helpers are not derived from the
    // helpsNeeded that the chat's help card uses, so a change there needs one here too.
    constexpr std::pair<const char*, const char*> points[] = {
        {"Sprites/team_shield", "Bir takıma katıl ya da kendi takımını kur, takım arkadaşlarınla sohbet et."},
        {"Sprites/hint_random", "Takıldığında yardım iste. 5 arkadaşın yardım edince bir ipucu kazanırsın."},
        {"Sprites/coin", "Arkadaşlarına yardım et, her yardımında 1 altın kazan."},
    };
    const auto [popUp, body] = AddPopUp<TeamInfoPopUp>(parent, "teamInfoPop", "TAKIMLAR", 900);
    for (const auto& [picture, text] : points) {
        // Counting the children before adding the card gives tops of 0, 230 and 460, with 26
        // between cards of 204. The body must therefore start empty.
        Node& card = Card(body, "Point", FromTop(230.f * body.ChildCount(), 204)).node;
        AddImage(card, "Picture", At(anchor::left, {104, 0}, {148, 148}), picture);
        AddText(card, "Text", Fill({204, 24, 12, 12}), Markup(text),
                {.size = 40, .align = anchor::left, .wrap = true});
    }
    return popUp;
}

}  // namespace

// Has to run before the info bar is built, because the buttons there bind to these pop-ups through
// the menu.
void BuildTeamPopUps(Node& parent, TeamMenuUI& menu) {
    menu.teamInfoWithMembers = DetailsPopUp(parent);
    menu.teamInfoWithoutMembers = OwnTeamPopUp(parent);
    menu.teamInfoPop = AboutPopUp(parent);
}

}  // namespace dizava
