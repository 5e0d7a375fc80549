/*
 * Draws the authoring panel for the shown record and the overlay for testing positions. Both are
 * redrawn in full each frame from the state of the object they are given, and pressed buttons call
 * straight back into that object. Tiles and labels go directly to the window's draw list at screen
 * coordinates, so they take no part in Dear ImGui's own layout.
 */
#include "tools/window/panels.hpp"

#include <imgui.h>

#include <cfloat>
#include <span>

#include "base/text.hpp"
#include "tools/jobs/level_creator_ui.hpp"
#include "tools/jobs/position_tester.hpp"

namespace dizava::tools {
namespace {

constexpr ImU32 emptyCell = IM_COL32(48, 56, 78, 255);
constexpr ImU32 fullCell = IM_COL32(255, 248, 236, 255);
constexpr ImU32 ink = IM_COL32(34, 48, 79, 255);

// Measures the text first and sets its corner half its extent away from the tile's centre. The
// corners are rounded by an eighth of the height.
void DrawTile(Rect area, ImU32 color, const std::string& text, ImFont* font, float fontSize) {
    ImDrawList& canvas = *ImGui::GetWindowDrawList();
    canvas.AddRectFilled({area.min.x, area.min.y}, {area.max.x, area.max.y}, color, area.Size().y / 8);
    const ImVec2 extent = font->CalcTextSizeA(fontSize, FLT_MAX, 0, text.c_str());
    const Vec2 corner = area.Center() - Vec2{extent.x, extent.y} / 2;
    canvas.AddText(font, fontSize, {corner.x, corner.y}, ink, text.c_str());
}

void DrawPreview(LevelCreatorUI& screen, ImFont* font) {
    const ImVec2 origin = ImGui::GetCursorScreenPos(), space = ImGui::GetContentRegionAvail();
    // The cell size leaves out the spacing, which adds up to a tenth.
    screen.FitPreview(Vec2{space.x, space.y} / 1.1f);
    // Read after FitPreview, which fits the cells to the space that is left.
    const float side = screen.cellSide, pitch = side + screen.cellSpacing;
    for (float y = origin.y; const Words& row : screen.GridCellObjects) {
        // Centres each row by itself. A row has one gap fewer than cells, hence the spacing added
        // back: three cells of 50 with gaps of 5 are 3 * 55 - 5 = 160 wide, and in a space of 300
        // they start at 70.
        float x = origin.x + (space.x - pitch * static_cast<float>(row.size()) + screen.cellSpacing) / 2;
        for (const std::string& letter : row) {
            // An empty string marks a cell without a letter. The letter takes 85% of the cell, but
            // no more than the font's own size, so it is not scaled up.
            DrawTile({{x, y}, {x + side, y + side}}, letter.empty() ? emptyCell : fullCell, letter, font,
                     std::min(side * 0.85f, font->FontSize));
            x += pitch;
        }
        y += pitch;
    }
}

void DrawScreenButtons(LevelCreatorUI& screen) {
    static constexpr GridEdit actions[] = {{"Show", &LevelCreatorUI::ShowPuzzle},
                                           {"Next", &LevelCreatorUI::NextPuzzle},
                                           {"Solve again", &LevelCreatorUI::SolveAgain},
                                           {"Reuse counts", &LevelCreatorUI::PrintPuzlesInfoUI},
                                           {"Liste Cikar", &LevelCreatorUI::FindWordNotIncludeDictionaryUI}};
    const auto drawRow = [&](std::span<const GridEdit> row) {
        for (const auto& [name, apply] : row) {
            // The name is also the button's Dear ImGui ID, so two buttons in this window must not
            // share one.
            if (ImGui::Button(name, {110, 0})) (screen.*apply)();
            ImGui::SameLine();
        }
        // Ends the line that the last SameLine left open, so that the next row starts below.
        ImGui::NewLine();
    };
    drawRow(actions);
    // Both calls need at least four entries in gridEdits, and with more than eight the middle ones
    // would show in neither row.
    drawRow(std::span(gridEdits).first(4));
    drawRow(std::span(gridEdits).last(4));
}

bool ButtonAt(const char* caption, ImVec2 position) {
    ImGui::SetCursorScreenPos(position);
    return ImGui::Button(caption, {100, 50});
}

/// One value a line: wrapping by width would break inside a number, at its decimal point.
void LabelAt(const std::string& text, ImVec2 position, ImFont* font) {
    // Text such as "(1.5, 2.0)(3.0, 4.0)" is broken after each closing bracket and shows as two
    // lines.
    const std::string lines = ReplaceAll(text, ")", ")\n");
    ImGui::GetWindowDrawList()->AddText(font, 40, position, fullCell, lines.c_str());
}

}  // namespace

void DrawAuthoringPanel(LevelCreatorUI& screen, ImFont* largeFont) {
    if (!screen.puzzle) return ImGui::TextUnformatted("No record is selected.");
    // Called before anything is drawn, so that the preview below belongs to the record in its
    // present state.
    screen.KeepPreviewCurrent();
    const Puzzle& record = *screen.puzzle;
    ImGui::Text("Level %s   %s, %s   %d x %d   wheel %s", record.name.c_str(),
                record.puzzleUpperDisplay.c_str(), record.puzzleName.c_str(), record.rowCount,
                record.columnCount, record.LettersInPuzzle.c_str());
    DrawScreenButtons(screen);
    ImGui::TextWrapped("%s", screen.infoText.c_str());
    // Comes last because it fills whatever space the text and buttons above leave over.
    DrawPreview(screen, largeFont);
}

void DrawPositionOverlay(PositionTester& tester, ImFont* largeFont) {
    const ImGuiIO& io = ImGui::GetIO();
    // The size is set anew each frame and before Update, so the tester follows a resized window.
    tester.screenSize = {io.DisplaySize.x, io.DisplaySize.y};
    tester.Update(io.DeltaTime);
    for (const auto& [element, name] :
         {std::pair{tester.shopButton, "shopButton"}, {tester.overlay, "overlay"}}) {
        const Rect world = tester.WorldRect(element);
        // The tester measures y from the bottom of the screen and Dear ImGui from the top: on a
        // screen 720 high, a centre at y 100 is drawn at y 620. Only the centre is mirrored, the
        // size stays as it is.
        const Rect area =
            Rect::Around({world.Center().x, tester.screenSize.y - world.Center().y}, world.Size());
        DrawTile(area, fullCell, name, ImGui::GetFont(), ImGui::GetFontSize());
    }
    // Beside the buttons, which end at x 110, and above the log strip of the smallest window.
    LabelAt(tester.OwnLabel(), {120, 200}, largeFont);
    LabelAt(tester.ShopButtonLabel(), {120, 360}, largeFont);
    // The buttons are handled after the tiles and labels are drawn, so the effect of a press shows
    // from the next frame on.
    if (ButtonAt("get", {10, 200})) tester.LogCorners();
    if (ButtonAt("go", {10, 360})) tester.MoveToShopButton();
}

}  // namespace dizava::tools
