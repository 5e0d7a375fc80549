#pragma once

#include <map>

#include "base/date_time.hpp"
#include "platform/backend_types.hpp"

namespace dizava {

inline constexpr int helpsNeeded = 5;

/// A member's latest request for help, as the player sees it. A value that cannot be read takes its default.
struct ChatHelpMetadata {
    DateTime RequestDate;
    std::string ChannelMessageId;
    /// The helps that the member has given.
    int TotalHelpCount = 0;
    std::string UserId;
    /// The helps received, or -1 once the reward is collected.
    int HelpStatus = 0;
    std::vector<std::string> HelpedUsers;
    bool IsYourHelp = false, HelpedBefore = false;

    static ChatHelpMetadata FromStorage(const nakama::StorageObject& object, const std::string& playerId);
    /// The form of replies and notifications; a date that cannot be read is `now`. Throws MalformedJson.
    static ChatHelpMetadata FromWrapped(std::string_view text, const std::string& playerId, DateTime now);

    /// Whether it has a card in the chat.
    bool MustShow() const {
        return IsYourHelp ? HelpStatus != -1 : !HelpedBefore && HelpStatus >= 0 && HelpStatus < helpsNeeded;
    }
};

/// By user id.
using HelpRecords = std::map<std::string, ChatHelpMetadata>;
int64_t TotalHelps(const HelpRecords& records);

/// "1 dk. 5 sn."; a part that is zero is left out.
std::string HelpWaitText(double seconds);

/// A tap on a help card: another member's, to help, or the own one, to collect what five helps earned.
enum class HelpClaim { Help, Collect };
/// What a claim gives the player, decided before any of it is shown.
struct HelpGrant {
    int coins = 0, freeRandomHints = 0;

    bool operator==(const HelpGrant&) const = default;
};
/// `taken`: the server has answered the claim with the changed record. A server that answers a repeat as it
/// did the first call makes a claim whose answer was lost pay once.
HelpGrant DecideHelpGrant(HelpClaim claim, bool taken);

}  // namespace dizava
