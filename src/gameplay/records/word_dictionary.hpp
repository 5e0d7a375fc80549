#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dizava {

/// Where the game's dictionary lies under the assets folder.
inline constexpr const char* dictionaryResource = "Config/tdksozluk.json";

struct DictonaryItem {
    std::string key;
    std::string value;
};

/// A dictionary file as it is stored: in file order, repeated keys included.
struct TDKSozluk {
    std::vector<DictonaryItem> items;
};

/// Throws std::runtime_error naming the file when it is missing, is not JSON or has no "items".
TDKSozluk LoadDictionaryItems(const std::filesystem::path& file);

/// Words and their meanings, held in one block of text. Keys are compared exactly.
class WordDictionary {
public:
    /// Told of each repetition of a key; the first meaning is the one kept.
    using RepeatHandler = std::function<void(std::string_view key)>;

    WordDictionary() = default;
    explicit WordDictionary(const TDKSozluk& source, const RepeatHandler& onRepeat = {});
    /// Fails as LoadDictionaryItems does. May run on any thread.
    static WordDictionary Load(const std::filesystem::path& file, const RepeatHandler& onRepeat = {});

    /// The view lives as long as this dictionary is neither moved nor destroyed.
    std::optional<std::string_view> Meaning(std::string_view word) const;
    bool Contains(std::string_view word) const { return Meaning(word).has_value(); }
    int Size() const { return static_cast<int>(entries_.size()); }
    /// Each word once, in the dictionary's own order.
    template <class Visit>
    void ForEachWord(Visit visit) const {
        for (const Entry entry : entries_) visit(Key(entry));
    }

private:
    struct Entry {
        uint32_t start, keySize, valueSize;
    };

    void Append(std::string_view key, std::string_view value);
    void SortAndDropRepeats(const RepeatHandler& onRepeat);
    std::string_view Key(Entry entry) const { return {text_.data() + entry.start, entry.keySize}; }

    std::string text_;
    std::vector<Entry> entries_;
};

}  // namespace dizava
