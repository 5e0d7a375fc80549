#pragma once

#include <span>

#include "engine/node.hpp"
#include "gameplay/records/puzzle.hpp"

namespace dizava {

class GridLayout;
class Text;

/// A plain board of letter buttons, and a notice for what is not there yet.
class UIManager final : public Component {
public:
    Wired<Ref<GridLayout>> grid{"grid"};
    /// Has a text inside.
    Wired<Ref<Node>> cellTemplate{"cellTemplate"};
    Wired<Ref<Node>> comingSoonPanel{"comingSoonPanel"};
    Wired<Ref<Text>> comingSoonText{"comingSoonText"};

    /// The items come row by row; empty and null ones keep their place but are not seen.
    void BuildGrid(std::span<const BoardItem> items);
    void OpenComingSoonPanel(const std::string& s);
    void CloseComingSoonPanel();
};

}  // namespace dizava
