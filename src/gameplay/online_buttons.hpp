#pragma once

/// The profile, leaderboard, team and tournament buttons, which the welcome screen and the finish panel
/// share.
namespace dizava {

/// Puts the first three at their hidden places at once.
void InitOnlineButtons();
/// Slides the first three in.
void ShowOnlineButtons(bool withTeams);
/// Slides all four out.
void HideOnlineButtons();

}  // namespace dizava
