/*
 * Turns one line of a script into one action on the driver or a player. RunCommand splits the line
 * into a name and an argument, finds the name in the table and hands the entry a Call made for
 * this line alone. The entries fetch their argument through Text, Number or OnOrOff, which throw
 * when it does not fit. No state is kept here between lines; what lasts is in the game behind the
 * driver.
 */
#include "support/driver/script.hpp"

#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "base/text.hpp"
#include "gameplay/game_manager.hpp"
#include "gameplay/level_manager.hpp"
#include "progress/game_data_controller.hpp"
#include "support/driver/monkey.hpp"
#include "support/driver/player.hpp"

namespace dizava {
namespace {

struct Call {
    Driver& driver;
    std::string argument;
    std::ostream& out;

    const std::string& Text() const {
        if (argument.empty()) throw std::invalid_argument("an argument is missing");
        return argument;
    }

    // The whole argument must be a number: "1.5" passes, while "3x" stops at the x and is refused.
    // The negated comparison also refuses NaN, and the upper bound keeps the casts to int in
    // `play` and `monkey` within range; these drop a fraction, so 2.9 becomes 2.
    double Number() const {
        char* end = nullptr;
        const double number = std::strtod(Text().c_str(), &end);
        if (*end || !(number >= 0 && number < 1e9))
            throw std::invalid_argument(argument + " is not an amount");
        return number;
    }

    bool OnOrOff() const {
        if (argument != "on" && argument != "off") throw std::invalid_argument("it takes on or off");
        return argument == "on";
    }
};

void PrintState(const Call& call) {
    nlohmann::ordered_json state;
    // The scene's name stands in until there is a GameManager, whose active screen then replaces
    // it under the same key.
    state["screen"] = call.driver.GetEngine().SceneName();
    if (GameManager::instance) state["screen"] = ScreenName(GameManager::instance->ActiveScreen());
    // Before the store exists its four keys are left out, so a reader must not count on them.
    if (const auto store = GameDataController::instance) {
        state["credit"] = store->credit();
        state["score"] = store->score();
        state["currentPuzzleIndex"] = store->currentPuzzleIndex();
        state["highestPuzzleIndex"] = store->highestPuzzleIndex();
    }
    state["found"] = FoundWords();
    state["extra"] =
        LevelManager::instance ? LevelManager::instance->foundExtraWords : std::vector<std::string>();
    state["texts"] = call.driver.Texts();
    state["buttons"] = call.driver.Buttons();
    state["errors"] = call.driver.Errors();
    // The state is one line of JSON, flushed at once so that a program reading along need not wait
    // for it.
    call.out << state.dump() << std::endl;
}

const std::map<std::string, void (*)(const Call&)> commands = {
    {"wait", [](const Call& call) { call.driver.Wait(call.Number()); }},
    {"tap", [](const Call& call) { call.driver.Tap(call.Text()); }},
    {"type", [](const Call& call) { call.driver.Type(call.Text()); }},
    {"swipe", [](const Call& call) { Player(call.driver).Swipe(call.Text()); }},
    {"play", [](const Call& call) { Player(call.driver).Play(static_cast<int>(call.Number())); }},
    {"solve", [](const Call& call) { Player(call.driver).SolveLevel(); }},
    {"monkey", [](const Call& call) { Monkey(call.driver, static_cast<int>(call.Number())); }},
    {"net", [](const Call& call) { call.driver.SetNetwork(call.OnOrOff()); }},
    {"back", [](const Call& call) { call.driver.Back(); }},
    {"pause", [](const Call& call) { call.driver.Pause(); }},
    {"resume", [](const Call& call) { call.driver.Resume(); }},
    {"shot", [](const Call& call) { call.driver.Shot(call.Text()); }},
    {"state", PrintState},
};

}  // namespace

void RunCommand(Driver& driver, const std::string& line, std::ostream& out) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.starts_with('#')) return;
    // For "tap Some Label" the name is "tap" and the argument "Some Label", inner space included.
    // A line without a space is all name and leaves the argument empty.
    const std::string name = trimmed.substr(0, trimmed.find(' '));
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::invalid_argument("there is no command " + name);
    try {
        command->second({driver, Trim(trimmed.substr(name.size())), out});
    } catch (const std::exception& error) {
        // The whole line is put in front, so the message shows which step of a script failed.
        throw std::runtime_error(trimmed + ": " + error.what());
    }
}

}  // namespace dizava
