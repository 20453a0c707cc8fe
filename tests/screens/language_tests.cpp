// The languages the program carries, the one applied before the windows are
// made, and the menu it then shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/applied_language.h"
#include "language/choice.h"
#include "language/language_bundle.h"
#include "menu/mainUnit.h"
#include "menu/menu_layout.h"
#include "tests/screens/program_fixture.h"

namespace {

using countup_test::ProgramTest;
using countup_test::SameIn;

// Every test leaves English applied, as the other tests expect, even when it fails.
class LanguageTest : public ProgramTest {
protected:
    void TearDown() override {
        ApplyLanguage({});
        ProgramTest::TearDown();
    }
};

// The languages of po/LINGUAS, as the build passes them.
const std::vector<std::string> kCatalogues{COUNTUP_LANGUAGES};

TEST_F(LanguageTest, EnglishFirstThenEveryCatalogueEachWithItsWords) {
    const auto codes = AvailableLanguages();
    ASSERT_EQ(codes.size(), kCatalogues.size() + 1);
    EXPECT_EQ(codes[0], "en");
    for (std::size_t i = 0; i < kCatalogues.size(); ++i) {
        EXPECT_EQ(codes[i + 1], kCatalogues[i]);
        const LanguageBundle bundle = BuiltInBundle(kCatalogues[i]);
        EXPECT_EQ(bundle.code, kCatalogues[i]);
        EXPECT_FALSE(bundle.messages.Empty()) << kCatalogues[i];
        EXPECT_FALSE(bundle.picture_words.empty()) << kCatalogues[i];
    }
}

TEST_F(LanguageTest, ACodeTheProgramDoesNotCarryGivesEnglish) {
    for (const char* code : {"en", "xx", "", "de_AT", "pt", "DE"}) {
        const LanguageBundle bundle = BuiltInBundle(code);
        EXPECT_EQ(bundle.code, "en") << code;
        EXPECT_TRUE(bundle.messages.Empty()) << code;
        EXPECT_TRUE(bundle.picture_words.empty()) << code;
    }
}

// The menu in another language shows other words, on the same buttons: every hot
// zone looks as it does in English, and so do the marks and the credit line.
TEST_F(LanguageTest, TheMenuChangesItsWordsAndNothingElse) {
    const platform::Bitmap english = Screen(Form1);
    for (const char* code : {"de", "ar", "ja", "hi"}) {
        ApplyLanguage(BuiltInBundle(code));
        ASSERT_EQ(AppliedLanguage(), code);
        RestartProgram();
        const platform::Bitmap shown = Screen(Form1);
        EXPECT_FALSE(SameIn(shown, english, platform::Rect{0, 0, 800, 600})) << code << ": the words did not change";
        for (const platform::Rect& zone : {menu_layout::kPlus, menu_layout::kMinus, menu_layout::kPlay,
                                           menu_layout::kExit, platform::Rect{90, 518, 590, 532}})
            EXPECT_TRUE(SameIn(shown, english, zone)) << code;
    }
    ApplyLanguage({});
    RestartProgram();
    EXPECT_TRUE(SameIn(Screen(Form1), english, platform::Rect{0, 0, 800, 600}));
}

}  // namespace
