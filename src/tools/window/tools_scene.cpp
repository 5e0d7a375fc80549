/*
 * Lays out the whole tools window each frame: a top bar, the work area, the log below it, and the
 * close dialog when it is open. Presses are passed on to the toolbox, while the scene keeps only
 * what the window needs between frames, such as typed arguments, the open group and the last
 * refused save. Selecting and saving run through the workbench's Attempt.
 */
#include "tools/window/tools_scene.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "tools/toolbox.hpp"
#include "tools/window/panels.hpp"

namespace dizava::tools {
namespace {

constexpr float authoringWidth = 620;
constexpr float logHeight = 190;
// Used both as the caption and in the message about a refused save, so the message names the
// button as it appears.
constexpr const char* keepFindingsButton = "Keep findings and save";

void DrawInput(const Parameter& parameter, std::string& value) {
    if (parameter.kind == Parameter::Kind::Lines)
        ImGui::InputTextMultiline("one level a line", &value, {0, 90});
    else
        ImGui::InputText(parameter.name.c_str(), &value);
}

}  // namespace

ToolsScene::ToolsScene(Toolbox& tools, std::string selection, ImFont* largeFont)
    : tools_(tools), selection_(std::move(selection)), largeFont_(largeFont) {
    ImGui::GetStyle().FrameRounding = 4;
    ApplySelection();
}

void ToolsScene::Draw() {
    ImGui::SetNextWindowPos({0, 0});
    // Set each frame, so the window keeps filling the display when that is resized.
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("tools", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    DrawTopBar();
    DrawWorkArea();
    // Takes the height that DrawWorkArea leaves free, so it has to be drawn after it.
    log_.Draw();
    DrawCloseDialog();
    ImGui::End();
}

void ToolsScene::DrawTopBar() {
    ImGui::SetNextItemWidth(200);
    ImGui::InputTextWithHint("Records", "all, or such as 1-9,12", &selection_);
    // Asks about the item drawn just before, so nothing may come between the two. It is true once
    // an edit is finished, which keeps half-typed selections from being applied.
    if (ImGui::IsItemDeactivatedAfterEdit()) ApplySelection();
    ImGui::SameLine(300);
    // The part from ### on is the button's ID, which keeps it the same button while the number in
    // its caption changes.
    if (ImGui::Button(fmt::format("Save ({} changed)###save", tools_.store.Changed().size()).c_str())) Save();
    ImGui::SameLine(470);
    ImGui::Checkbox("Position overlay", &showsOverlay_);
    ImGui::SameLine();
    ImGui::BeginDisabled(tools_.bench.IsIdle());
    if (ImGui::Button("Stop jobs")) tools_.bench.StopAll();
    ImGui::EndDisabled();
    ImGui::SameLine();
    // The button is offered only while the changed records equal those that were refused. A
    // further edit hides it, so findings cannot be kept for records that were not checked.
    // wasRefused_ is tested first, which spares copying the records in other frames.
    if (wasRefused_ && ChangedRecords() == refusedRecords_) {
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.6f, 0.2f, 0.15f, 1));
        if (ImGui::Button(keepFindingsButton)) Save(true);
        ImGui::PopStyleColor();
        ImGui::SameLine();
    }
    // Wrapped, so that a narrow window shows all of it.
    ImGui::TextWrapped("%s   %s", tools_.generator.messageText.c_str(), tools_.importer.infoText.c_str());
}

void ToolsScene::DrawWorkArea() {
    // A negative height means all the space but that much, here the strip for the log.
    ImGui::BeginChild("work", {0, -logHeight}, false, ImGuiWindowFlags_NoScrollbar);
    if (showsOverlay_) {
        DrawPositionOverlay(positionTester_, largeFont_);
    } else {
        ImGui::BeginChild("authoring", {authoringWidth, 0}, true);
        DrawAuthoringPanel(tools_.screen, largeFont_);
        ImGui::EndChild();
        ImGui::SameLine();
        DrawJobs();
    }
    ImGui::EndChild();
}

