// The sound messages in the program's language, and in English where the box
// cannot draw the language's script, so that a parent never gets a box of
// empty squares.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "exercise_fixture.h"
#include "language/choice.h"
#include "language/language_bundle.h"
#include "platform/catalogue.h"

namespace countup_test {
namespace {

struct LanguageCase {
    const char* code;
    bool box_simple_scripts_only;
    const char* opening;  // how the message about the missing file begins
};

class MessageLanguageTest : public ExerciseTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MessageLanguageTest, AMissingSoundFileIsReportedInALanguageTheBoxCanShow) {
    app->SetCatalogue(BuiltInBundle(GetParam().code).messages);
    backend.SetBoxSimpleScriptsOnly(GetParam().box_simple_scripts_only);
    std::filesystem::remove(folder / "sound" / "0.wav");
    Play({1, 0, 0, 0});
    Solve();
    ASSERT_FALSE(backend.Messages().empty());
    const std::string& text = backend.Messages()[0].text;
    EXPECT_EQ(text.rfind(GetParam().opening, 0), 0u) << text;
    // The path and the program's name are filled in, whatever the language.
    EXPECT_NE(text.find((folder / "sound" / "0.wav").make_preferred().string()), std::string::npos) << text;
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
    EXPECT_NE(text.find("countup"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MessageLanguageTest,
    ::testing::Values(LanguageCase{"de", false, "Die Tondatei "}, LanguageCase{"ru", true, "Звуковой файл "},
                      LanguageCase{"ja", false, "音のファイル "}, LanguageCase{"ar", false, "ملف الصوت "},
                      LanguageCase{"ar", true, "The sound file "}, LanguageCase{"ja", true, "The sound file "},
                      LanguageCase{"xx", false, "The sound file "}),
    [](const auto& p) { return std::string(p.param.code) + (p.param.box_simple_scripts_only ? "_PlainBox" : ""); });

// Every message of every catalogue keeps the fields of its English pattern: a
// lost {file} would leave a parent without the path, a misspelt one would show
// braces.
TEST(MessageCatalogues, EveryTranslationKeepsTheFieldsOfItsPattern) {
    const auto fields = [](std::string_view text) {
        std::vector<std::string> names;
        for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
            const std::size_t close = text.find('}', open);
            if (close == std::string_view::npos) break;
            names.emplace_back(text.substr(open, close + 1 - open));
        }
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    };
    const char* patterns[] = {
        "The sound file {file} is missing.\n\nThe folder \"sound\" with the sound files belongs in the same folder "
        "as {program} itself. Copy it back there, or install {program} again.\n\nThe exercise goes on without this "
        "sound.",
        "The sound file {file} cannot be played: {reason}.\n\nPut a working WAV file of the same name in its place, "
        "or install {program} again.\n\nThe exercise goes on without this sound.",
        "{program} cannot play its sounds: the computer's sound output could not be opened.\n\nCheck that speakers "
        "or headphones are connected and switched on. The next sound tries again.\n\nThe exercise goes on without "
        "sound until then.\n\nTo play without sound, start {program} with the option --no-sound.",
        "Something went wrong, and {program} has to stop: {reason}\n\nStart {program} again. If this message comes "
        "back, install {program} again.",
    };
    ASSERT_GT(AvailableLanguages().size(), 1u);
    for (const std::string_view code : AvailableLanguages().subspan(1)) {
        const platform::Catalogue catalogue = BuiltInBundle(code).messages;
        for (const char* pattern : patterns) {
            const std::string_view translated = catalogue.Translate(pattern);
            EXPECT_NE(translated, pattern) << code << " has no translation of: " << pattern;
            EXPECT_EQ(fields(translated), fields(pattern)) << code << ": " << translated;
        }
    }
}

}  // namespace
}  // namespace countup_test
