/*
 * Writes each recorded event to the journal file and keeps the latest ones in memory for counting.
 * Events of the game and of the engine meet in Record, but only LogEvent heeds the failure switch
 * and the collection setting.
 */
#include "platform/standin/recorded_analytics.hpp"

#include <nlohmann/json.hpp>

#include "platform/clock.hpp"
#include "platform/standin/journal.hpp"

namespace dizava {

Reply<std::string> RecordedAnalytics::CheckAndFixDependencies() {
    const Promise<std::string> status;
    status.Resolve(dependencyStatus);
    return status.GetReply();
}

void RecordedAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    // Checked before the collection setting, so it throws even while collection is off.
    if (failing) throw std::runtime_error("the analytics stand-in was told to fail");
    if (collecting_) Record({name, parameters, false});
}

void RecordedAnalytics::LogEngineEvent(const std::string& name, const EventParameters& parameters) {
    Record({name, parameters, true});
}

int RecordedAnalytics::Count(std::string_view name) const {
    // Counts both sources, but only among the events still kept in memory.
    return static_cast<int>(std::ranges::count(events, name, &Recorded::name));
}

void RecordedAnalytics::Record(Recorded event) {
    nlohmann::json line{{"time", Service<Clock>().UtcNow().ToString()},
                        {"source", event.fromEngine ? "engine" : "analytics"},
                        {"name", event.name}};
    // An event without parameters gets no "parameters" key at all.
    for (const auto& [name, value] : event.parameters)
        line["parameters"][name] = std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
    AppendToJournal(file_, line);

    // Dropping the oldest first keeps the size at 1000 or below. The event is moved last, since
    // the journal line above still reads it.
    if (events.size() >= 1000) events.pop_front();
    events.push_back(std::move(event));
}

}  // namespace dizava
