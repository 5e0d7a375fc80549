#pragma once

#include <fstream>

#include "base/files.hpp"
#include "base/text.hpp"
#include "competition/ranking_panel.hpp"
#include "engine/scroll_view.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/internet_connection_checker.hpp"
#include "platform/preferences.hpp"
#include "support/game/online_test.hpp"

namespace dizava {

class CompetitionTest : public OnlineTest {
protected:
    /// No interstitials, and no daily gift, which needs a video.
    CompetitionTest() {
        options.settings.Set("mediation_fill=banner");
        options.settings.Set("backfill_fill=banner");
    }

    /// Taps once the target has come to rest, and waits for what opens.
    void Open(const std::string& target) {
        game->WaitForButton(target);
        game->Wait(0.5);
        game->Tap(target);
        game->Wait(0.6);
    }

    void SetNetwork(bool up) {
        game->SetNetwork(up);
        game->WaitUntil("the probe", [up] { return HasInternet() == up; });
        game->Wait(0.5);
    }

    void SkipTo(DateTime moment) { backend.clock.Advance(moment - backend.clock.UtcNow()); }

    /// Restarts the server without these of its functions; without any, as it was.
    void BreakFunctions(std::initializer_list<std::string> names) {
        std::vector<std::pair<std::string, std::string>> replacements;
        for (const std::string& name : names)
            replacements.emplace_back('"' + name + '"', "\"gone_" + name + '"');
        PatchFunctions(replacements);
    }

    /// Restarts the server with each text of its functions' sources replaced, as by a server of another kind.
    void PatchFunctions(const std::vector<std::pair<std::string, std::string>>& replacements) {
        backend.options.functionsFolder = functions_.Path();
        for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder() / "functions")) {
            std::ifstream in(entry.path());
            std::string source(std::istreambuf_iterator<char>(in), {});
            for (const auto& [from, to] : replacements) source = ReplaceAll(source, from, to);
            std::ofstream(functions_.Path() / entry.path().filename()) << source;
        }
        backend.Restart();
    }

    /// "place name score" for each row, and "..." for the separator.
    static std::vector<std::string> Rows(const RankingPanel& panel) {
        std::vector<std::string> rows;
        for (const Node* child : panel.list->content->Children()) {
            const auto* row = child->Get<LeaderboardEntry>();
            rows.push_back(row ? fmt::format("{} {} {}", row->Rank,
                                             row->IsYou ? "you" : row->User.DisplayName,
                                             row->leaderboardRecord.Score)
                               : "...");
        }
        return rows;
    }

    static Screens Screen() { return ScreenManager().ActiveScreen(); }

private:
    TempFolder functions_;
};

}  // namespace dizava
