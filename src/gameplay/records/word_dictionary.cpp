/*
 * Reads a dictionary file of keys and values into one long string with a sorted table of entries
 * over it. ItemReader picks the items out during parsing and hands each to a callback, which
 * either collects them in a TDKSozluk or appends them to a WordDictionary. Once the last item is
 * appended, SortAndDropRepeats has to run before Meaning can search. Entries hold positions
 * instead of pointers, so text_ may move in memory while it grows.
 */
#include "gameplay/records/word_dictionary.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/files.hpp"

namespace dizava {
namespace {

using ItemHandler = std::function<void(std::string_view key, std::string_view value)>;

/// Hands over the items while the text is parsed, so that no tree of the whole file is ever built.
class ItemReader final : public nlohmann::json::json_sax_t {
public:
    explicit ItemReader(const ItemHandler& onItem) : onItem_(onItem) {}

    bool SawItems() const { return sawItems_; }

    bool key(std::string& name) override {
        member_ = name;
        return true;
    }
    bool string(std::string& text) override {
        if (IsInItem() && member_ == "key") item_.key = text;
        if (IsInItem() && member_ == "value") item_.value = text;
        return true;
    }
    bool start_object(size_t) override {
        ++depth_;
        return true;
    }
    bool end_object() override {
        if (IsInItem()) FinishItem();
        --depth_;
        return true;
    }
    bool start_array(size_t) override {
        // Only an "items" array directly inside the outermost object counts; the test uses the
        // depth before this array is added to it.
        if (depth_++ == 1 && member_ == "items") sawItems_ = inItems_ = true;
        return true;
    }
    bool end_array() override {
        if (--depth_ == 1) inItems_ = false;
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Throwing is what reports broken JSON, because ReadItems does not look at the result of
        // sax_parse.
        throw std::runtime_error(error.what());
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const std::string&) override { return true; }
    bool binary(binary_t&) override { return true; }

private:
    // The outer object is depth 1, the items array 2 and an item 3. Anything nested inside an item
    // lies deeper, so its strings are not mistaken for the item's own.
    bool IsInItem() const { return inItems_ && depth_ == 3; }

    void FinishItem() {
        // A missing key is an error, while a missing value just leaves the meaning empty.
        if (item_.key.empty()) throw std::runtime_error("an item has no \"key\"");
        onItem_(item_.key, item_.value);
        // Without the clearing, an item lacking a field would take over that of the item before
        // it.
        item_.key.clear();
        item_.value.clear();
    }

    // Only a reference, so the handler has to outlive the reader, as it does within ReadItems.
    const ItemHandler& onItem_;
    DictonaryItem item_;
    std::string member_;
    int depth_ = 0;
    bool inItems_ = false, sawItems_ = false;
};

// The try covers the whole body, so that each std::runtime_error raised in it, the handler's
// included, leaves with the file's name in front.
void ReadItems(const std::filesystem::path& file, const ItemHandler& onItem) try {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("it cannot be read");
    ItemReader reader(onItem);
    nlohmann::json::sax_parse(*text, &reader);
    if (!reader.SawItems()) throw std::runtime_error("it has no \"items\"");
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Dictionary {}: {}", file.string(), error.what()));
}

}  // namespace

TDKSozluk LoadDictionaryItems(const std::filesystem::path& file) {
    TDKSozluk source;
    ReadItems(file, [&](std::string_view key, std::string_view value) {
        source.items.push_back({std::string(key), std::string(value)});
    });
    return source;
}

WordDictionary::WordDictionary(const TDKSozluk& source, const RepeatHandler& onRepeat) {
    for (const DictonaryItem& item : source.items) Append(item.key, item.value);
    SortAndDropRepeats(onRepeat);
}

WordDictionary WordDictionary::Load(const std::filesystem::path& file, const RepeatHandler& onRepeat) {
    WordDictionary dictionary;
    std::error_code unreadable;
    // The keys and values cannot take more room than the JSON around them, so the file's size is
    // enough to spare text_ from growing. If the size cannot be read, ReadItems is left to report
    // the trouble.
    if (const auto size = std::filesystem::file_size(file, unreadable); !unreadable)
        dictionary.text_.reserve(size);
    ReadItems(file, [&](std::string_view key, std::string_view value) { dictionary.Append(key, value); });
    dictionary.SortAndDropRepeats(onRepeat);
    return dictionary;
}

std::optional<std::string_view> WordDictionary::Meaning(std::string_view word) const {
    const auto found = std::ranges::lower_bound(entries_, word, {}, [&](Entry entry) { return Key(entry); });
    // The search gives the first key that is not smaller than the word, which may be a different
    // word or the end of the table.
    if (found == entries_.end() || Key(*found) != word) return std::nullopt;
    // The view points into text_, so it holds only as long as this dictionary lives and its text
    // is not changed.
    return std::string_view(text_).substr(found->start + found->keySize, found->valueSize);
}

void WordDictionary::Append(std::string_view key, std::string_view value) {
    // Recorded before the text grows, as its present size is where the key will start. On an empty
    // dictionary, "ev" with "house" gives {0, 2, 5}, and the next entry starts at 7. The 32-bit
    // fields limit the text to 4 GiB.
    entries_.push_back({static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(key.size()),
                        static_cast<uint32_t>(value.size())});
    text_.append(key).append(value);
}

void WordDictionary::SortAndDropRepeats(const RepeatHandler& onRepeat) {
    // Equal keys are ordered by where they start, because the sort alone would not keep them in
    // file order. The earliest one is thus kept, and a key that occurs three times is reported
    // twice.
    std::ranges::sort(entries_, {}, [&](Entry entry) { return std::pair(Key(entry), entry.start); });
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (const Entry entry : entries_) {
        if (kept.empty() || Key(kept.back()) != Key(entry))
            kept.push_back(entry);
        else if (onRepeat)
            onRepeat(Key(entry));
    }
    // Only the table shrinks; the text of dropped repeats stays in text_, since removing it would
    // shift the positions of the others.
    entries_ = std::move(kept);
}

}  // namespace dizava
