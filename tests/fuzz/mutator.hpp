#pragma once

#include <chrono>
#include <nlohmann/json.hpp>

#include "base/random.hpp"

namespace dizava {

/// Damages sound inputs at random. DIZAVA_TEST_SEED chooses how.
class Mutator {
public:
    Mutator();

    /// True `usual` times, or for DIZAVA_TEST_SECONDS when that is set.
    bool AnotherRound(int usual);

    /// JSON mostly stays JSON, so that the damage gets past the parser.
    std::string Mutate(const std::string& text);
    std::string MutateBytes(std::string text);
    /// Changes one value, however deep, also inside a text that holds JSON.
    void MutateValue(nlohmann::json& value);

    Random random;

private:
    void Edit(std::string& text);
    nlohmann::json OddValue();

    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    int rounds_ = 0;
};

}  // namespace dizava
