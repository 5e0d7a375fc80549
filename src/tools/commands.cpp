#include "tools/commands.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/text.hpp"
#include "tools/toolbox.hpp"

namespace dizava::tools {
namespace {

using enum Parameter::Kind;
using Commands = std::vector<Command>;

/// The seed that the game's own levels were made from.
constexpr const char* shippedSeed = "1";

/// For an argument of the kind Number, which has been checked.
int NumberIn(const std::string& argument) {
    return *ParseInt(argument);
}

/// Starts an operation of one tool, passing it the command's arguments in order.
template <class Tool, class Result, class... Texts>
auto Call(Tool Toolbox::* tool, Result (Tool::*operation)(Texts...)) {
    return [=](Toolbox& tools, const Arguments& arguments) {
        [&]<size_t... i>(std::index_sequence<i...>) {
            if constexpr (std::is_void_v<Result>)
                (tools.*tool.*operation)(arguments.at(i)...);
            else
                tools.bench.Start((tools.*tool.*operation)(arguments.at(i)...));
        }(std::index_sequence_for<Texts...>());
    };
}

void MakeLevels(Toolbox& tools, const Arguments& given) {
    const auto& assets = tools.bench.assetsFolder;
    tools.bench.Start(tools.MakeLevels(assets / given[1], assets / given[2], NumberIn(given[0])));
}

void Solve(Toolbox& tools, const Arguments& given) {
    tools.generator.inputField = given[0];
    tools.generator.SolvePuzzle();
}

void EditGrid(Toolbox& tools, const Arguments& given) {
    const auto edit = std::ranges::find(gridEdits, given[0], &GridEdit::name);
    if (edit == gridEdits.end()) throw std::runtime_error("\"" + given[0] + "\" is not an edit");
    (tools.screen.*edit->apply)();
}

void CountReuse(Toolbox& tools, const Arguments&) {
    tools.Select("");  // the earlier levels count whether or not they are selected
    tools.screen.PrintPuzlesInfoUI();
    LogInfo("{}", tools.screen.infoText);
}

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

Commands ValidatorCommands() {
    constexpr auto validator = &Toolbox::validator;
    return {
        {"validate", "Run every test on all levels", {}, Call(validator, &PuzzleTester::Validate)},
        {"list-levels",
         "List the words of all levels",
         {{"to", "AllPuzzleWords.txt"}},
         Call(validator, &PuzzleTester::PrintAllPuzlesWords),
         "Liste Cikar"},
        {"run-tests",
         "Run the nine tests that uncrossed levels pass too",
         {},
         Call(validator, &PuzzleTester::RunAllTests),
         "Run All Tests"},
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
         "Merge two dictionaries from among the assets",
         {{"first", "Config/vxtdksozluk.json"}, {"second", "Config/vxmtdksozluk.json"}, {"to", "dict.json"}},
         Call(validator, &PuzzleTester::MergeDictionary),
         "Merge Dict"},
        {"list-colors",
         "List the colour of each section",
         {{"to", "PuzzleMetaDataInfosColor.txt"}},
         Call(validator, &PuzzleTester::PuzzleMetaDataColorsInfos),
         "Puzzle Color"},
    };
}

void Import(Toolbox& tools, const Arguments& given) {
    LevelImporter& importer = tools.importer;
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
    tools.importer.fileNameInputField.text = given[0];
    tools.importer.ImportOnlyPuzzleWordsMulti();
}

void ExportExchangeFile(Toolbox& tools, const Arguments& given) {
    tools.importer.filenameForExport = NumberIn(given[0]);
    if (!given[1].empty()) tools.importer.puzzleStartNo = NumberIn(given[1]);
    tools.importer.ExportCityPuzzles();
}

void FindGapsOfList(Toolbox& tools, const Arguments& given) {
    tools.importer.DictionaryFileName.text = given[0];
    tools.importer.FindWordsNotIncludeDict(given[1]);
}

void FindGapsOfLevels(Toolbox& tools, const Arguments& given) {
    tools.importer.FindWordNotIncludeDictionary(tools.validator.AllPuzzles, given[0]);
}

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
         "Write the selected records to <file-number>.json; without a start, the numbering goes on",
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

Commands WordListCommands() {
    constexpr auto screen = &Toolbox::screen;
    return {
        {"delete-words",
         "Copy a list without the words of another",
         {{"removals", "removel_list.txt"},
          {"from", "_7extendedlist.txt"},
          {"to", "Deleted7extendedlist.txt"}},
         Call(screen, &LevelCreatorUI::DeleteWords)},
        {"spell-lines",
         "Write a generator line for each base word",
         {{"from"}, {"candidates", "Deleted7extendedlist.txt"}, {"to"}},
         Call(screen, &LevelCreatorUI::FindWordsByLength)},
        {"count-uses",
         "Count how often the selected records use the words of each line",
         {{"from", "NewList.txt"}, {"to"}, {"to-without-counts", "CheckedWithoutCount.txt"}},
         Call(screen, &LevelCreatorUI::CheckNewList)},
        {"extras-from-brackets",
         "List each record's extra words, from lines such as kitap [tap, kat]",
         {{"from"}, {"to"}},
         Call(screen, &LevelCreatorUI::FormatTurkishWords)},
        {"extras-from-words",
         "List each record's extra words, from one list of words",
         {{"from"}, {"to"}},
         Call(screen, &LevelCreatorUI::FindOtherWords1)},
        {"set-extra-words",
         "The same, from ikisehirtumzidadaler.txt to ikisehirtumzidadalerout.txt",
         {},
         Call(screen, &LevelCreatorUI::SetExtraWords)},
        {"extras-from-lines",
         "List each record's extra words, from a line for each record",
         {{"from"}, {"to"}},
         Call(screen, &LevelCreatorUI::FindOtherWords)},
        {"extras-from-levels",
         "List the words of other levels that each record's wheel spells",
         {{"from", "AllWordIntoFile.txt"}, {"to", "farkvar.txt"}},
         Call(screen, &LevelCreatorUI::Test1)},
        {"gaps-of-records",
         "List the words of the selected records that the dictionary lacks",
         {{"to", LevelCreatorUI::recordGapsFile}},
         Call(screen, &LevelCreatorUI::FindWordNotIncludeDictionary)},
        {"gaps-of-file",
         "Log and list the words of a file that the dictionary lacks",
         {{"from", "amsterdamvehongkongbutunhepsi.txt"}, {"to", "amsterdamvehongkongdahilolmayanlar.txt"}},
         Call(screen, &LevelCreatorUI::FindWordNotIncludeDictionaryFromFile)},
    };
}

void PickByLength(Toolbox& tools, const Arguments& given) {
    tools.fileManager.len = NumberIn(given[0]);
    tools.bench.Start(tools.fileManager.Find4Words(given[1], given[2]));
}

void MakeAnagramLines(Toolbox& tools, const Arguments& given) {
    tools.fileManager.len = NumberIn(given[0]);
    tools.fileManager.CreateNewFile(given[1], given[2], given[3]);
}

Commands PreparationCommands() {
    constexpr auto files = &Toolbox::fileManager;
    const Parameter first{"first", "tr1.txt"}, second{"second", "tr2.txt"}, length{"length", "4", Number};
    const std::string merged = "MergedList.txt", filtered = "MergedAndFilteredWordList.txt";
    return {
        {"merge-lists",
         "Merge the words of three to seven letters of two lists",
         {first, second, {"to", merged}},
         Call(files, &FileManager::MergeTwoFile)},
        {"normalise-list",
         "Drop apostrophes and circumflexes",
         {{"from", merged}, {"to", filtered}},
         Call(files, &FileManager::DeleteKesmeisatertiolanlarWords)},
        {"pick-length",
         "Pick the words of one length, by default into Word<length>.txt",
         {length, {"from", filtered}, {"to"}},
         PickByLength},
        {"anagram-lines",
         "Write generator lines for those words, by default into LListof<length>Word.txt",
         {length, {"candidates", filtered}, {"from"}, {"to"}},
         MakeAnagramLines},
        {"compare-lists",
         "Log which words of one list are in another",
         {first, second},
         Call(files, &FileManager::MergeTwoFileAndFind37Words)},
    };
}

Commands BatchCommands() {
    constexpr auto screen = &Toolbox::screen;
    return {
        {"name-as-bangkok",
         "Shuffle the selected wheels and give them Bangkok's names and colours",
         {},
         Call(screen, &LevelCreatorUI::ShuffleAllPuzlesWordsUI)},
        {"name-as-canal-city",
         "Shuffle the selected wheels and give them the canal city's titles",
         {},
         Call(screen, &LevelCreatorUI::ShuffleAllPuzlesWordsSetTitleAndColor)},
        {"list-base-words",
         "List the first word of each selected record",
         {{"to"}},
         Call(screen, &LevelCreatorUI::CreatePuzzleLevelList)},
        {"list-distinct-words",
         "List the words of the selected records on one line",
         {{"to", "AllWordIntoFile.txt"}},
         Call(screen, &LevelCreatorUI::AllWordIntoFile)},
        {"list-names",
         "List the section key and name of each selected record",
         {{"to"}},
         Call(screen, &LevelCreatorUI::PrintAllPuzlesInfos)},
        {"list-words",
         "List the words of each selected record",
         {{"to"}},
         Call(screen, &LevelCreatorUI::PrintAllPuzlesWordsUI)},
        {"export-words",
         "List the number and the words of each selected record",
         {{"to"}},
         Call(&Toolbox::exporter, &LevelWordsExporter::ExportSelected)},
        {"export-all-words",
         "List the number and the words of all levels",
         {{"to"}},
         Call(&Toolbox::exporter, &LevelWordsExporter::ExportAll)},
    };
}

void CheckArgument(const Parameter& parameter, const std::string& argument) {
    const bool isLeftOut = argument.empty() && parameter.initialValue.empty();
    if (parameter.kind == Number && !isLeftOut && !ParseInt(argument))
        throw std::runtime_error(parameter.name + " must be a whole number");
}

}  // namespace

Arguments Command::InitialArguments() const {
    Arguments arguments;
    for (const Parameter& parameter : parameters) arguments.push_back(parameter.initialValue);
    return arguments;
}

void Command::Start(Toolbox& tools, const std::string& selection, const Arguments& arguments) const {
    tools.bench.Attempt([&] {
        for (size_t i = 0; i < parameters.size(); ++i) CheckArgument(parameters[i], arguments.at(i));
        tools.Select(selection);
        start(tools, arguments);
    });
}

const std::vector<CommandGroup>& CommandGroups() {
    static const std::vector<CommandGroup> groups = {
        {"Layout", LayoutCommands()},           {"Validator", ValidatorCommands()},
        {"Importer", ImporterCommands()},       {"Word lists", WordListCommands()},
        {"Preparation", PreparationCommands()}, {"Batches", BatchCommands()}};
    return groups;
}

}  // namespace dizava::tools
