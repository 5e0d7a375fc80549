/*
 * Drives a page with a ranked list: opening, closing, refilling, and pinning the player's own row.
 * Refill stops the running fill, empties the list and runs the new one, which typically awaits
 * AwaitFetch, calls AddRow for each record and ends with StartCheckingVisible. AddRow remembers
 * the player's row, and CheckVisible then compares it with the fixed copy frame by frame.
 */
#include "competition/ranking_panel.hpp"

#include "engine/scroll_view.hpp"
#include "meta/rate_controller.hpp"
#include "online/internet_connection_checker.hpp"
#include "online/nakama_session_manager.hpp"
#include "platform/share.hpp"
#include "services/ads_controller.hpp"

namespace dizava {
namespace {

constexpr Vec2 shareHidden{75, -90}, shareEntering{7, -90}, shareShown{-75, -90};

}  // namespace

void RankingPanel::Start() {
    pool.Fill(node, entryTemplate, amountOfPoolFirst);
    ShareButtonIcon->sprite =
        Service<Share>().IsInstalled(RateController::messenger) ? WhatsappSprite : DefaultShareSprite;
    ShareButton->anchoredPosition = shareHidden;
}

void RankingPanel::OpenPage(Screens screen) {
    currentScreen.Enter(screen);
    AdsController::HideBanner();
    ParentPanel->BringToFront();
    ParentPanel->SetActive(true);
}

void RankingPanel::SlideShareButtonIn() {
    CancelTweens(*ShareButton);
    ShareButton->SetScale(1);
    ShareButton->anchoredPosition = shareEntering;
    MoveTo(*ShareButton, shareShown, 0.5f).With(Ease::OutBack).OnComplete([this] {
        Pulse(*ShareButton, 1.2f, 0.5f).Delay(0.35f);
    });
}

void RankingPanel::CloseLeaderboardPanel() {
    // Both sequences must end here, or a late reply would go on filling a closed page.
    filling_.Stop();
    checkingVisible_.Stop();
    CancelTweens(*ShareButton);
    MoveTo(*ShareButton, shareHidden, 0.35f).With(Ease::InBack);
    currentScreen.Restore();
    ParentPanel->SetActive(false);
    ParentPanel->alpha = 1;
    AdsController::ShowBanner();
}

void RankingPanel::Refill(Sequence filling) {
    filling_.Stop();
    ResetList();
    filling_ = Run(std::move(filling));
}

void RankingPanel::ResetList() {
    checkingVisible_.Stop();
    // Must come before MovingEntryYourself is cleared: it brings the row back to scale 1, and
    // otherwise the pool would get an invisible row.
    SetPinned(false);
    FixedEntryYourself->IsYou = false;
    MovingEntryYourself = nullptr;
    for (Node* child : list->content->Children()) {
        LeaderboardEntry* row = child->Get<LeaderboardEntry>();
        // Rows are reused; other children, such as separators, are destroyed.
        row ? pool.Return(*row) : child->Destroy();
    }
    list->SetVerticalPosition(1);
    NoDataPanel->SetActive(false);
    SetWaiting(false);
}

// The caller must have started the fetch, since any status but Pending ends the wait. On false the
// caller should add nothing.
Task<bool> RankingPanel::AwaitFetch(const Board& board) {
    co_await NextFrame();
    if (!HasInternet()) co_return false;
    SetWaiting(true);
    co_await Until([&board] { return board.LeaderboardStatus != LeaderboardStatus::Pending; });
    SetWaiting(false);
    co_return true;
}

LeaderboardEntry& RankingPanel::AddRow(const Board& board, const nakama::Record& record,
                                       std::optional<int> rank) {
    LeaderboardEntry& row = pool.Take(*list->content);
    row.SetButton(board.UserOf(record), record, rank);
    if (row.IsYou) {
        // The fixed copy is filled now, so pinning later is only a matter of showing it.
        FixedEntryYourself->SetButton(row.User, record);
        MovingEntryYourself = row;
    }
    return row;
}

void RankingPanel::PinOwnRow(const nakama::User& user, const nakama::Record& record) {
    FixedEntryYourself->SetButton(user, record);
    SetPinned(true);
}

void RankingPanel::SetPinned(bool pinned) {
    FixedEntryYourself->node.Parent()->SetActive(pinned);
    // The list row is scaled to 0 and not deactivated, so CheckVisible can go on comparing its
    // position.
    if (MovingEntryYourself) MovingEntryYourself->node.SetScale(pinned ? 0 : 1);
}

void RankingPanel::StartCheckingVisible() {
    if (MovingEntryYourself) checkingVisible_ = Run(CheckVisible());
}

Sequence RankingPanel::CheckVisible() {
    // New rows need their positions before the first comparison.
    list->content->UpdateLayout();
    for (std::optional<bool> visible;; co_await NextFrame()) {
        const bool above =
            MovingEntryYourself->node.WorldPosition().y >= FixedEntryYourself->node.WorldPosition().y;
        // The optional starts empty, so the first pass always acts; later passes act only when the
        // row crosses the fixed copy's height.
        if (std::exchange(visible, above) == above) continue;
        LogInfo("{}", above ? "handle visible" : "handle invisible");
        SetPinned(!above);
        if (!above) OnOwnRowPinned();
    }
}

void RankingPanel::RefreshOwnRows() {
    for (const Ref<LeaderboardEntry>& row :
         std::initializer_list<Ref<LeaderboardEntry>>{FixedEntryYourself, MovingEntryYourself}) {
        // There may be no list row, and the fixed copy may not hold the player yet.
        if (row && row->IsYou) row->ShowPlayer(Online().OwnUser());
    }
}

}  // namespace dizava
