/*
 * Feeds word lists to CrosswordLayout and copies finished layouts into records. SolvePuzzle
 * handles a batch of typed lines and SolvePuzzleAgain a single record; both go through LayOut.
 * They share busy_, so a second job is refused while one is under way. Failures pass mostly
 * through Stop, which leaves a message for display before throwing.
 */
#include "tools/jobs/level_creator.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/text.hpp"
#include "tools/jobs/level_creator_ui.hpp"
#include "tools/layout/grid_shapes.hpp"

namespace dizava::tools {
namespace {

constexpr const char* allDone = "==== all done ========";
constexpr const char* stillBusy = "The generator is still at work";

// Upper-cases and trims the entries and drops empty ones: "kalem, kel,," gives KALEM and KEL.
Words WordsOfLine(const std::string& line) {
    Words words;
    for (const std::string& entry : Split(line, ','))
        if (std::string word = Trim(ToUpper(entry)); !word.empty()) words.push_back(std::move(word));
    return words;
}

void LogGrowth(BoardSize size, LayoutKind kind) {
    if (kind == LayoutKind::First)
        LogInfo("TRYING TO SOLVE");
    else
        LogInfo("TRYING TO SOLVE {} {}", size.row, size.column);
}

void CheckEdges(Puzzle& record) {
    // A record without a used area counts as -1 throughout, so both start edges are logged, yet a
    // count of 0 is not lowered, as -1 < -1 is false.
    const auto [first, last] = UsedAreaOf(record).value_or(UsedArea{{-1, -1}, {-1, -1}});
    if (first.row != 0) LogInfo("{}start row fazla", record.name);
    if (first.column != 0) LogInfo("{}start column fazla", record.name);
    // Removes one row a run. With 8 rows and row 5 the last in use, 5 < 7 gives 7 rows, the next
    // run gives 6, and then 5 < 5 stops it. Unused rows at the top are only logged, as removing
    // them would mean moving the words.
    if (last.row < record.rowCount - 1) {
        LogInfo("{} end row fazla", record.name);
        --record.rowCount;
    }
    if (last.column < record.columnCount - 1) {
        LogInfo("{} end column fazla", record.name);
        --record.columnCount;
    }
}

}  // namespace

void LevelCreator::SolvePuzzle() {
    if (inputField.empty()) Stop("words field can not be empty");
    WriteLog(LogLevel::Info, inputField);
    // The job receives copies of the lines and of the record list, so editing either field does
    // not disturb it.
    bench_.Start(PlaceAllWordsToBoard(SplitAtAny(inputField, "\n\r"), puzzles));
}

Steps LevelCreator::PlaceAllWordsToBoard(Words wordslist, Records records) {
    // Must come before the flag is raised: a refused job that had raised it would lower it on
    // leaving, while the first job still runs.
    if (busy_) Stop(stillBusy);
    const RaisedFlag working(busy_);
    for (size_t j = 0; j < wordslist.size(); ++j) {
        const Words words = WordsOfLine(wordslist[j]);
        if (words.empty()) Stop(fmt::format("Line {} holds no word", j + 1));
        messageText = words.front() + "is solving";
        // Checked line by line, so with three lines and two records the first two are laid out
        // before this throws.
        if (j >= records.size()) throw std::runtime_error("puzzle is null");
        co_yield LayOut(words, LayoutKind::First, records[j]);
        LogInfo("=============={}/{}==============", j + 1, wordslist.size());
        records[j]->LettersInPuzzle = words.front();
    }
    messageText = allDone;
}

Steps LevelCreator::SolvePuzzleAgain(Puzzle* puzzle, LevelCreatorUI* screen) {
    // Tied to the job's own scope, so the screen leaves its solving state on a failure as well.
    const RaisedFlag trying(screen->trying);
    if (busy_) Stop(stillBusy);
    const RaisedFlag working(busy_);
    co_yield screen->clearGrid();
    if (!puzzle) throw std::runtime_error("puzzle is null");
    if (puzzle->PuzzleWords.empty()) Stop("Level " + puzzle->name + " has no words");
    // Has to be read before LayOut, which receives only the words' text and replaces the record's
    // entries.
    const bool hadBonusWord = std::ranges::any_of(puzzle->PuzzleWords, &PuzzleWord::isBonusWord);
    co_yield LayOut(WordsOf(*puzzle), LayoutKind::Again, puzzle);
    if (hadBonusWord) LogWarning("The bonus word of level {} is now an ordinary word", puzzle->name);
    messageText = allDone;
    // Another record may have been chosen during the solve, so the screen is set back to this one
    // before its result is shown.
    screen->puzzle = puzzle;
    screen->ShowPuzzle();
}

Steps LevelCreator::checkPuzzle() {
    co_yield NextFrame{};
    for (Puzzle* record : puzzles) CheckEdges(*record);
    LogInfo(" bitti...");
}

Steps LevelCreator::LayOut(Words words, LayoutKind kind, Puzzle* record) {
    using enum CrosswordLayout::Progress;
    CrosswordLayout layout(words, kind, bench_.random);
    if (const BoardSize size = layout.Board().Size(); kind == LayoutKind::Again)
        LogInfo(" Start TRYING TO SOLVE {} {}", size.row, size.column);
    // Takes one layout step a frame. Stop throws when the words cannot be placed, so WriteInto
    // below is reached only with a finished layout.
    for (auto progress = Working; progress != Finished;) {
        co_yield NextFrame{};
        progress = layout.Step();
        if (progress == Grew) LogGrowth(layout.Board().Size(), kind);
        if (progress == GaveUp) Stop("These words cannot be interlocked: " + Join(words, ", "));
    }
    layout.Board().PrintWordBoard();
    layout.WriteInto(*record);
}

void LevelCreator::Stop(const std::string& message) {
    messageText = message;
    throw std::runtime_error(message);
}

}  // namespace dizava::tools
