#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dizava::server {

/// Sorts as the places do, the greatest first: among equal scores the larger owner id is ahead.
struct Standing {
    Standing(int64_t score, int64_t subscore, const std::string& ownerId) : score(score), subscore(subscore) {
        ownerId.copy(owner.data(), owner.size());
    }

    std::string OwnerId() const { return {owner.data(), owner.size()}; }
    auto operator<=>(const Standing&) const = default;

    int64_t score, subscore;
    std::array<char, 36> owner{};
};

/// The order of one round of a board, kept in memory because SQLite can find a place only by counting up to
/// it.
class Ranking {
public:
    explicit Ranking(std::vector<Standing> standings) : standings_(std::move(standings)) {
        std::ranges::sort(standings_, std::greater());
    }

    int64_t Size() const { return std::ssize(standings_); }
    const Standing& At(int64_t index) const { return standings_.at(index); }
    int64_t IndexOf(const Standing& standing) const {
        return std::ranges::lower_bound(standings_, standing, std::greater()) - standings_.begin();
    }

    void Add(const Standing& standing) {
        standings_.insert(standings_.begin() + IndexOf(standing), standing);
    }
    void Remove(const Standing& standing) { standings_.erase(standings_.begin() + IndexOf(standing)); }

private:
    std::vector<Standing> standings_;
};

}  // namespace dizava::server