void ToolsScene::DrawJobs() {
    ImGui::BeginChild("jobs", {0, 0}, true);
    // The tab bar shows a clicked tab's jobs a frame or more after the click, and until then the previous
    // tab's buttons take presses; so the jobs follow the click at once.
    const auto& groups = CommandGroups();
    if (ImGui::BeginTabBar("groups")) {
        for (size_t group = 0; group < groups.size(); ++group) {
            // The bar's own selection follows, in the next frame, a click that it took for a mere hover.
            const bool isOpen = ImGui::BeginTabItem(groups[group].title.c_str(), nullptr,
                                                    group == shownGroup_ ? ImGuiTabItemFlags_SetSelected : 0);
            // Refers to the tab drawn just above, whether or not it is the open one.
            if (ImGui::IsItemClicked()) shownGroup_ = group;
            if (isOpen) ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    const auto& [title, commands] = groups.at(shownGroup_);
    // The title serves as the ID, so each group keeps its own scroll position.
    ImGui::BeginChild(title.c_str());
    for (const Command& command : commands) DrawCommand(command);
    ImGui::EndChild();
    ImGui::EndChild();
}

void ToolsScene::DrawCommand(const Command& command) {
    // Typed values are kept by the command's address, so the command list has to stay in place
    // while the window lives. The initial arguments are stored only the first time.
    Arguments& arguments = arguments_.try_emplace(&command, command.InitialArguments()).first->second;
    // Keeps fields apart that have the same name in different commands.
    ImGui::PushID(&command);
    const bool pressed = ImGui::Button((command.caption.empty() ? command.name : command.caption).c_str());
    ImGui::SameLine();
    ImGui::TextWrapped("%s", command.help.c_str());
    for (size_t i = 0; i < arguments.size(); ++i) DrawInput(command.parameters[i], arguments[i]);
    ImGui::Separator();
    ImGui::PopID();
    // Started after the inputs are drawn, so the command gets what was typed up to this frame.
    if (pressed) command.Start(tools_, selection_, arguments);
}

void ToolsScene::DrawCloseDialog() {
    constexpr const char* title = "Some records have unsaved changes";
    // Taken once for each request to close: without changes the scene closes at once, otherwise
    // the dialog opens.
    if (std::exchange(closeAsked_, false)) {
        closed_ = tools_.store.Changed().empty();
        if (!closed_) ImGui::OpenPopup(title);
    }
    if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    if (ImGui::Button("Save and close")) {
        Save();
        // A refused save leaves changed records, so the window stays open and only the dialog
        // goes, leaving the findings in view in the log.
        closed_ = tools_.store.Changed().empty();
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    if (ImGui::Button("Close without saving")) closed_ = true;
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
}

void ToolsScene::ApplySelection() {
    tools_.bench.Attempt([&] {
        tools_.Select(selection_);
        tools_.screen.ShowPuzzle();
        // Cleared last, so that text left there by ShowPuzzle does not stay on screen. If Select
        // throws, neither this nor ShowPuzzle runs.
        tools_.screen.infoText.clear();
    });
}

void ToolsScene::Save(bool keepFindings) {
    tools_.bench.Attempt([&] {
        wasRefused_ = !tools_.Save(keepFindings, fmt::format("press \"{}\"", keepFindingsButton)).empty();
        // Kept for DrawTopBar to compare with the records as they are later.
        refusedRecords_ = wasRefused_ ? ChangedRecords() : std::vector<Puzzle>{};
    });
}

// Gives copies and not the store's pointers, because a pointer would follow later edits and the
// comparison with the refused records would find no difference.
std::vector<Puzzle> ToolsScene::ChangedRecords() {
    std::vector<Puzzle> changed;
    for (const Puzzle* record : tools_.store.Changed()) changed.push_back(*record);
    return changed;
}

}  // namespace dizava::tools
