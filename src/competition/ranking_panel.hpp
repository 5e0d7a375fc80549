#pragma once

#include "competition/boards.hpp"
#include "competition/entries.hpp"
#include "engine/pool.hpp"
#include "gameplay/screens.hpp"

namespace dizava {

class ScrollView;

/// A page with a list of ranked players and a share button: what the leaderboard and the tournament have in
/// common. While the player's own row lies below the view, a copy is pinned to the bottom.
class RankingPanel : public Component {
public:
    Wired<Ref<Node>> ParentPanel{"ParentPanel"};
    Wired<Ref<Node>> WaitingPanel{"WaitingPanel"};
    Wired<Ref<Node>> NoDataPanel{"NoDataPanel"};
    Wired<Ref<Node>> ShareButton{"ShareButton"};
    Wired<Ref<Node>> BackButton{"BackButton"};
    Wired<Ref<Image>> ShareButtonIcon{"ShareButtonIcon"};
    Sprite WhatsappSprite, DefaultShareSprite;
    Wired<Ref<ScrollView>> list{"list"};
    Wired<Ref<Text>> RemainingTimeText{"RemainingTimeText"};
    Prefab<LeaderboardEntry> entryTemplate;
    int amountOfPoolFirst = 0;
    /// The pinned copy, whose parent covers the list behind it, and the row in the list, if there is one.
    Ref<LeaderboardEntry> MovingEntryYourself;
    Wired<Ref<LeaderboardEntry>> FixedEntryYourself{"FixedEntryYourself"};

    virtual void CloseLeaderboardPanel();
    /// After the player has changed their name or picture.
    void RefreshOwnRows();

    void Start() override;

protected:
    /// Makes the page the active screen, also when it is open already.
    void OpenPage(Screens screen);
    void SlideShareButtonIn();
    /// Empties the list and runs `filling`, in place of one that is under way.
    void Refill(Sequence filling);
    /// Shows the waiting panel until the fetch is over. False, at once, for a device without a network.
    Task<bool> AwaitFetch(const Board& board);
    LeaderboardEntry& AddRow(const Board& board, const nakama::Record& record, std::optional<int> rank = {});
    void PinOwnRow(const nakama::User& user, const nakama::Record& record);
    void StartCheckingVisible();

    virtual void ResetList();
    virtual void SetWaiting(bool waiting) { WaitingPanel->SetActive(waiting); }
    virtual void OnOwnRowPinned() {}

private:
    Sequence CheckVisible();
    void SetPinned(bool pinned);

    SavedScreen currentScreen;
    Pool<LeaderboardEntry> pool;
    SequenceHandle filling_, checkingVisible_;
};

}  // namespace dizava
