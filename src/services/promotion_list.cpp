/*
 * Reads the promotion list, checks its video names and looks up the id and the button label of a
 * language. ParsePromotionList cuts the text into non-blank lines, forms games of three lines each
 * and keeps those that pass IsPromotionVideoName. The two language functions share LookUp over
 * constant tables.
 */
#include "services/promotion_list.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace dizava {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;

constexpr Entry _languageIDs[] = {{"en", "EN"}, {"ar", "AR"}, {"de", "DE"}, {"es", "ES"}, {"fr", "FR"},
                                  {"id", "ID"}, {"it", "IT"}, {"ja", "JP"}, {"ko", "KR"}, {"pl", "PL"},
                                  {"pt", "PT"}, {"ru", "RU"}, {"th", "TH"}, {"tr", "TR"}, {"vi", "VN"},
                                  {"zh", "CN"}, {"cs", "CZ"}, {"hu", "HU"}, {"ro", "RO"}};

constexpr Entry playLabels[] = {{"ar", "لعب"},       {"nl", "SPELEN"},   {"fr", "JOUER"},  {"de", "SPIELEN"},
                                {"it", "GIOCA"},     {"ja", "プレイ"},   {"ko", "플레이"}, {"pt", "JOGAR"},
                                {"ru", "ИГРАТЬ"},    {"es", "JUGAR"},    {"th", "เล่น"},    {"tr", "OYNA"},
                                {"zh-Hans", "开始"}, {"zh-Hant", "開始"}};

// Compares whole keys, so "zh" does not find "zh-Hans". The result is a view, so `otherwise` must
// outlive it, as the callers' literals do.
std::string_view LookUp(std::span<const Entry> table, std::string_view language, std::string_view otherwise) {
    const auto entry = std::ranges::find(table, language, &Entry::first);
    return entry == table.end() ? otherwise : entry->second;
}

}  // namespace

std::optional<std::vector<PromotedGame>> ParsePromotionList(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\uFEFF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    // A "\r\n" becomes two breaks and the empty piece between them is dropped, so all three styles
    // of line end work. A blank line therefore cannot stand for an empty field.
    const std::vector<std::string> lines = Split(ReplaceAll(text, "\r", "\n"), '\n', EmptyPieces::Drop);
    // Empty text counts as a list of no games, not as a failure.
    const std::optional<int> count = lines.empty() ? 0 : ParseInt(lines.front());
    if (!count) return std::nullopt;

    // Eight lines give (8 - 1) / 3 = 2 games, with one line left over; no lines give -1 / 3 = 0.
    const int whole = (static_cast<int>(lines.size()) - 1) / 3;
    std::vector<PromotedGame> games;
    // A negative count means every whole entry; a count of 5 with 2 whole entries stops at 2.
    for (int i = 0; i < (*count < 0 ? whole : std::min(*count, whole)); ++i) {
        PromotedGame game{lines[3 * i + 1], Trim(lines[3 * i + 2]), Trim(lines[3 * i + 3])};
        if (IsPromotionVideoName(game.videoFile)) games.push_back(std::move(game));
    }
    return games;
}

bool IsPromotionVideoName(std::string_view name) {
    constexpr size_t longest = 200;
    constexpr std::string_view endings[] = {".ogv", ".ogg", ".mp4", ".m4v", ".mov", ".webm"};
    // Unsigned, so that the bytes of non-ASCII UTF-8 letters, 128 and up, do not count as control
    // characters.
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    return name.size() <= longest && !name.starts_with('.') && std::ranges::none_of(name, isForbidden) &&
           std::ranges::any_of(endings, [&](std::string_view ending) { return name.ends_with(ending); });
}

std::string_view PromotionLanguageId(std::string_view language) {
    return LookUp(_languageIDs, language, "");
}

std::string_view PromotionPlayLabel(std::string_view language) {
    return LookUp(playLabels, language, "PLAY");
}

}  // namespace dizava
