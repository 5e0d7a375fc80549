/*
 * Holds the game's settings as text, driven by one table that gives each its name, accepted
 * values, initial value and help line. The constructor fills in the initial values, and Set, which
 * FromEnvironment also goes through, replaces one after checking it. The typed getters parse the
 * text at each call and rely on that check. An unknown name throws, whether it is read or set.
 */
#include "platform/settings.hpp"

#include <fmt/core.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "base/text.hpp"

namespace dizava {
namespace {

/// The values that a setting takes.
struct Kind {
    // Completes the error message "the setting ... must be ...".
    std::string_view wanted;
    // A plain function pointer, which a lambda without captures converts to, so that the whole
    // table can be constexpr.
    bool (*accepts)(std::string_view value);
    // Keeps the initial value out of the help text.
    bool isSecret = false;
};

// Case counts: "TRUE" is not on, and IsSwitch refuses it rather than letting it pass for off.
bool IsOn(std::string_view value) {
    return value == "true" || value == "on" || value == "1";
}

bool IsSwitch(std::string_view value) {
    return IsOn(value) || value == "false" || value == "off" || value == "0";
}

bool IsPort(std::string_view value) {
    // Text that is no number becomes -1 and so falls outside the range, as does 70000. Port 0 is
    // accepted, since some settings use it to mean that another port applies.
    const int number = ParseInt(value).value_or(-1);
    return number >= 0 && number <= 65535;
}

constexpr Kind text{"a text", [](std::string_view) { return true; }};
constexpr Kind secret{"a text that is not empty", [](std::string_view v) { return !v.empty(); }, true};
constexpr Kind port{"a number from 0 to 65535", IsPort};
constexpr Kind scheme{"http or https", [](std::string_view v) { return v == "http" || v == "https"; }};
// For settings that may be left empty to follow another one, as content_scheme follows the
// backend.
constexpr Kind schemeOrNone{"http, https or empty",
                            [](std::string_view v) { return v.empty() || scheme.accepts(v); }};
constexpr Kind onOff{"true or false", IsSwitch};

struct Setting {
    std::string_view name;
    Kind kind;
    std::string_view initial, meaning;
};

// A new setting needs just a row here: its variable, check and help line follow from it. Initial
// values are stored without the check, so mediation_sdk_key can start empty although Set refuses
// an empty secret. A port or switch therefore needs an initial value that its getter can read.
// Rows appear in the help in this order.
constexpr Setting table[] = {
    {"pass_phrase", secret, DIZAVA_PASS_PHRASE, "encrypts the stored counters; no other reads them back"},
    {"backend_scheme", scheme, "https", "how backend_host is reached"},
    {"backend_host", text, "", "the game backend; when empty, the game runs its own"},
    {"backend_port", port, "7350", "the port of backend_host"},
    {"server_key", secret, DIZAVA_SERVER_KEY, "the key that the backend expects of its clients"},
    {"probe_url", text, "",
     "answers HEAD or GET with 200 while the backend is up; when empty, the backend's /healthcheck"},
    {"content_scheme", schemeOrNone, "", "how content_host is reached; when empty, as the backend"},
    {"content_host", text, "", "the host of the addresses left empty below; when empty, the backend's"},
    {"content_port", port, "0", "the port of content_host; 0 is the backend's"},
    {"region_url", text, "", "the geo-IP service that names the player's leaderboard region"},
    {"time_host", text, "", "the SNTP server; when empty, the content host"},
    {"time_port", port, "0", "its port; 0 is 123 for a time_host, else the content host's"},
    {"section_pictures_url", text, "", "the folder of the section pictures, ending in imagesquillon/"},
    {"support_address", text, "destek@example.com", "where feedback mail goes"},
    {"social_app_link", text, "social://user?name=dizava",
     "the studio's account in the network's application"},
    {"social_web_link", text, "https://example.com/dizava", "the same account on the web"},
    {"share_link", text, "https://example.com/dizava/indir", "what sharing the game sends"},
    {"package_id", text, "com.example.dizava", "the game's name in the store"},
    {"sibling_package_id", text, "com.example.sibling", "the name in the store of the game that it promotes"},

    {"mediation_sdk_key", secret, "", "the key of the ad-mediation network; its stand-in needs none"},
    {"mediation_banner_unit", text, "mediation-banner", "an ad unit of the mediation network"},
    {"mediation_interstitial_unit", text, "mediation-interstitial", "likewise"},
    {"mediation_rewarded_unit", text, "mediation-rewarded", "likewise"},
    {"mediation_fill", text, "banner,interstitial,rewarded", "the formats that its stand-in serves"},
    {"backfill_banner_unit", text, "backfill-banner", "an ad unit of the backfill network"},
    {"backfill_interstitial_unit", text, "backfill-interstitial", "likewise"},
    {"backfill_rewarded_unit", text, "backfill-rewarded", "likewise"},
    {"backfill_rewarded_unit_2", text, "backfill-rewarded-2", "likewise, for the second video slot"},
    {"backfill_interstitials", onOff, "true", "whether it serves interstitials too"},
    {"backfill_second_rewarded", onOff, "true", "whether it keeps a second video loaded"},
    {"backfill_fill", text, "banner,interstitial,rewarded", "the formats that its stand-in serves"},
    {"backfill_test_mode", onOff, "false", "uses the sample units in place of its own"},
    {"sample_banner_unit", text, "sample-banner", "a sample unit of the backfill network"},
    {"sample_interstitial_unit", text, "sample-interstitial", "likewise"},
    {"sample_rewarded_unit", text, "sample-rewarded", "likewise"},
    {"consent_required", onOff, "false", "whether the consent stand-in asks before adverts start"},
    {"consent_test_device", text, "00000000000000000000000000000000", "a developer's hashed device"},
    {"privacy_geoip_url", text, "", "answers the player's country and region, for the do-not-sell screen"},
    {"terms_url", text, "https://example.com/terms", "the terms of use"},
    {"privacy_policy_url", text, "https://example.com/privacy", "the privacy policy"},
    {"promotion_list_url", text, "", "the folder of the lists of promoted games"},
    {"promotion_list_name", text, "", "their file name, without language and ending"},
    {"promotion_video_url", text, "", "the folder of their videos"},
    {"promotion_show_event", text, "crosspromo_show", "the analytics event of a promotion card shown"},
    {"promotion_click_event", text, "crosspromo_click", "the analytics event of one tapped"},
    {"reach_level_20_token", text, "lvl020", "the attribution token of this milestone"},
    {"reach_level_50_token", text, "lvl050", "likewise"},
    {"reach_level_100_token", text, "lvl100", "likewise"},
    {"reach_level_250_token", text, "lvl250", "likewise"},
    {"reach_level_500_token", text, "lvl500", "likewise"},

    {"remote_settings_url", text, "", "a JSON object that overrides the tunables"},
    {"remote_config_url", text, "", "a JSON object with the second set of remote values"},
    {"platform_leaderboard_id", text, "total_score", "the board of the platform's own game service"},
};

// Returns a row of the static table, so the reference stays valid for the whole run. A misspelt
// name throws instead of reading as empty.
const Setting& Find(std::string_view name) {
    for (const Setting& setting : table) {
        if (setting.name == name) return setting;
    }
    throw std::invalid_argument(fmt::format("there is no setting \"{}\"; --help lists them", name));
}

// For example, backend_port is read from DIZAVA_BACKEND_PORT.
std::string VariableName(std::string_view name) {
    std::string variable = "DIZAVA_";
    // Not ToUpper, which would dot the i.
    for (const char letter : name) variable += static_cast<char>(std::toupper(letter));
    return variable;
}

}  // namespace

Settings::Settings() {
    // Every row gets an entry, which lets Set and Get use the result of values_.find without
    // testing it.
    for (const Setting& setting : table) values_.emplace(setting.name, setting.initial);
}

// Looks up the table's names only, so other variables that begin with DIZAVA_ go unnoticed. A
// value that its setting does not accept throws from here.
Settings Settings::FromEnvironment() {
    Settings settings;
    for (const Setting& setting : table) {
        // A variable that is set but empty still counts: it clears a text setting, while for a
        // port it is an error.
        if (const char* value = std::getenv(VariableName(setting.name).c_str()))
            settings.Set(fmt::format("{}={}", setting.name, value));
    }
    return settings;
}

void Settings::Set(std::string_view nameEqualsValue) {
    // The first equals sign divides, so a value may contain more of them: "share_link=x?a=b" sets
    // share_link to "x?a=b". Nothing is trimmed, and a space before the sign becomes part of the
    // name.
    const size_t equals = nameEqualsValue.find('=');
    if (equals == std::string_view::npos) throw std::invalid_argument("a setting is given as name=value");
    const Setting& setting = Find(nameEqualsValue.substr(0, equals));
    const std::string_view value = nameEqualsValue.substr(equals + 1);
    // The check comes before the assignment, so a refused value leaves the earlier one in place.
    // The message names what is wanted, not the value that was given.
    if (!setting.kind.accepts(value))
        throw std::invalid_argument(
            fmt::format("the setting {} must be {}", setting.name, setting.kind.wanted));
    // Setting the same name again replaces the value, so the last call wins.
    values_.find(setting.name)->second = value;
}

const std::string& Settings::Get(std::string_view name) const {
    // Going through Find first makes an unknown name throw before the map is searched. The
    // reference is to the stored text, so a later Set of the same name shows through it.
    return values_.find(Find(name).name)->second;
}

int Settings::GetInt(std::string_view name) const {
    // Meant for port settings, whose check has already made sure that the text parses. A free text
    // such as backend_host gives no such assurance.
    return ParseInt(Get(name)).value();
}

bool Settings::GetBool(std::string_view name) const {
    // Whatever is not "true", "on" or "1" reads as false, also the text of a setting that is no
    // switch.
    return IsOn(Get(name));
}

// Builds the help from the table alone, so it shows initial values and not those now in force.
std::string Settings::Describe() {
    std::string lines = "Settings (--set name=value, or the variable DIZAVA_<NAME>):\n";
    for (const Setting& setting : table) {
        // Names are padded to 28 characters to line up the meanings; the longest,
        // mediation_interstitial_unit, has 27.
        lines += fmt::format("  {:<28} {}", setting.name, setting.meaning);
        // The row of backend_port ends in " [7350]". A secret's initial value is withheld, and an
        // empty one gets no brackets.
        if (!setting.kind.isSecret && !setting.initial.empty())
            lines += fmt::format(" [{}]", setting.initial);
        lines += '\n';
    }
    return lines;
}

}  // namespace dizava
