/*
 * Probes an address at a fixed interval and turns the answers into an online or offline state.
 * Only a change of that state raises the event, whose handler updates the clocks, then either
 * shows the tournament controls as offline, resumes work on an existing connection, or logs the
 * player in. The first probe that succeeds counts as a change, because the state starts as
 * offline.
 */
#include "online/internet_connection_checker.hpp"

#include "competition/leaderboard_data_controller.hpp"
#include "competition/tournament_button_controller.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_star_controller.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/timer_controller.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"

namespace dizava {

bool IsBackendReachable() {
    // Both are needed: an earlier login stays recorded as a success when the internet drops
    // afterwards.
    return HasInternet() && Online().ConnectionSuccess;
}

void InternetConnectionChecker::Start() {
    URL = Service<Settings>().Get("probe_url");
    // Subscribed before the first probe, so that its change is not missed.
    OnInternetConnectionChanged.Add(*this, &InternetConnectionChecker::HandleChange);
    Run(Trigger());
}

Sequence InternetConnectionChecker::Trigger() {
    while (true) {
        // Started without waiting for it, so a slow probe does not stretch the interval.
        Run(CheckConnection());
        co_await RealSeconds(Interval);
    }
}

Sequence InternetConnectionChecker::CheckConnection() {
    bool isConnected = false, refusesHead = false;
    try {
        Http& http = Service<Http>();
        // Only status 200 counts as online; even a 204 reads as offline.
        isConnected =
            (co_await (headIsRefused_ ? http.Get(URL, TimeOutInSeconds) : http.Head(URL, TimeOutInSeconds)))
                .status == 200;
    } catch (const HttpError& error) {
        // Holds only for a HEAD request. A GET answered with 405 or 501 is an ordinary failure, so
        // the fallback cannot repeat itself.
        refusesHead = !headIsRefused_ && (error.status == notImplemented || error.status == notAllowed);
        if (!refusesHead) LogInfo("hata aliyoruz {}", error.what());
    } catch (const std::exception& error) {
        LogInfo("hata aliyoruz {}", error.what());
    }
    if (refusesHead) {
        // A server that knows no HEAD, as some backends' health checks do, is asked with GET from now on.
        headIsRefused_ = true;
        // The state is left alone here; the GET probe decides it.
        Run(CheckConnection());
        co_return;
    }
    // Stored before the event is raised, because the handlers read the new value from this field.
    const bool PreStatus = std::exchange(InternetConnection, isConnected);
    if (isConnected != PreStatus) OnInternetConnectionChanged();
}

void InternetConnectionChecker::HandleChange() {
    LogInfo("Internet statusu degisti {}", InternetConnection);
    // Comes before the check below, so the clocks learn of the connection even during the splash.
    if (InternetConnection) Clocks().OnInternetAvailable();
    if (!NakamaSessionManager::instance) return;  // the splash is showing

    if (!InternetConnection) {
        TournamentButtonController::instance->SetButtonAppearance();
        if (ScreenManager().BaseScreen() == Screens::Gameplayscreen)
            TournamentStarController::instance->ShowButton();
    } else if (Online().IsConnected()) {
        LeaderboardDataController::instance->SubmitScoreAfterConnectAsync();
        TournamentController::instance->CheckAndSetTournamentStatus();
    } else {
        // Back online without a connected session, so the login comes first.
        Online().ConnectUser();
    }
}

}  // namespace dizava
