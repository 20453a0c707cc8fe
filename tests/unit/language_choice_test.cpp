// Which language a child sees, from the environment a desktop session sets, the
// tags Windows and browsers give, and the language typed on the command line.
#include "app/language_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/language_preferences.h"

namespace {

// Catalogues like the program's: most by language, two by region.
const std::vector<std::string_view> kAvailable = {"ar", "de",    "es", "fr", "he",   "ja",
                                                  "nb", "pt_BR", "ru", "uk", "zh_CN"};

struct EnvironmentCase {
    const char* what;
    std::map<std::string, std::string> variables;
    std::string expected;
};

class EnvironmentChoice : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentChoice, FollowsGettextsOrderAndFallsBack) {
    const EnvironmentCase& c = GetParam();
    const std::vector<std::string> preferences = platform::EnvironmentLanguages([&c](const char* name) -> const char* {
        const auto found = c.variables.find(name);
        return found == c.variables.end() ? nullptr : found->second.c_str();
    });
    const LanguageChoice choice = ChooseLanguage(preferences, kAvailable);
    EXPECT_EQ(choice.code, c.expected);
    // Only a language the user typed is worth a note; the system's is quiet.
    EXPECT_FALSE(choice.fell_back);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, EnvironmentChoice,
    testing::Values(
        EnvironmentCase{"nothing set", {}, "en"}, EnvironmentCase{"a plain locale", {{"LANG", "de_DE.UTF-8"}}, "de"},
        EnvironmentCase{"the C locale", {{"LANG", "C"}}, "en"},
        EnvironmentCase{"C with a character set", {{"LANG", "C.UTF-8"}}, "en"},
        EnvironmentCase{"POSIX", {{"LC_ALL", "POSIX"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        EnvironmentCase{
            "LC_ALL over the rest", {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "de_DE"}}, "fr"},
        EnvironmentCase{"LC_MESSAGES over LANG", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "ja"},
        EnvironmentCase{"an empty variable is unset", {{"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "ru"},
        EnvironmentCase{"LANGUAGE over the locale", {{"LANGUAGE", "uk"}, {"LC_ALL", "de_DE.UTF-8"}}, "uk"},
        EnvironmentCase{"LANGUAGE's first it has", {{"LANGUAGE", "eo:fy_NL:es_MX:fr"}, {"LANG", "de_DE"}}, "es"},
        // gettext reads only the list when it is set, whatever LANG says.
        EnvironmentCase{"LANGUAGE with nothing it has", {{"LANGUAGE", "eo"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        EnvironmentCase{"English early in the list", {{"LANGUAGE", "en_GB:de"}}, "en"},
        EnvironmentCase{"an empty LANGUAGE list", {{"LANGUAGE", ":"}, {"LANG", "ar_EG.UTF-8"}}, "ar"},
        EnvironmentCase{"a region's own catalogue", {{"LANGUAGE", "pt_BR:pt"}}, "pt_BR"},
        EnvironmentCase{"another region of the language", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        EnvironmentCase{"a region to its language", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        EnvironmentCase{"Chinese of the mainland", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        EnvironmentCase{"Chinese of Singapore", {{"LANG", "zh_SG.UTF-8"}}, "zh_CN"},
        EnvironmentCase{"Chinese of Taiwan", {{"LANG", "zh_TW.UTF-8"}}, "en"},
        EnvironmentCase{"Chinese of Hong Kong, then Japanese", {{"LANGUAGE", "zh_HK:ja"}}, "ja"},
        EnvironmentCase{"a modifier the program lacks", {{"LANG", "sr_RS@latin"}}, "en"},
        EnvironmentCase{"an old code for Hebrew", {{"LANG", "iw_IL.UTF-8"}}, "he"},
        EnvironmentCase{"Norwegian", {{"LANG", "no_NO.UTF-8"}}, "nb"},
        EnvironmentCase{"nonsense", {{"LANG", "?!"}}, "en"}),
    [](const testing::TestParamInfo<EnvironmentCase>& param_info) {
        std::string name;
        for (const char c : std::string(param_info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Windows and browsers write tags with hyphens, scripts and numeric regions.
TEST(LanguageChoice, ReadsTheTagsWindowsAndBrowsersGive) {
    const struct {
        std::vector<std::string> tags;
        std::string expected;
    } cases[] = {
        {{"de-CH", "en-US"}, "de"},
        {{"es-419"}, "es"},
        {{"zh-Hans-HK"}, "zh_CN"},
        {{"zh-Hant-CN", "ru-RU"}, "ru"},
        {{"PT-br"}, "pt_BR"},
        {{"fy-NL", "ar-EG"}, "ar"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.tags, kAvailable).code, c.expected) << testing::PrintToString(c.tags);
    }
}

// With Taiwan's catalogue there, every child who reads traditional characters
// gets it, and nobody who reads simplified ones does.
TEST(LanguageChoice, ChineseTakesTheCatalogueOfItsScript) {
    const std::vector<std::string_view> both = {"de", "zh_TW", "zh_CN"};
    const struct {
        const char* tag;
        std::string expected;
    } cases[] = {
        {"zh_TW.UTF-8", "zh_TW"}, {"zh_HK.UTF-8", "zh_TW"}, {"zh-MO", "zh_TW"},      {"zh-Hant", "zh_TW"},
        {"zh-Hant-CN", "zh_TW"},  {"zh-Hans-TW", "zh_CN"},  {"zh_CN", "zh_CN"},      {"zh_SG", "zh_CN"},
        {"zh", "zh_CN"},          {"zh-Hans", "zh_CN"},     {"zh-Hans-HK", "zh_CN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseRequestedLanguage(c.tag, both).code, c.expected) << c.tag;
    }
    // Only one script there: the other script's children get English, not it.
    const std::vector<std::string_view> traditionalOnly = {"de", "zh_TW"};
    EXPECT_EQ(ChooseRequestedLanguage("zh_CN", traditionalOnly).code, "en");
    EXPECT_EQ(ChooseRequestedLanguage("zh_HK", traditionalOnly).code, "zh_TW");
}

// A typed language either is there or falls back to English, with a note the
// caller prints; English itself needs no note.
TEST(LanguageChoice, ARequestedLanguageIsTakenOrFallsBackToEnglish) {
    const struct {
        const char* requested;
        std::string expected;
        bool fell_back;
    } cases[] = {
        {"de", "de", false},    {"DE", "de", false},   {"ja_JP.UTF-8", "ja", false}, {"pt-br", "pt_BR", false},
        {"pt", "pt_BR", false}, {"en", "en", false},   {"en_US", "en", false},       {"C", "en", false},
        {"xx", "en", true},     {"zh_TW", "en", true}, {"english", "en", true},      {"", "en", true},
    };
    for (const auto& c : cases) {
        const LanguageChoice choice = ChooseRequestedLanguage(c.requested, kAvailable);
        EXPECT_EQ(choice.code, c.expected) << c.requested;
        EXPECT_EQ(choice.fell_back, c.fell_back) << c.requested;
    }
}

}  // namespace
