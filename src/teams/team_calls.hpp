#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/markup.hpp"

/// What the teams' server calls and their labels have in common.
namespace dizava {

/// A JSON object of texts, with its keys in the order given.
std::string JsonOfTexts(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

void TellPlayer(const Markup& markup);
void TellFetchFailed();
/// Logs the failure, and quotes it to the player.
void TellCallFailed(const std::exception& error);
/// Tells the player why the server's functions refused what the socket sent: their words are the game's.
/// Other failures of the socket are the server's own, in another language, and are only logged.
void TellIfFunctionsRefused(const std::exception& error);
/// Gives true, having told the player, below the level from which teams can be joined and founded.
bool WarnIfBelowTeamLevel();

/// A number with its inline icon.
std::string ScoreLabel(int64_t score);
std::string HelpLabel(int64_t helps);

}  // namespace dizava
