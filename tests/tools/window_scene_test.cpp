#include <imgui.h>
#include <imgui_internal.h>

#include "tools/toolbox.hpp"
#include "tools/tools_fixture.hpp"
#include "tools/window/tools_scene.hpp"

// The window's scene, drawn without a display: each frame is laid out as on the screen, and the pointer is
// placed where an item was drawn.
namespace dizava::tools {
namespace {

class ToolsWindow : public ToolsTest {
protected:
    ToolsWindow() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {1280, 800};
        io.DeltaTime = 1.f / 60;
        io.Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~ToolsWindow() override {
        scene_.reset();
        tools_.reset();
        ImGui::DestroyContext();
    }

    void Open() {
        tools_ = std::make_unique<Toolbox>(ToolFolders{folder.Path(), folder.Path(), Levels()}, 1);
        scene_ = std::make_unique<ToolsScene>(*tools_, "", ImGui::GetIO().Fonts->Fonts[0]);
        // The tab bar places its tabs in the second frame.
        Frame();
        Frame();
    }

    /// Draws one frame, with the button held down or not, and gives the jobs their step.
    void Frame(bool pressed = false) {
        ImGui::GetIO().MouseDown[0] = pressed;
        ImGui::NewFrame();
        scene_->Draw();
        ImGui::Render();
        tools_->bench.Frame();
    }

    void RunFramesUntilIdle() {
        while (!tools_->bench.IsIdle()) Frame();
    }

    /// Moves the pointer over the tab with that title, then holds the button down for one frame.
    void PressTab(const std::string& title) {
        ImGuiTabBar& bar = *ImGui::GetCurrentContext()->TabBars.GetByIndex(0);
        const auto tab = std::ranges::find_if(
            bar.Tabs, [&](const ImGuiTabItem& tab) { return bar.GetTabName(&tab) == title; });
        ASSERT_NE(tab, bar.Tabs.end()) << title;
        ImGui::GetIO().MousePos = {bar.BarRect.Min.x + tab->Offset + tab->Width / 2,
                                   bar.BarRect.GetCenter().y};
        Frame();
        Frame(true);
    }

    /// The tab whose heading is lit.
    static std::string SelectedTab() {
        ImGuiTabBar& bar = *ImGui::GetCurrentContext()->TabBars.GetByIndex(0);
        const auto tab = std::ranges::find(bar.Tabs, bar.SelectedTabId, &ImGuiTabItem::ID);
        return tab == bar.Tabs.end() ? "" : bar.GetTabName(&*tab);
    }

    void RunJob(const std::string& name, const Arguments& arguments) {
        for (const auto& group : CommandGroups())
            for (const Command& command : group.commands)
                if (command.name == name) command.Start(*tools_, "", arguments);
        RunFramesUntilIdle();
        // What the job's end started in the frame after it.
        Frame();
        RunFramesUntilIdle();
    }

    /// The letters of the record's cells, as the preview should show them.
    static std::vector<Words> CellsOf(const Puzzle& record) {
        std::vector<Words> cells(record.rowCount, Words(record.columnCount));
        for (const PuzzleWord& entry : record.PuzzleWords)
            for (int k = 0; const CellPosition cell : dizava::CellsOf(entry))
                cells[cell.row][cell.column] = Substring(entry.word, k++, 1);
        return cells;
    }

    std::unique_ptr<Toolbox> tools_;
    std::unique_ptr<ToolsScene> scene_;
};

TEST_F(ToolsWindow, ShowsTheJobsOfATabFromTheFrameItIsClickedIn) {
    Store(Level("1", "KALE"));
    Open();
    for (const std::string title : {"Importer", "Layout", "Batches"}) {
        PressTab(title);
        EXPECT_EQ(scene_->ShownGroup(), title);
        Frame();
        EXPECT_EQ(scene_->ShownGroup(), title);
        EXPECT_EQ(SelectedTab(), title);
    }
}

TEST_F(ToolsWindow, ShowsTheRecordThatAJobHasChanged) {
    Store(Level("1", "KALE"));
    Open();
    const Puzzle& shown = *tools_->screen.puzzle;
    const auto before = CellsOf(shown);
    EXPECT_EQ(tools_->screen.GridCellObjects, before);

    RunJob("solve", {"ELMA, KEL"});
    ASSERT_EQ(shown.LettersInPuzzle, "ELMA");
    EXPECT_NE(CellsOf(shown), before);
    EXPECT_EQ(tools_->screen.GridCellObjects, CellsOf(shown));

    RunJob("import-words", {"KALEM, KALE"});
    EXPECT_EQ(tools_->screen.GridCellObjects, CellsOf(shown));
}

}  // namespace
}  // namespace dizava::tools
