/*
 * Fills a grid with copies of a cell template and scales a notice panel in and out.
 */
#include "gameplay/ui_manager.hpp"

#include "base/text.hpp"
#include "engine/layouts.hpp"
#include "engine/text.hpp"
#include "engine/tween.hpp"

namespace dizava {

void UIManager::BuildGrid(std::span<const BoardItem> items) {
    grid->node.DestroyChildren();
    grid->columnCount = 1;
    for (const BoardItem& item : items) {
        // Columns count from zero, so a highest column of 4 gives five columns. An empty board
        // keeps one.
        grid->columnCount = std::max(grid->columnCount, item.column + 1);
        Node& cell = cellTemplate->Copy(grid->node);
        cell.GetInChildren<Text>()->SetPlain(ToUtf8(item.character));
        cell.SetScale(item.isNotNull() && !item.isEmpty() ? 1 : 0);
    }
}

void UIManager::OpenComingSoonPanel(const std::string& s) {
    comingSoonText->text = Markup(s);
    // A closing tween still under way would otherwise switch the panel off after it has been
    // reopened.
    CancelTweens(*comingSoonPanel);
    comingSoonPanel->SetActive(true);
    comingSoonPanel->SetScale(0);
    ScaleTo(*comingSoonPanel, 1, 0.4f).With(Ease::OutBack);
}

void UIManager::CloseComingSoonPanel() {
    ScaleTo(*comingSoonPanel, 0, 0.3f).With(Ease::InBack).OnComplete([this] {
        comingSoonPanel->SetActive(false);
    });
}

}  // namespace dizava
