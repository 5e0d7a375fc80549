#pragma once

#include <string>

#include "tools/core/workbench.hpp"

namespace dizava::tools {

/// Prepares raw word lists for the generator. Its first four jobs are a pipeline, in this order.
class FileManager {
public:
    explicit FileManager(Workbench& bench) : bench_(bench) {}

    /// The distinct words of three to seven letters in both lists, sorted.
    Steps MergeTwoFile(std::string first, std::string second, std::string filenameto);
    /// Drops apostrophes and the circumflexes of â and î.
    Steps DeleteKesmeisatertiolanlarWords(std::string filenamefrom, std::string filenameto);
    /// The words of `len` letters, by default into "Word<len>.txt".
    Steps Find4Words(std::string filenamefrom, std::string filenameto = "");
    /// `FindWordsByLength`, by default from "Word<len>.txt" into "LListof<len>Word.txt".
    void CreateNewFile(const std::string& candidates, const std::string& filenamefrom = "",
                       const std::string& filenameto = "");
    /// One generator line for the first word of each group of anagrams.
    Steps FindWordsByLength(std::string filenamefrom, std::string candidates, std::string filenameto);
    /// Logs which words of the first list are in the second, one comparison a frame.
    Steps MergeTwoFileAndFind37Words(std::string first, std::string second);

    int len = 4;

private:
    std::string WordsOfLengthFile(const std::string& chosenName) const;

    Workbench& bench_;
};

}  // namespace dizava::tools
