#pragma once

#include <map>
#include <string>
#include <vector>

#include "gameplay/records/puzzle.hpp"
#include "tools/commands.hpp"
#include "tools/jobs/position_tester.hpp"
#include "tools/window/log_view.hpp"

struct ImFont;

namespace dizava::tools {

/// What the window shows: the authoring screen, a button for every job, and the log.
class ToolsScene {
public:
    ToolsScene(Toolbox& tools, std::string selection, ImFont* largeFont);

    void Draw();
    /// Closes at once unless records have unsaved changes.
    void AskToClose() { closeAsked_ = true; }
    bool IsClosed() const { return closed_; }
    /// The title of the group whose jobs the window shows.
    const std::string& ShownGroup() const { return CommandGroups().at(shownGroup_).title; }

private:
    void DrawTopBar();
    void DrawWorkArea();
    void DrawJobs();
    void DrawCommand(const Command& command);
    void DrawCloseDialog();
    void ApplySelection();
    void Save(bool keepFindings = false);
    std::vector<Puzzle> ChangedRecords();

    Toolbox& tools_;
    std::string selection_;
    ImFont* largeFont_;
    LogView log_;
    PositionTester positionTester_;
    /// What stands in the input fields, by command.
    std::map<const Command*, Arguments> arguments_;
    /// The changed records as they were when the validator's findings kept them from being stored, if they
    /// were.
    std::vector<Puzzle> refusedRecords_;
    bool wasRefused_ = false;
    size_t shownGroup_ = 0;
    bool showsOverlay_ = false, closeAsked_ = false, closed_ = false;
};

}  // namespace dizava::tools
