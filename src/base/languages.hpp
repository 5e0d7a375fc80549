#pragma once

#include <string>
#include <string_view>

namespace dizava {

/// "Turkish" for "tr"; an unknown code comes back as it is.
std::string EnglishLanguageName(const std::string& code);

/// The language of a locale such as "tr_TR.UTF-8": its two-letter code, and for Chinese with a region that
/// tells the script "zh-Hans" (simplified) or "zh-Hant" (traditional), which are languages of their own.
/// Empty for a locale without one, such as "C".
std::string LanguageOfLocale(std::string_view locale);

}  // namespace dizava
