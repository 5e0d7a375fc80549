/*
 * Hands out numbered tickets and journals each one launched, with both replies settled before they
 * are returned.
 */
#include "platform/standin/recorded_review.hpp"

#include <nlohmann/json.hpp>

#include "platform/standin/journal.hpp"

namespace dizava {

Reply<std::string> RecordedReview::Request() {
    const Promise<std::string> ticket;
    if (requestError.empty()) {
        // The count rises before it is used, so tickets run "1", "2", "3"; a rejected request
        // takes no number.
        ticket.Resolve(std::to_string(++requests_));
    } else {
        ticket.Reject(std::runtime_error(requestError));
    }
    return ticket.GetReply();
}

Reply<> RecordedReview::Launch(const std::string& ticket) {
    const Promise<> ended;
    if (launchError.empty()) {
        AppendToJournal(file_, {{"launched", ticket}});
        onRecorded();
        ended.Resolve();
    } else {
        ended.Reject(std::runtime_error(launchError));
    }
    return ended.GetReply();
}

}  // namespace dizava
