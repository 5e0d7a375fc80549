/*
 * Keeps the player's crown points for the running season in step between memory, the device and
 * the server. At start the account's record is read first, then the season is found, then points
 * that a failed upload left on the device are merged in, and SetCrownPoint(0) finally brings
 * crownPoint up to date. Later gains go through SetCrownPoint, which notes the new total on the
 * device until UploadCrownPoints clears the note. Opening the crown panel sets its titles and
 * starts the season scenes.
 */
#include "competition/tournament_season_controller.hpp"

#include "base/json_fields.hpp"
#include "base/text.hpp"
#include "competition/crown_scroller.hpp"
#include "competition/tournament_season.hpp"
#include "engine/text.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/timer_controller.hpp"
#include "platform/preferences.hpp"

namespace dizava {
namespace {

constexpr const char* directions[] = {"KUZEY", "DOĞU", "GÜNEY", "BATI"};
/// "user season total", while the server has not confirmed that total.
constexpr const char* unsentKey = "UnsentCrownPoints";

}  // namespace

void TournamentSeasonController::SetMetaDataAndSeasonStuff() {
    SetPlayerMetadata();
    SetSeasonIndex();
    RestoreUnsentPoints();
    SetCrownPoint(0);
}

void TournamentSeasonController::SetPlayerMetadata() {
    try {
        playerMetadata = PlayerMetadata::FromJson(Online().OwnUser().Metadata);
    } catch (const MalformedJson& error) {
        LogInfo("error ex:{}", error.what());
        // A record that cannot be parsed is replaced by a fresh one, and the metadata still counts
        // as ready.
        playerMetadata = PlayerMetadata::Fresh(0);
    }
    playerMetadataIsReady = true;
}

void TournamentSeasonController::SetSeasonIndex() {
    const DateTime now = Clocks().GetDateTimeByNakama();
    LogInfo("SetSeasonIndex {}", now.Month());
    if (now.Month() == 12) LogInfo("firstFridaydayofmonth {}", FirstFridayOf(now.Year(), 12).ToString());
    seasonIndex = SeasonAt(now);
}

// A record with fewer seasons reads as 0 for the absent ones. `season` must not be negative.
int TournamentSeasonController::PointsIn(int season) const {
    return season < std::ssize(playerMetadata.points) ? playerMetadata.points[season] : 0;
}

void TournamentSeasonController::SetCrownPoint(int point) {
    playerMetadata.points.resize(seasonCount);
    int& total = playerMetadata.points[seasonIndex];
    // The sum is made in 64 bits so that it cannot overflow before the cap is applied. A point of
    // 0 just refreshes crownPoint and writes no note.
    crownPoint = total = static_cast<int>(std::min<int64_t>(int64_t{total} + point, maxCrownPoints));
    if (point > 0)
        Prefs().SetString(unsentKey, fmt::format("{} {} {}", Online().UserId(), seasonIndex, total));
}

Sequence TournamentSeasonController::UploadCrownPoints() {
    const std::string sending = Prefs().GetString(unsentKey);
    if (co_await Online().UpdateUserMetadata() != AuthenticationResponse::UserInfoUpdated) co_return;
    // Points may be gained while the update is awaited. If "u 2 50" was noted before and "u 2 60"
    // stands there now, the note stays for the next upload.
    if (Prefs().GetString(unsentKey) == sending) Prefs().DeleteKey(unsentKey);
    co_await Online().UpdateAccountAsync();  // the player's own rows are drawn from it
}

/// A reward is paid only once, so its points must outlast a failed upload.
void TournamentSeasonController::RestoreUnsentPoints() {
    const std::vector<std::string> unsent = Split(Prefs().GetString(unsentKey), ' ');
    // A note left by another account is ignored but not deleted.
    if (unsent.size() != 3 || unsent[0] != Online().UserId()) return;
    const int season = ParseInt(unsent[1]).value_or(-1);
    if (season < 0 || season >= seasonCount) return;
    // The note holds a total, not a gain, so restoring it twice adds nothing. With 40 in the
    // record and 50 noted the result is 50; with 60 in the record it stays 60.
    playerMetadata.points[season] = std::max(PointsIn(season), ParseInt(unsent[2]).value_or(0));
    Run(UploadCrownPoints());
}

void TournamentSeasonController::SetTitles() {
    const DateTime now = Clocks().GetDateTimeByNakama();
    LogInfo("SetSeasonIndex {}", now.Month());
    seasonTitle->text = Markup(fmt::format("{} SEZONU", directions[seasonIndex]));
    seasonDateTitle->text = Markup(Clocks().NakamaDate.IsKnown() ? SeasonDates(seasonIndex, now) : "");
}

void TournamentSeasonController::OpenCrownPanel() {
    SetTitles();
    CrownPanel->SetActive(true);
    ProfilePanelCrownScroller->Init();
    for (const Ref<TournamentSeason>& season : tournamentSeasons) season->Show();
}

void TournamentSeasonController::CloseCrownPanel() {
    CrownPanel->SetActive(false);
    // Hide resets each scene, which also stops the sequences that Show started.
    for (const Ref<TournamentSeason>& season : tournamentSeasons) season->Hide();
}

}  // namespace dizava
