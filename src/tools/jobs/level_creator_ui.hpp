#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "tools/core/word_lists.hpp"
#include "tools/core/workbench.hpp"

namespace dizava::tools {

class LevelCreator;

/// The side of the preview's square cells in a container of that size.
float PreviewCellSide(Vec2 container, int rowCount, int columnCount);

/// The authoring screen: the preview and the edits of one record, and the jobs over the list of records.
/// It holds what is shown; the window draws it.
class LevelCreatorUI {
public:
    LevelCreatorUI(Workbench& bench, LevelCreator& generator) : bench_(bench), generator_(generator) {}

    // The shown record: authoring_screen.cpp
    void ShowPuzzle();
    void NextPuzzle();
    void SolveAgain();
    void PrintPuzlesInfoUI() { bench_.Start(PrintPuzlesInfo()); }
    Steps PrintPuzlesInfo();
    Steps clearGrid();
    // Despite their names, the "Satir" edits act on columns and the "Sutun" edits on rows.
    void EnBasaSatirEkle() { Resize({0, 1}, Edge::Start); }
    void EnBastanSatirSil() { Resize({0, -1}, Edge::Start); }
    void EnBasaSutunEkle() { Resize({1, 0}, Edge::Start); }
    void EnBastanSutunSil() { Resize({-1, 0}, Edge::Start); }
    void EnSonaSutunEkle() { Resize({1, 0}, Edge::End); }
    void EnSonaSatirEkle() { Resize({0, 1}, Edge::End); }
    void EnSondanSutunSil() { Resize({-1, 0}, Edge::End); }
    void EnSondanSatirsil() { Resize({0, -1}, Edge::End); }

    // Word lists: word_list_jobs.cpp
    Steps DeleteWords(std::string removals, std::string filenamefrom, std::string filenameto);
    Steps FindWordsByLength(std::string filenamefrom, std::string candidates, std::string filenameto);
    Steps CheckNewList(std::string filenamefrom, std::string filenameto, std::string withoutCounts);
    Steps FormatTurkishWords(std::string filenamefrom, std::string filenameto);
    Steps FindOtherWords1(std::string filenamefrom, std::string filenameto);
    Steps FindOtherWords11(std::string filenamefrom, std::string filenameto);
    Steps FindOtherWords(std::string filenamefrom, std::string filenameto);
    void SetExtraWords();
    Steps FindWordNotIncludeDictionary(std::string filenameto);
    void FindWordNotIncludeDictionaryUI();
    Steps FindWordNotIncludeDictionaryFromFile(std::string filenamefrom, std::string filenameto);
    Steps Test1(std::string filenamefrom, std::string filenameto);

    // Batch edits and listings: batch_jobs.cpp
    void ShuffleAllPuzlesWordsUI() { bench_.Start(ShuffleAllPuzlesWords()); }
    Steps ShuffleAllPuzlesWords();
    Steps ShuffleAllPuzlesWordsSetTitleAndColor();
    void CreatePuzzleLevelList(const std::string& filename);
    Steps AllWordIntoFile(std::string filenameto);
    Steps PrintAllPuzlesInfos(std::string filenameto);
    void PrintAllPuzlesWordsUI(const std::string& filenameto) {
        bench_.Start(PrintAllPuzlesWords(filenameto));
    }
    Steps PrintAllPuzlesWords(std::string filenameto);

    static constexpr const char* recordGapsFile = "sonikisehirolmayanlar.txt";

    /// Builds the preview anew when the shown record is no longer the one it shows, as after a job changed
    /// it. A re-solve shows its result itself.
    void KeepPreviewCurrent();
    /// Fits the shown grid's cells to the space that the preview may use now, which follows the window.
    void FitPreview(Vec2 container);

    /// The space that the preview may use.
    Vec2 containerSize{600, 400};
    float cellSide = 0, cellSpacing = 0;
    /// The letter of each cell of the preview by row and column; empty where there is none.
    std::vector<std::vector<std::string>> GridCellObjects;
    Puzzle* puzzle = nullptr;
    Records puzzles;
    /// True while the record is being solved again.
    bool trying = false;
    std::string infoText;

private:
    enum class Edge { Start, End };

    Steps loadGrid(Puzzle record, int build);
    Steps setGrid(int rowCount, int columnCount);
    void ShowWord(const PuzzleWord& word, const Puzzle& record);
    void Resize(CellPosition change, Edge edge);
    Records::const_iterator PlaceOfShownRecord() const;
    /// One record a frame: logs the line made of each and writes them all, but for the empty ones.
    Steps WriteLinePerRecord(JobFiles files, std::string filenameto,
                             std::function<std::string(const Puzzle&)> lineOf);
    Steps ShuffleAndRename(std::function<void(Puzzle&, int position)> rename);

    Workbench& bench_;
    LevelCreator& generator_;
    /// A preview that is still being built ends when a later one starts.
    int latestBuild_ = 0;
    /// The record as the latest preview shows it.
    std::optional<Puzzle> previewed_;
};

struct GridEdit {
    const char* name;
    void (LevelCreatorUI::*apply)();
};

inline constexpr std::array<GridEdit, 8> gridEdits{{{"add-left", &LevelCreatorUI::EnBasaSatirEkle},
                                                    {"add-right", &LevelCreatorUI::EnSonaSatirEkle},
                                                    {"add-top", &LevelCreatorUI::EnBasaSutunEkle},
                                                    {"add-bottom", &LevelCreatorUI::EnSonaSutunEkle},
                                                    {"cut-left", &LevelCreatorUI::EnBastanSatirSil},
                                                    {"cut-right", &LevelCreatorUI::EnSondanSatirsil},
                                                    {"cut-top", &LevelCreatorUI::EnBastanSutunSil},
                                                    {"cut-bottom", &LevelCreatorUI::EnSondanSutunSil}}};

}  // namespace dizava::tools
