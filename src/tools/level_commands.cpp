/*
 * Ties the commands for making, checking and importing levels to the tools that do the work. Each
 * table row gives a name, a description, the parameters and the function to run. Functions here
 * read their arguments by position, in the order of the row's parameters, so a row and its
 * function must change together. Many tools take their input from fields rather than arguments, so
 * the function fills the fields first and then calls the method. Rows that need no such step name
 * the method directly through Call.
 */
#include <algorithm>

#include "base/log.hpp"
#include "tools/command_tables.hpp"

namespace dizava::tools {
namespace {

using enum Parameter::Kind;

/// The seed that the game's own levels were made from.
constexpr const char* shippedSeed = "1";

// The seed comes first in the row but last in the call. Both file names are taken relative to the
// assets folder.
void MakeLevels(Toolbox& tools, const Arguments& given) {
    const auto& assets = tools.bench.assetsFolder;
    tools.bench.Start(tools.MakeLevels(assets / given[1], assets / given[2], NumberIn(given[0])));
}

/// A report on no levels would only say that level 1 is missing.
void RequireLevels(Toolbox& tools) {
    // The check reads the whole store, not the selection. The message then tells an empty folder
    // from one that does not exist, which often means a wrong path.
    if (!tools.store.All().empty()) return;
    const std::filesystem::path& folder = tools.store.Folder();
    throw std::runtime_error(exists(folder) ? "There are no level records in " + folder.string()
                                            : "There is no level folder " + folder.string());
}

void Validate(Toolbox& tools, const Arguments&) {
    RequireLevels(tools);
    tools.bench.Start(tools.validator.Validate());
}

void RunTests(Toolbox& tools, const Arguments&) {
    RequireLevels(tools);
    tools.bench.Start(tools.validator.RunAllTests());
}

void Solve(Toolbox& tools, const Arguments& given) {
    // SolvePuzzle has no parameters and gets its lines through this field, so the field must be
    // set first.
    tools.generator.inputField = given[0];
    tools.generator.SolvePuzzle();
}

void EditGrid(Toolbox& tools, const Arguments& given) {
    const auto edit = std::ranges::find(gridEdits, given[0], &GridEdit::name);
    // An unknown name must stop here, since the end of the table has no entry whose method could
    // be called on the screen.
    if (edit == gridEdits.end()) throw std::runtime_error("\"" + given[0] + "\" is not an edit");
    (tools.screen.*edit->apply)();
}

void CountReuse(Toolbox& tools, const Arguments&) {
    tools.Select("");  // the earlier levels count whether or not they are selected
    tools.screen.PrintPuzlesInfoUI();
    // The count is left in infoText, so it can be logged only after the call above.
    LogInfo("{}", tools.screen.infoText);
}

void Import(Toolbox& tools, const Arguments& given) {
    LevelImporter& importer = tools.importer;
    // The fields below stand in the order of the parameters of \"import\": from, start-index,
    // titles, colors, section-key, city-key, city-name. Both have seven entries. A parameter
    // added, dropped or moved in just one of the two would put texts into the wrong fields or read
    // past the last argument.
    auto argument = given.begin();
    for (InputField* field :
         {&importer.fileNameInputField, &importer.startIndexInputField, &importer.puzzelNamesInputField,
          &importer.puzzleColorsInputField, &importer.puzzleLevelNameInputField,
          &importer.puzzleUpperLevelInputField, &importer.puzzleUpperLeveDispayInputField})
        field->text = *argument++;
    importer.Import();
    LogInfo("{}", importer.infoText);
}

void ImportWords(Toolbox& tools, const Arguments& given) {
    tools.importer.SinglePuzzleWordsInput.text = given[0];
    tools.importer.ImportOnlyPuzzleWords();
}

void ImportExchangeFile(Toolbox& tools, const Arguments& given) {
    // The same field serves \"import\", so each command sets it anew before its call.
    tools.importer.fileNameInputField.text = given[0];
    tools.importer.ImportOnlyPuzzleWordsMulti();
}

void ExportExchangeFile(Toolbox& tools, const Arguments& given) {
    tools.importer.filenameForExport = NumberIn(given[0]);
    // An empty start number leaves puzzleStartNo as the importer has it, which is how an export
    // can go on from where the last one ended.
    if (!given[1].empty()) tools.importer.puzzleStartNo = NumberIn(given[1]);
    tools.importer.ExportCityPuzzles();
}

void FindGapsOfList(Toolbox& tools, const Arguments& given) {
    // This field takes the list to be checked, while the file for the result is passed as an
    // argument.
    tools.importer.DictionaryFileName.text = given[0];
    tools.importer.FindWordsNotIncludeDict(given[1]);
}

void FindGapsOfLevels(Toolbox& tools, const Arguments& given) {
    // Works on the full list of levels, whatever is selected. The row has just one parameter, so
    // given[0] is the file to write.
    tools.importer.FindWordNotIncludeDictionary(tools.validator.AllPuzzles, given[0]);
}

}  // namespace

// A parameter gives its name, then its default, then its kind; the shorter forms leave out the
// kind or both. Defaults are texts even for numbers, as with the seed, which MakeLevels converts
// by NumberIn.
Commands LayoutCommands() {
    return {
        {"make-levels",
         "Make the whole set of levels anew; the two files are among the assets",
         {{"seed", shippedSeed, Number},
          {"words", "Config/grid-words.txt"},
          {"cities", "Config/cities.json"}},
         MakeLevels},
        {"solve", "Lay out each line of words into the next selected record", {{"from", "", Lines}}, Solve},
        {"solve-again",
         "Lay out the words of one record anew",
         {},
         Call(&Toolbox::screen, &LevelCreatorUI::SolveAgain)},
        {"check-edges",
         "Report unused edge rows and columns, and trim the last ones",
         {},
         Call(&Toolbox::generator, &LevelCreator::checkPuzzle)},
        {"edit-grid",
         "Change one record's grid: add- or cut- with left, right, top or bottom",
         {{"edit", ""}},
         EditGrid},
        {"reuse-counts", "Count the earlier levels that use each word of one record", {}, CountReuse},
    };
}

// \"validate\" and \"run-tests\" have functions of their own because they first require levels and
// then hand their work to the bench. The other rows need neither step and go straight to the
// validator. The text after the function is optional: \"validate\" and \"test-metadata\" do
// without it.
Commands ValidatorCommands() {
    // Names a member of Toolbox, not an object, so the table can be built before there is any
    // Toolbox to run it on.
    constexpr auto validator = &Toolbox::validator;
    return {
        {"validate", "Run every test on all levels", {}, Validate},
        {"list-levels",
         "List the words of all levels",
         {{"to", "AllPuzzleWords.txt"}},
         Call(validator, &PuzzleTester::PrintAllPuzlesWords),
         "Liste Cikar"},
        {"run-tests", "Run the nine tests that uncrossed levels pass too", {}, RunTests, "Run All Tests"},
        {"test-metadata",
         "Test only the names, keys and colours",
         {},
         Call(validator, &PuzzleTester::RunMetaDataTest)},
        {"list-sections",
         "List the cities and their sections",
         {{"to", "PuzzleMetaDataInfos.txt"}},
         Call(validator, &PuzzleTester::PuzzleMetaDataInfos),
         "Print meta data"},
        {"merge-dictionaries",
         "Merge a second dictionary into the first; both are files among the assets",
         {{"first", "Config/tdksozluk.json"}, {"second"}, {"to", "dict.json"}},
         Call(validator, &PuzzleTester::MergeDictionary),
         "Merge Dict"},
        {"list-colors",
         "List the colour of each section",
         {{"to", "PuzzleMetaDataInfosColor.txt"}},
         Call(validator, &PuzzleTester::PuzzleMetaDataColorsInfos),
         "Puzzle Color"},
    };
}

// The three uncross rows differ in reach, which the method names do not show clearly:
// MakeUncrossedSingle is for one record, UncrossAllpuzzle for the selected ones and
// puzzlelariduzelt for all levels. Rows that fill importer fields use the functions above, and the
// order of their parameters is the order of given[0], given[1] and so on.
Commands ImporterCommands() {
    constexpr auto importer = &Toolbox::importer;
    return {
        {"import",
         "Make an uncrossed level of each line of words; the start index counts from 0",
         {{"from", "", Lines},
          {"start-index"},
          {"titles"},
          {"colors"},
          {"section-key"},
          {"city-key"},
          {"city-name"}},
         Import},
        {"import-words", "Give one record these words, uncrossed", {{"words"}}, ImportWords},
        {"import-exchange",
         "Fill the selected records from an exchange file",
         {{"from"}},
         ImportExchangeFile},
        {"export-exchange",
         "Write the selected records to <file-number>.json, numbered from the start; without one, from 1, "
         "or in the window from where the last export ended",
         {{"file-number", "1", Number}, {"start-number", "", Number}},
         ExportExchangeFile},
        {"uncross-one", "Uncross one record", {}, Call(importer, &LevelImporter::MakeUncrossedSingle)},
        {"uncross", "Uncross the selected records", {}, Call(importer, &LevelImporter::UncrossAllpuzzle)},
        {"uncross-all", "Uncross all levels", {}, Call(importer, &LevelImporter::puzzlelariduzelt)},
        {"gaps-of-list",
         "List the words of a file that the dictionary lacks",
         {{"from"}, {"to", "OlmayanZidadaler.txt"}},
         FindGapsOfList},
        {"gaps-of-levels",
         "List the words of all levels that the dictionary lacks",
         {{"to", "sondortsehirolmayanlar.txt"}},
         FindGapsOfLevels},
    };
}

}  // namespace dizava::tools
