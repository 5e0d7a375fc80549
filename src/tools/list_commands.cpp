/*
 * Lists the commands that prepare word lists, compare them with records and write out what the
 * records hold. Nearly all rows name a method of a tool directly; the two functions here exist
 * because the file manager takes the word length from a field and not as an argument. Commands
 * work together through files: the default output of one is often the default input of another, so
 * such names must change in both rows.
 */
#include "tools/command_tables.hpp"

namespace dizava::tools {
namespace {

using enum Parameter::Kind;

// The length reaches Find4Words through len, so despite its name the method is not tied to words
// of four letters. The source is given[1] and the target given[2].
void PickByLength(Toolbox& tools, const Arguments& given) {
    // Must be set before the call, as the field is shared with MakeAnagramLines and may still hold
    // the length of an earlier command.
    tools.fileManager.len = NumberIn(given[0]);
    tools.bench.Start(tools.fileManager.Find4Words(given[1], given[2]));
}

void MakeAnagramLines(Toolbox& tools, const Arguments& given) {
    tools.fileManager.len = NumberIn(given[0]);
    // The row puts the candidates before the list of base words, and they are passed on in that
    // order. Swapping the two in the row alone would swap their roles without an error, since both
    // are plain file names.
    tools.fileManager.CreateNewFile(given[1], given[2], given[3]);
}

}  // namespace

// With the defaults, \"delete-words\" writes Deleted7extendedlist.txt, which \"spell-lines\" then
// reads as its candidates. \"extras-from-levels\" likewise reads AllWordIntoFile.txt, which
// \"list-distinct-words\" in the batch table writes. \"set-extra-words\" has no parameters, so its
// two files cannot be chosen from here. \"gaps-of-records\" takes its default name from
// LevelCreatorUI, which keeps the two from drifting apart.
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

// The first four rows form a chain when run in this order with their defaults: merging writes
// MergedList.txt, normalising turns it into MergedAndFilteredWordList.txt, and the last two read
// that file. With length 4, the words picked go to Word4.txt and the generator lines to
// LListof4Word.txt. \"compare-lists\" stands outside the chain and reads the two source lists.
Commands PreparationCommands() {
    constexpr auto files = &Toolbox::fileManager;
    // Shared by several rows, so that a changed default holds for each of them: the two lists for
    // merging and comparing, the length for picking and for the generator lines.
    const Parameter first{"first", "tr1.txt"}, second{"second", "tr2.txt"}, length{"length", "4", Number};
    // Each name is the output of one row and the input of a later one. The strings end with this
    // function, so the parameters in the table must hold copies of them.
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

// The first two rows change the selected records: they shuffle the wheels and replace names or
// titles, so running one after the other shuffles again. The remaining rows write lists. Most of
// them follow the selection, but \"export-all-words\" covers all levels; it and \"export-words\"
// belong to the exporter, not to the screen.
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

}  // namespace dizava::tools
