#pragma once

#include <map>

#include "teams/team_menu_tab.hpp"
#include "teams/team_records.hpp"

namespace dizava {

class TeamBadge;

/// How the player stands towards a team.
enum class TeamStanding { Own, Requested, ScoreTooLow, MayJoin };
TeamStanding StandingTowards(const ApiJoinGroup& group);

/// A button that says what the player can do about a team: see it, withdraw from it or join it.
struct TeamJoinButton {
    Ref<Button> button;
    Color green, red;

    void Show(TeamStanding standing) const;
};

/// A team's card, in the suggestions and in the results of a search.
class TeamSearchResultItem final : public Component {
public:
    ApiJoinGroup group;
    Wired<Ref<TeamBadge>> teamBadge{"teamBadge"};
    Wired<Ref<Text>> teamNameText{"teamNameText"};
    Wired<Ref<Text>> membersText{"membersText"};
    Wired<Ref<Text>> criteriaText{"criteriaText"};
    Wired<Ref<Node>> criteriaContainer{"criteriaContainer"};
    TeamJoinButton joinButton;

    void Set(ApiJoinGroup shown);
    /// Opens the team's pop-up.
    void OnClickButton();
    void OnClickJoinButton();
    void OnClickCancelRequest();
};

class TeamCardsTab : public TeamListTab {
public:
    Prefab<TeamSearchResultItem> cardTemplate;
    std::vector<ApiJoinGroup> groupList;
    /// By group id.
    std::map<std::string, Ref<TeamSearchResultItem>> TeamSearchResultItems;

    /// Draws `groupList`.
    void OnSearcResultFetched();
    /// Brings the card of a team up to date, if there is one.
    void RedrawCard(const std::string& groupId);
    /// Gives whether the request is gone; the player has been told when it is not.
    Task<bool> CancelRequest(std::string groupId);

protected:
    SequenceHandle fetching_;
};

/// The tab whose cards the player is looking at.
TeamCardsTab& ActiveCardsTab();

class TeamJoinResultTab final : public TeamCardsTab {
public:
    void Show() override;
    /// Fetches suggestions, in place of a fetch that is still waiting.
    void SearchGroups();

private:
    Sequence FetchSuggestions();
};

class TeamSearchResultTab final : public TeamCardsTab {
public:
    /// Shown until the first search.
    Wired<Ref<Node>> InvitationPanel{"InvitationPanel"};

    void Show() override;
    void SearchByName(const std::string& text);

private:
    Sequence FetchByName(std::string text);
};

}  // namespace dizava
