#pragma once

#include <span>
#include <string_view>

#include "base/date_time.hpp"
#include "platform/backend_types.hpp"

/// The form of the messages in a team's channel, and what they read as.
namespace dizava {

inline constexpr int chatHistoryLength = 100;
/// Under the key "request_help", it makes a message a request for help.
inline constexpr std::string_view helpMarker = "dizava:help-request:7c1f4e9ab2d84f60a35e8b71c94d0";
static_assert(helpMarker.size() == 49);

namespace ExtensionsChannelMessage {
bool IsHelpMessage(const nakama::ChannelMessage& message);
bool IsUserMessage(const nakama::ChannelMessage& message);
bool IsYourMessage(const nakama::ChannelMessage& message);
}  // namespace ExtensionsChannelMessage

/// What was typed; nothing unless the content is an object of texts.
std::optional<std::string> MessageTextOf(const nakama::ChannelMessage& message);
/// "2 saat 5 dakika önce".
std::string AgeText(double seconds);

/// Making a member the leader takes two promotions, so two notices about one player, a moment apart, tell
/// of that. Gives the first of `others` that makes such a pair with `message`, or null.
const nakama::ChannelMessage* FindPromotionPartner(std::span<const nakama::ChannelMessage> others,
                                                   const nakama::ChannelMessage& message);

struct ChatHistory {
    /// Oldest first, with only the earlier notice of each pair of promotions.
    std::vector<nakama::ChannelMessage> chatMessages;
    /// Those earlier notices.
    std::vector<nakama::ChannelMessage> duplicateChatMessages;

    static ChatHistory From(std::span<const nakama::ChannelMessage> newestFirst);
};

/// What follows the player's name in a notice of this code.
std::string NoticeText(int code, bool madeLeader);

}  // namespace dizava
