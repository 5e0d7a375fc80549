/*
 * Loosens a search pattern for the server and checks the names found against the real one.
 */
#include "platform/backend/name_search.hpp"

#include "base/text.hpp"

namespace dizava::nakama {
namespace {

std::string Folded(const std::string& text) {
    return ReplaceAll(ToLower(text), "ı", "i");
}

}  // namespace

// "%Ali" is folded to "%ali" and loosened to "%al_", which gives "al_" for names that begin with
// it and "_%al_" for names with something before it.
std::vector<std::string> ServerPatterns(const std::string& wanted) {
    std::string pattern = Folded(wanted);
    for (const char* anyLetter : {"i", "\\"}) pattern = ReplaceAll(pattern, anyLetter, "_");
    if (!pattern.starts_with('%')) return {pattern};
    pattern.erase(0, pattern.find_first_not_of('%'));
    if (pattern.empty()) return {"_%"};
    return {pattern, "_%" + pattern};
}

bool HasPieces(const std::string& name, const std::string& wanted) {
    const std::string folded = Folded(name);
    size_t position = 0;
    for (const std::string& piece : Split(Folded(wanted), '%', EmptyPieces::Drop)) {
        position = folded.find(piece, position);
        if (position == std::string::npos) return false;
        position += piece.size();
    }
    return true;
}

}  // namespace dizava::nakama
