/*
 * Checks where a setting's value comes from, which values are refused and what the help text
 * reveals. Set takes one name=value pair as the command line gives it and throws on a bad one.
 */
#include "platform/settings.hpp"

#include <gmock/gmock.h>

namespace dizava {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Settings, TheCommandLineOverridesTheEnvironmentWhichOverridesTheDefault) {
    setenv("DIZAVA_BACKEND_HOST", "games.example", 1);
    setenv("DIZAVA_BACKEND_PORT", "1", 1);
    Settings settings = Settings::FromEnvironment();
    // Removed once they are read, so the variables do not leak into other tests in this process.
    unsetenv("DIZAVA_BACKEND_HOST");
    unsetenv("DIZAVA_BACKEND_PORT");
    settings.Set("backend_port=8080");
    // Only the first equals sign separates name and value, so the value is a=b.
    settings.Set("server_key=a=b");

    EXPECT_EQ(settings.Get("backend_scheme"), "https");
    EXPECT_EQ(settings.Get("backend_host"), "games.example");
    EXPECT_EQ(settings.GetInt("backend_port"), 8080);
    EXPECT_EQ(settings.Get("server_key"), "a=b");
}

TEST(Settings, RefusesUnknownNamesAndBadValues) {
    // An unknown name, a missing value, a port above 65535, a port that is no number, an
    // unsupported scheme and an empty phrase.
    for (const char* bad : {"colour=red", "backend_port", "backend_port=70000", "backend_port=x",
                            "backend_scheme=ftp", "pass_phrase="}) {
        EXPECT_THROW(Settings().Set(bad), std::invalid_argument) << bad;
    }
}

TEST(Settings, HelpShowsNoSecrets) {
    EXPECT_THAT(Settings::Describe(), HasSubstr("7350"));
    for (const char* secret : {"pass_phrase", "server_key"})
        EXPECT_THAT(Settings::Describe(), Not(HasSubstr(Settings().Get(secret))));
}

}  // namespace
}  // namespace dizava
