/*
 * Builds the chat tab of the team menu: a scrolling room and, below it, the input panel. The four
 * kinds of cell are not built here but handed to the tab as functions, which it can call with a
 * parent node whenever it needs a cell. A cell function creates the nodes, stores references to
 * them in the cell's component and leaves the name blank. Messages of the player and of others
 * come from one function that mirrors the layout.
 */
#include "scenes/frames.hpp"
#include "scenes/online_widgets.hpp"
#include "scenes/team_widgets.hpp"
#include "teams/chat_cells.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/chat_input_controller.hpp"
#include "teams/chat_user_help.hpp"
#include "teams/team_chat_tab.hpp"

namespace dizava {
namespace {

// BuildTeamChat ends the list and its ground at inputHeight + 16 = 132 above the bottom, so a new
// height moves them along with the panel. The text field starts at askWidth + 16 = 286.
constexpr float inputHeight = 116, askWidth = 270;
constexpr float lineWidth = 640, bubbleMargin = 28;
constexpr Color paleBlue = Color::Hex(0xD9ECFF), paleGreen = Color::Hex(0xD5F3DD);

// The corner serves as both anchor and pivot, and `inwards` flips the horizontal offsets: the
// bubble sits at +120 from the left edge or at -120 from the right one, 24 past the 96 wide
// picture.
ChatUserMessage& MessageCell(Node& parent, bool own) {
    auto& cell = parent.AddChild("ChatUserMessage", FromTop(0, 160)).Add<ChatUserMessage>();
    const Vec2 corner = own ? anchor::topRight : anchor::topLeft;
    const float inwards = own ? -1 : 1;
    const Color color = own ? theme::paleGold : colors::white;
    cell.ProfileImage = AvatarImage(cell.node, "ProfileImage", At(corner, {}, {96, 96}, corner));
    // Turned by 45 degrees, the square of 34 reaches about 24 to each side of its centre at 124,
    // so roughly 20 stick out of the bubble's edge at 120 towards the picture. Sharing the
    // bubble's colour makes the two look like one shape.
    AddBox(cell.node, "Tail", At(corner, {inwards * 124, -48}, {34, 34}), color, 6).node.rotation.z = 45;
    Node& bubble = Card(cell.node, "Bubble", At(corner, {inwards * 120, 0}, {}, corner), color).node;
    cell.Bubble = bubble;
    // The width counts the margin of 28 twice. The height is the 60 above the message plus 52
    // below it, where the date takes 10 to 50 from the bottom. Change it together with the offsets
    // of the lines below.
    cell.padding = {2 * bubbleMargin, 112};

    // A line has a fixed width and hangs from one corner of the bubble, which has no size yet; the
    // date thus stays in the bottom right corner whatever size the bubble gets.
    const auto line = [](Vec2 from, Vec2 offset, float height) {
        return At(from, offset, {lineWidth, height}, from);
    };
    cell.DisplayNameText =
        AddText(bubble, "DisplayNameText", line(anchor::topLeft, {bubbleMargin, -16}, 46), "",
                {.size = theme::smallSize, .color = theme::purple, .align = anchor::left});
    cell.nameTexts = {cell.DisplayNameText};
    // The initial text is what the player reads if nothing replaces it.
    cell.MessageText =
        AddText(bubble, "MessageText", line(anchor::topLeft, {bubbleMargin, -60}, 52),
                "<i>Bu mesaj gösterilemiyor.</i>", {.size = 40, .align = anchor::topLeft, .grow = true});
    cell.MessageDateText =
        AddText(bubble, "MessageDateText", line(anchor::bottomRight, {-bubbleMargin, 10}, 40), "",
                {.size = theme::smallestSize, .color = theme::muted, .align = anchor::right});
    return cell;
}

// Gives the text within the pill and not the cell, unlike the other cell functions, which give a
// component on the cell's own node.
Text& NoticeCell(Node& parent) {
    Node& cell = parent.AddChild("ChatUserMessageServer", FromTop(0, 64));
    Text& text = Pill(cell, "Notice", Centered({760, 64}), "", theme::ink.WithAlpha(0.72f));
    // Replaces the placement that Pill gave its text, keeping 24 free at both sides.
    text.node.Place(Fill({24, 24, 0, 0}));
    text.format.size = theme::smallSize;
    return text;
}

ChatUserRequest& RequestCard(Node& parent) {
    Node& node = Card(parent, "ChatUserRequest", FromTop(0, 156), paleGreen).node;
    auto& card = node.Add<ChatUserRequest>();
    card.ProfileImage = AvatarImage(node, "ProfileImage", At(anchor::left, {78, 0}, {108, 108}));
    card.nameTexts = {
        AddText(node, "DisplayNameText", Fill({152, 260, 20, 76}), "", {.align = anchor::left})};
    // Name and remark both end 260 before the right edge, which keeps them clear of the decline
    // button centred at 196.
    AddRemark(node, "Remark", Fill({152, 260, 82, 22}), "Takıma katılmak istiyor.");
    card.DeclineButton = RoundButton(node, "DeclineButton", anchor::right, {-196, 0}, "Icons/x", theme::red);
    card.DeclineButton->onClick.Add(card, &ChatUserRequest::OnClickDeclineButton);
    card.AcceptButton =
        RoundButton(node, "AcceptButton", anchor::right, {-76, 0}, "Icons/check", theme::green);
    card.AcceptButton->onClick.Add(card, &ChatUserRequest::OnClickAcceptButton);
    return card;
}

ChatUserHelp& HelpCard(Node& parent) {
    Box& ground = Card(parent, "ChatUserHelp", FromTop(0, 284));
    Node& node = ground.node;
    auto& card = node.Add<ChatUserHelp>();
    card.ColoredBGImage = ground;
    card.yourRequestColor = theme::paleGold;
    card.othersRequestColor = paleBlue;
    card.HelpEmptyYour = card.HelpEmptyOther = colors::white;
    card.HelpFull = card.RedColor = theme::red;
    card.GreenColor = theme::green;

    card.ProfileImage = AvatarImage(node, "ProfileImage", At(anchor::topLeft, {78, -76}, {108, 108}));
    card.DisplayNameText = AddText(node, "DisplayNameText", Fill({152, 150, 18, 150}), "",
                                   {.size = 40, .align = anchor::left, .wrap = true});
    // The glow is added before the bulb so that it lies behind it.
    card.BulbLight =
        AddImage(node, "BulbLight", At(anchor::topRight, {-84, -72}, {200, 200}), "Sprites/glow");
    AddImage(node, "Bulb", At(anchor::topRight, {-84, -76}, {112, 112}), "Sprites/hint_random");
    // Steps of 82 leave 8 between hearts of 74. The order in HelpSteps is the order from left to
    // right: centres at 66, 148, 230 and so on.
    for (int i = 0; i < helpsNeeded; ++i) {
        card.HelpSteps.emplace_back(AddImage(
            node, "HelpStep", At(anchor::bottomLeft, {66 + 82.f * i, 102}, {74, 74}), "Icons/heart"));
    }
    card.HelpCountText =
        AddRemark(node, "HelpCountText", At(anchor::bottomLeft, {32, 38}, {420, 46}, anchor::left));
    card.HelpCountText->color = theme::ink;

    // The button and the reaction text share this place, so whoever shows one has to hide the
    // other.
    const Placement side = At(anchor::bottomRight, {-186, 76}, {324, 108});
    card.HelpButton = TextButton(node, "HelpButton", side, "", {.textSize = 42});
    card.ClickReactionText =
        AddText(node, "ClickReactionText", side, "", {.size = 44, .color = theme::purple});
    return card;
}

void BuildInputPanel(TeamChatTab& chat, Node& list) {
    Node& panel = chat.node.AddChild("ChatInputPanel", FromBottom(-4, inputHeight));
    auto& input = panel.Add<ChatInputController>();
    chat.ChatInputController = input;
    // `list` is the whole chat room node, not the scrolling content inside it.
    input.ChatContentPanel = list;
    input.InputField = TextField(panel, "InputField", Fill({askWidth + 16, 120, 4, 4}), "Mesaj yaz");
    input.InputField->characterLimit = 300;
    input.InputField->onSubmit.Add(input, &ChatInputController::SubmittedCallback);
    RoundButton(panel, "SendChatInputButton", anchor::right, {-52, 0}, "Icons/paper-plane-right",
                theme::green, 104)
        .onClick.Add(input, &ChatInputController::SendChatInput);

    // Centring the button at half its width puts its left edge on that of the panel.
    Button& button =
        TextButton(panel, "ChatAskHelpButton", At(anchor::left, {askWidth / 2, 0}, {askWidth, inputHeight}),
                   "", {.color = theme::gold, .textSize = theme::smallSize});
    auto& ask = button.node.Add<ChatAskHelpButton>();
    input.ChatAskHelpButton = ask;
    ask.button = button;
    // TextButton makes a label even for an empty text; the component keeps it so that the caption
    // can be set later.
    ask.buttonText = button.node.GetInChildren<Text>();
    ask.buttonText->node.Place(Fill({12, 12, 0, 0}));
    button.onClick.Add(ask, &ChatAskHelpButton::OnClickButton);
}

}  // namespace

void BuildTeamChat(Node& tabs, TeamMenuUI& menu) {
    auto& chat = AddTeamTab<TeamChatTab>(tabs, "chatTab");
    menu.chatTab = chat;
    Node& room = chat.node.AddChild("ChatContentPanel");
    Skyline(room.AddChild("Ground", Fill({.bottom = inputHeight + 16})));
    chat.container = ScrollList(room, "List", Fill({.bottom = inputHeight + 16}), 24).content;
    // The return type is spelled out because a lambda would otherwise deduce a plain
    // ChatUserMessage and try to return a copy.
    chat.ChatUserMessageLeft = [](Node& parent) -> ChatUserMessage& { return MessageCell(parent, false); };
    chat.ChatUserMessageRight = [](Node& parent) -> ChatUserMessage& { return MessageCell(parent, true); };
    chat.ChatUserMessageServer = NoticeCell;
    chat.ChatUserMessageRequest = RequestCard;
    chat.ChatUserHelp = HelpCard;
    BuildInputPanel(chat, room);
}

}  // namespace dizava
