/*
 * Sorts channel messages by kind, reads the text in them and words their ages and notices. TextsOf
 * is the common reader for the content, and the functions above it rely on its holding nothing but
 * texts. ChatHistory::From turns messages that come newest first into a list with the oldest
 * first, and uses FindPromotionPartner to fold two promotions of one player into a single notice.
 */
#include "teams/chat_messages.hpp"

#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "online/nakama_session_manager.hpp"

namespace dizava {
namespace {

using nakama::ChannelMessage;
using nakama::MessageCode;

/// Empty for content that is anything but an object of texts.
nlohmann::json TextsOf(const ChannelMessage& message) {
    nlohmann::json content =
        IsJsonObject(message.Content) ? ParseJson(message.Content) : nlohmann::json::object();
    // One value that is not a text empties the whole content, so the later reads as strings cannot
    // throw.
    if (!std::ranges::all_of(content, &nlohmann::json::is_string)) content.clear();
    return content;
}

}  // namespace

bool ExtensionsChannelMessage::IsHelpMessage(const ChannelMessage& message) {
    // Typed text is sent under "mc", so typing the marker does not make a request for help.
    return TextAt(TextsOf(message), "request_help") == helpMarker;
}

bool ExtensionsChannelMessage::IsUserMessage(const ChannelMessage& message) {
    return message.Code == MessageCode::Chat && !IsHelpMessage(message);
}

bool ExtensionsChannelMessage::IsYourMessage(const ChannelMessage& message) {
    return message.SenderId == Online().UserId();
}

std::optional<std::string> MessageTextOf(const ChannelMessage& message) {
    const nlohmann::json texts = TextsOf(message);
    // This must come first, because the next line calls front() even when there is an "mc".
    // Without an "mc", the value whose key sorts first is used.
    if (texts.empty()) return std::nullopt;
    return texts.value("mc", texts.front().get<std::string>());
}

std::string AgeText(double seconds) {
    // A time in the future counts as zero minutes. 90000 seconds are 1500 minutes, which make one
    // day, 25 % 24 = 1 hour and no minutes: "1 gün 1 saat önce".
    const auto total = static_cast<int64_t>(std::max(seconds, 0.0) / 60);
    const int64_t days = total / (24 * 60), hours = total / 60 % 24, minutes = total % 60;
    if (days > 0)
        return minutes == 0 ? fmt::format("{} gün {} saat önce", days, hours)
                            : fmt::format("{} gün {} saat {} dakika önce", days, hours, minutes);
    if (hours == 0) return fmt::format("{} dakika önce", minutes);
    return minutes == 0 ? fmt::format("{} saat önce", hours)
                        : fmt::format("{} saat {} dakika önce", hours, minutes);
}

const ChannelMessage* FindPromotionPartner(std::span<const ChannelMessage> others,
                                           const ChannelMessage& message) {
    const auto time = DateTime::Parse(message.CreateTime);
    if (message.Code != MessageCode::Promoted || !time) return nullptr;
    for (const ChannelMessage& other : others) {
        if (other.Code != MessageCode::Promoted || other.SenderId != message.SenderId) continue;
        const auto otherTime = DateTime::Parse(other.CreateTime);
        // The order of the two does not matter: 1.9 seconds apart either way is a pair, 2 seconds
        // is not.
        if (otherTime && std::abs(*otherTime - *time) < 2) return &other;
    }
    return nullptr;
}

ChatHistory ChatHistory::From(std::span<const ChannelMessage> newestFirst) {
    ChatHistory history;
    // Walking backwards means that a partner found in the history is the earlier notice. With
    // promotions at 10.0 and 11.2 seconds, the first stays and is also copied to the duplicates,
    // and the second is left out.
    for (auto message = newestFirst.rbegin(); message != newestFirst.rend(); ++message) {
        if (const ChannelMessage* partner = FindPromotionPartner(history.chatMessages, *message))
            history.duplicateChatMessages.push_back(*partner);
        else
            history.chatMessages.push_back(*message);
    }
    return history;
}

std::string NoticeText(int code, bool madeLeader) {
    // A promotion that does not make a leader falls through to the wording for joining, as when a
    // request to join is accepted.
    if (code == MessageCode::Promoted && madeLeader) return " yönetici oldu.";
    switch (code) {
        case MessageCode::Joined:
        case MessageCode::Added:
        case MessageCode::Promoted: return " takıma katıldı.";
        case MessageCode::Left: return " takımdan ayrıldı.";
        case MessageCode::Kicked: return " takımdan çıkarıldı.";
        default: return "";
    }
}

}  // namespace dizava
