/*
 * Appends each reported score to a journal file and answers true at once; while failing is set, it
 * writes nothing and answers false.
 */
#include "platform/standin/recorded_leaderboard.hpp"

#include <nlohmann/json.hpp>

#include "platform/standin/journal.hpp"

namespace dizava {

Reply<bool> RecordedLeaderboard::ReportScore(const std::string& boardId, int64_t score) {
    if (!failing) AppendToJournal(file_, {{"board", boardId}, {"score", score}});
    const Promise<bool> taken;
    taken.Resolve(!failing);
    return taken.GetReply();
}

}  // namespace dizava
