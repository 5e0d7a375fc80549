/*
 * Times two leaderboard requests on a board of 1,000 records and on one of 100,000, and reports
 * the ratio, so that a slow machine weighs on both sides. The test backend gets a temporary copy
 * of the server functions with one more that fills boards, and both boards are filled before any
 * timing.
 */
#include <fmt/core.h>

#include "figures.hpp"
#include "support/backend/test_backend.hpp"

namespace dizava::bench {
namespace {

/// Adds records to a board, with the caller in the middle of it.
constexpr const char* fillFunction = R"(
local nk = require("nakama")
nk.register_rpc(function(context, payload)
  local board = nk.json_decode(payload)
  nk.leaderboard_create(board.id, true, "desc", "best", nil, {}, true)
  for score = board.from, board.to do nk.leaderboard_record_write(board.id, nk.uuid_v4(), "other", score, 0) end
  nk.leaderboard_record_write(board.id, context.user_id, context.username, math.floor(board.to / 2), 0)
  return "{}"
end, "fill")
)";

// Of 101 sorted times the 51st is taken, so a few slow runs do not move the result.
double MedianMilliseconds(const std::function<void()>& request) {
    std::vector<double> times;
    for (int run = 0; run < 101; ++run) {
        const double start = NowSeconds();
        request();
        times.push_back(1000 * (NowSeconds() - start));
    }
    return Percentile(times, 0.5);
}

}  // namespace

void MeasureLeaderboardPages() {
    const TempFolder functions;
    std::filesystem::copy(AssetsFolder() / "functions/", functions.Path());
    // Written into the copy before the backend is given that folder.
    WriteFileAtomically(functions / "fill.lua", fillFunction);
    TestBackend backend(functions.Path());
    TestPlayer& player = backend.players.Add("Ada");
    constexpr int step = 1000;
    player.Rpc("fill", {{"id", "small"}, {"from", 1}, {"to", step}});
    // Fills in batches of 1,000: 1 to 1,000, then 1,001 to 2,000 and so on. Each batch writes the
    // caller's score again, and the best one stays, so it ends at 50,000, the middle.
    for (int to = step; to <= 100 * step; to += step)
        player.Rpc("fill", {{"id", "large"}, {"from", to - step + 1}, {"to", to}});

    const auto compare = [](const char* what, const std::function<void(const char*)>& request) {
        const double small = MedianMilliseconds([&] { request("small"); });
        const double large = MedianMilliseconds([&] { request("large"); });
        Report(what, large / small, 3, "x", fmt::format("{:.2f} against {:.2f} ms", large, small));
    };
    compare("page of 100, 100,000 records against 1,000", [&](const char* board) {
        player.client->ListLeaderboardRecordsAsync(player.session, board, 100).Get();
    });
    compare("page around a player, likewise", [&](const char* board) {
        player.client->ListLeaderboardRecordsAroundOwnerAsync(player.session, board, player.id, 100).Get();
    });
}

}  // namespace dizava::bench
