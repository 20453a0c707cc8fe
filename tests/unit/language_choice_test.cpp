// Which language a child sees, from the environment a desktop session sets, the
// tags Windows and browsers give, and the language typed on the command line.
// The cases live in one table that the browser's test reads too, so the page's
// early guess and the program cannot drift apart.
#include "app/language_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/language_preferences.h"

namespace {

struct ChoiceCase {
    int line = 0;
    std::string kind;
    std::string input;
    std::string expected;
    bool fell_back = false;
    std::string what;
};

struct ChoiceTable {
    std::vector<std::string> available;
    std::vector<ChoiceCase> cases;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Parse faults are test failures: a table a volunteer mistyped must not pass
// quietly with rows skipped.
ChoiceTable ReadTable() {
    ChoiceTable table;
    std::ifstream file(COUNTUP_CHOICE_CASES);
    EXPECT_TRUE(file) << "cannot read " << COUNTUP_CHOICE_CASES;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields[0] == "available") {
            EXPECT_EQ(fields.size(), 2U) << "line " << number;
            EXPECT_TRUE(table.available.empty()) << "line " << number << ": a second list of catalogues";
            if (fields.size() == 2) {
                for (std::string& code : Split(fields[1], ' '))
                    if (!code.empty()) table.available.push_back(std::move(code));
            }
            continue;
        }
        const bool known_kind = fields[0] == "environment" || fields[0] == "languages" || fields[0] == "request";
        EXPECT_TRUE(known_kind) << "line " << number << ": kind '" << fields[0] << "'";
        EXPECT_EQ(fields.size(), 5U) << "line " << number << ": " << line;
        EXPECT_TRUE(fields.size() == 5 && (fields[3] == "yes" || fields[3] == "no")) << "line " << number;
        if (!known_kind || fields.size() != 5) continue;
        table.cases.push_back({number, fields[0], fields[1], fields[2], fields[3] == "yes", fields[4]});
    }
    return table;
}

std::vector<std::string> ListOf(const std::string& input, char separator) {
    if (input.empty()) return {};
    return Split(input, separator);
}

LanguageChoice Choose(const ChoiceCase& c, std::span<const std::string_view> available) {
    if (c.kind == "environment") {
        std::map<std::string, std::string> variables;
        for (const std::string& pair : ListOf(c.input, ';')) {
            const std::size_t equals = pair.find('=');
            EXPECT_NE(equals, std::string::npos) << "line " << c.line << ": " << pair;
            variables[pair.substr(0, equals)] = equals == std::string::npos ? "" : pair.substr(equals + 1);
        }
        return ChooseLanguage(platform::EnvironmentLanguages([&variables](const char* name) -> const char* {
                                  const auto found = variables.find(name);
                                  return found == variables.end() ? nullptr : found->second.c_str();
                              }),
                              available);
    }
    if (c.kind == "languages") return ChooseLanguage(ListOf(c.input, ','), available);
    return ChooseRequestedLanguage(c.input, available);
}

TEST(LanguageChoice, GivesEveryRowOfTheSharedTable) {
    const ChoiceTable table = ReadTable();
    ASSERT_FALSE(table.available.empty()) << "the table names no catalogues";
    const std::vector<std::string_view> available(table.available.begin(), table.available.end());
    std::map<std::string, int> rows_of_kind;
    for (const ChoiceCase& c : table.cases) {
        ++rows_of_kind[c.kind];
        const LanguageChoice choice = Choose(c, available);
        EXPECT_EQ(choice.code, c.expected)
            << "line " << c.line << " (" << c.kind << " '" << c.input << "'): " << c.what;
        EXPECT_EQ(choice.fell_back, c.fell_back)
            << "line " << c.line << " (" << c.kind << " '" << c.input << "'): " << c.what;
    }
    // A table cut short by a stray character must not pass on what is left.
    EXPECT_GT(rows_of_kind["environment"], 0);
    EXPECT_GT(rows_of_kind["languages"], 0);
    EXPECT_GT(rows_of_kind["request"], 0);
}

// The answer depends on which catalogues exist, not on the order they are
// listed in: a new catalogue added at either end changes nothing else.
TEST(LanguageChoice, DoesNotDependOnTheOrderOfTheCatalogues) {
    const ChoiceTable table = ReadTable();
    std::vector<std::string_view> reversed(table.available.rbegin(), table.available.rend());
    for (const ChoiceCase& c : table.cases) {
        EXPECT_EQ(Choose(c, reversed).code, c.expected) << "line " << c.line << ": " << c.what;
    }
}

// Without a traditional catalogue, traditional Chinese is no reason to show
// simplified characters: the next preference, or English, is better.
TEST(LanguageChoice, TraditionalChineseNeverTakesSimplified) {
    const std::vector<std::string_view> simplified_only = {"de", "ja", "zh_CN"};
    const struct {
        std::vector<std::string> tags;
        std::string expected;
    } cases[] = {
        {{"zh-TW"}, "en"},      {{"zh-Hant-HK", "ja"}, "ja"},  {{"zh_HK.UTF-8"}, "en"},
        {{"zh-Hant-CN"}, "en"}, {{"zh-HK", "zh-CN"}, "zh_CN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.tags, simplified_only).code, c.expected) << testing::PrintToString(c.tags);
    }
    EXPECT_TRUE(ChooseRequestedLanguage("zh_TW", simplified_only).fell_back);
}

}  // namespace
