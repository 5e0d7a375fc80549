/*
 * Gets the English name of a language code from ICU, and finds the language of a locale by slicing
 * its text, with no lookup beyond two short region lists.
 */
#include "base/languages.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace dizava {

std::string EnglishLanguageName(const std::string& code) {
    icu::UnicodeString name;
    std::string utf8;
    return icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(utf8);
}

std::string LanguageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.size() != 2) return "";
    // Only Chinese with a region goes on: "zh_TW.UTF-8" is cut to "TW" and gives "zh-Hant", while
    // "zh.UTF-8" leaves here as "zh".
    if (language != "zh" || !locale.substr(2).starts_with('_')) return std::string(language);
    const std::string_view rest = locale.substr(3);
    const std::string_view region = rest.substr(0, rest.find_first_of(".@"));
    constexpr std::string_view simplified[] = {"CN", "SG", "MY"}, traditional[] = {"TW", "HK", "MO"};
    if (std::ranges::find(simplified, region) != std::end(simplified)) return "zh-Hans";
    if (std::ranges::find(traditional, region) != std::end(traditional)) return "zh-Hant";
    return "zh";
}

}  // namespace dizava
