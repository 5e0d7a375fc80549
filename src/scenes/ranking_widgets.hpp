#pragma once

#include "competition/player_row.hpp"
#include "scenes/frames.hpp"

/// Lists of ranked players, and the crown track.
namespace dizava {

class CrownScroller;
class RankingPanel;

inline constexpr float playerRowHeight = 132;

struct PlayerRowStyle {
    Sprite scoreIcon = "Sprites/star";
    /// Kept free at the right end, for further columns.
    float extraRoom = 0;
    float scoreWidth = 170;
};

/// Gives a row, whose node is playerRowHeight high, its look.
void DressPlayerRow(PlayerRow& row, const PlayerRowStyle& style = {});

template <class Row>
Row& AddPlayerRow(Node& parent, std::string name, const PlayerRowStyle& style = {}) {
    Row& row = parent.AddChild(std::move(name), FromBottom(16, playerRowHeight)).template Add<Row>();
    DressPlayerRow(row, style);
    return row;
}

/// Fills a page, below a header of the given height, with the list and the notices of a panel whose
/// `entryTemplate` is set, and binds its buttons. Gives the room that the list takes.
Node& DressRankingPanel(RankingPanel& panel, const PageParts& page, float headerHeight,
                        std::string pinnedName);

/// An inactive picture with a remark below it, which takes the place of a list without rows.
Node& ListNotice(Node& parent, std::string name, Sprite picture, Markup text);

inline constexpr float crownTrackHeight = 330;
CrownScroller& AddCrownTrack(Node& parent, std::string name, const Placement& place);

}  // namespace dizava
