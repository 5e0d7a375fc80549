/*
 * Turns badges from text into six indices and back, and draws them from shared lists of sprites
 * and colours. BadgeString and the indices are two copies of one choice: Show overwrites the
 * indices from the text, and GetBadgeString does the reverse. Whoever sets indices directly must
 * therefore store them as text before calling Show.
 */
#include "teams/team_badge.hpp"

#include "base/text.hpp"

namespace dizava {
namespace {

// The index is corrected in place, so the caller's field holds the fallback afterwards. The
// fallback must itself be in the list, or at() throws, as it does for an empty list.
template <class Item>
const Item& Pick(const std::vector<Item>& items, int& index, int fallback) {
    if (index < 0 || index >= std::ssize(items)) index = fallback;
    return items.at(index);
}

int AnyIndexOf(const auto& items) {
    return Rng().Range(0, static_cast<int>(items.size()));
}

}  // namespace

BadgeIndices BadgeIndices::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '-', EmptyPieces::Drop);
    std::vector<int> numbers;
    for (const std::string& part : parts) {
        if (const auto number = ParseInt(part)) numbers.push_back(*number);
    }
    // One piece that is not a number spoils the whole text, since the sizes then differ. Further
    // numbers after the sixth are ignored. "3-1-5-2-7-0" gives symbol 5 in colour 7 on background
    // 0, the same order that ToString writes.
    if (numbers.size() >= 6 && numbers.size() == parts.size())
        return {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    LogError("Unreadable team badge \"{}\"", text);
    return {};
}

std::string BadgeIndices::ToString() const {
    return fmt::format("{}-{}-{}-{}-{}-{}", FrameIndex, PatternIndex, SymbolIndex, PatternColorIndex,
                       SymbolColorIndex, BackgroundColorIndex);
}

void TeamBadgeSpriteHolder::InitColors() {
    backgroundColors.clear();
    for (const std::string& code : Split(backgroundColorsStirng, ',', EmptyPieces::Drop))
        backgroundColors.push_back(GenerateColor(code));
    // All three lists are one palette, so a colour index means the same colour in each.
    symbolColors = patternColors = backgroundColors;
}

Color TeamBadgeSpriteHolder::GenerateColor(std::string code) {
    // "d12700" becomes "#d12700"; a code of another length goes to the parser as it is.
    if (!code.starts_with('#') && code.size() == 6) code = '#' + code;
    return Color::Parse(code).value_or(colors::white);
}

void TeamBadge::UpdateApperance() {
    const TeamBadgeSpriteHolder& art = *TeamBadgeSpriteHolder::instance;
    constexpr BadgeIndices usual;
    Frame->sprite = Pick(art.frameSprites, FrameIndex, usual.FrameIndex);
    // Must follow the Pick above, which brings FrameIndex into range. The masks run parallel to
    // the frames, and a shorter list would throw here. One sprite serves as shadow, background and
    // the pattern's clip.
    FrameMask->sprite = Background->sprite = Pattern->mask = art.frameMaskSprites.at(FrameIndex);
    Pattern->sprite = Pick(art.patternSptrites, PatternIndex, usual.PatternIndex);
    Pattern->color = Pick(art.patternColors, PatternColorIndex, usual.PatternColorIndex);
    Symbol->sprite = Pick(art.symbolSptrites, SymbolIndex, usual.SymbolIndex);
    Symbol->color = Pick(art.symbolColors, SymbolColorIndex, usual.SymbolColorIndex);
    Background->color = Pick(art.backgroundColors, BackgroundColorIndex, usual.BackgroundColorIndex);
}

void TeamBadge::Show() {
    ParseBadgeString();
    UpdateApperance();
    node.alpha = 1;
}

void TeamBadge::Show(std::string badgeString) {
    BadgeString = std::move(badgeString);
    Show();
}

void TeamBadge::GenerateRandomBadge() {
    const TeamBadgeSpriteHolder& art = *TeamBadgeSpriteHolder::instance;
    FrameIndex = AnyIndexOf(art.frameSprites);
    BackgroundColorIndex = AnyIndexOf(art.backgroundColors);
    PatternColorIndex = AnyIndexOf(art.patternColors);
    PatternIndex = AnyIndexOf(art.patternSptrites);
    SymbolIndex = AnyIndexOf(art.symbolSptrites);
    SymbolColorIndex = AnyIndexOf(art.symbolColors);
    // Stores the choice as text, or the next Show would parse the old badge back. Nothing is
    // redrawn here.
    GetBadgeString();
}

void TeamBadge::MakeShiny() {
    // Random delays keep badges that are enabled together from shining in unison.
    Frame->shine = Shine{.firstDelay = Rng().Range(0.f, 1.f), .loopDelay = Rng().Range(1.f, 2.5f)};
}

}  // namespace dizava
