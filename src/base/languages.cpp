#include "base/languages.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace dizava {

std::string EnglishLanguageName(const std::string& code) {
    icu::UnicodeString name;
    std::string utf8;
    return icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(utf8);
}

}  // namespace dizava
