#pragma once

#include <string>
#include <string_view>

namespace dizava {

/// The words of the do-not-sell screen and of the button that leads to it.
struct PrivacyTexts {
    std::string_view language, header, accept, consent;
    /// The description: the two labels are links.
    std::string_view first, termsLabel, middle, privacyLabel, last;
    std::string_view button;

    /// As markup.
    std::string Description() const;
};

/// By two-letter code; English for a language that has none.
const PrivacyTexts& PrivacyTextsIn(std::string_view language);

}  // namespace dizava
