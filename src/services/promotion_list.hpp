#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dizava {

struct PromotedGame {
    std::string name, packageId, videoFile;
    bool operator==(const PromotedGame&) const = default;
};

/// Reads a count and then three lines for each game; nothing when the first line is no number. The list comes
/// from outside, so only whole entries count, and only those whose video has the plain name of a video file,
/// which none of the game's own files has.
std::optional<std::vector<PromotedGame>> ParsePromotionList(std::string_view text);

/// Whether a file of the data folder could be the video of a promoted game.
bool IsPromotionVideoName(std::string_view name);

/// These two take a language such as "tr" or "zh-Hans". A language without a list of its own gives "".
std::string_view PromotionLanguageId(std::string_view language);
std::string_view PromotionPlayLabel(std::string_view language);

}  // namespace dizava
