/*
 * Journals shared content and answers with the target that took it, or with nullopt and no journal
 * entry while declining is set.
 */
#include "platform/standin/recorded_share.hpp"

#include <nlohmann/json.hpp>

#include "platform/standin/journal.hpp"

namespace dizava {

Reply<std::optional<std::string>> RecordedShare::Send(const SharedContent& content) {
    const Promise<std::optional<std::string>> taker;
    if (declining) {
        taker.Resolve(std::nullopt);
        return taker.GetReply();
    }
    // The reply names this same target, so content sent without one is answered with "journal".
    const std::string target = content.target.empty() ? "journal" : content.target;
    AppendToJournal(
        file_,
        {{"subject", content.subject}, {"text", content.text}, {"file", content.file}, {"target", target}});
    onRecorded();
    taker.Resolve(target);
    return taker.GetReply();
}

}  // namespace dizava
