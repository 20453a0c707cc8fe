// The language of the pictures' words: the word packs the program reads, the
// choice of a language before the windows are made, and the menu it then shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/Language.h"
#include "assets/word_pack.h"
#include "menu/mainUnit.h"
#include "menu/menu_layout.h"
#include "platform/error.h"
#include "tests/screens/program_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using countup_test::ProgramTest;
using countup_test::SameIn;

void Put(Bytes& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A pack as the generator writes it; the patches' bytes need not be pictures here.
Bytes Pack(const std::vector<std::pair<std::string, Bytes>>& patches, std::uint16_t version = 1) {
    Bytes out{'C', 'U', 'W', 'P'};
    Put(out, version, 2);
    Put(out, static_cast<std::uint32_t>(patches.size()), 2);
    int n = 0;
    for (const auto& [name, bytes] : patches) {
        out.push_back(static_cast<std::uint8_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        Put(out, 16u * ++n, 2);
        Put(out, 300u + n, 2);
        Put(out, static_cast<std::uint32_t>(bytes.size()), 4);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

std::string ErrorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(WordPackTest, ReadsEveryPatchInOrderPointingIntoThePack) {
    const Bytes pack = Pack({{"Imgmain", {1, 2, 3}}, {"Image20", {}}, {"Imgmain", {4}}});
    const std::vector<WordPatch> patches = ReadWordPack(pack);
    ASSERT_EQ(patches.size(), 3u);
    EXPECT_EQ(patches[0].picture, "Imgmain");
    EXPECT_EQ(patches[1].picture, "Image20");
    EXPECT_EQ(patches[2].at, (platform::Point{48, 303}));
    EXPECT_EQ(Bytes(patches[0].jpeg.begin(), patches[0].jpeg.end()), (Bytes{1, 2, 3}));
    EXPECT_TRUE(patches[1].jpeg.empty());
    EXPECT_EQ(patches[2].jpeg.data(), pack.data() + pack.size() - 1) << "the patch is not copied";
}

TEST(WordPackTest, DamagedPacksAreRefusedSayingWhat) {
    const Bytes good = Pack({{"Imageplus", {7, 7, 7, 7}}});
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<long>(n)); };
    Bytes longer = good;
    longer.push_back(0);
    Bytes wrongMagic = good;
    wrongMagic[0] = 'X';
    const struct {
        const char* name;
        Bytes bytes;
        const char* text;
    } cases[] = {
        {"nothing", {}, "word pack cut short in its header"},
        {"another file", wrongMagic, "not a word pack"},
        {"another version", Pack({}, 2), "a word pack of another version"},
        {"no count", cut(6), "word pack cut short in its header"},
        {"name cut short", cut(12), "word pack cut short in a name"},
        {"place cut short", cut(19), "word pack cut short in a place"},
        {"length cut short", cut(22), "word pack cut short in a patch"},
        {"patch cut short", cut(good.size() - 1), "word pack cut short in a patch"},
        {"bytes after the last patch", longer, "word pack with bytes after its last patch"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorText([&] { ReadWordPack(c.bytes); }), c.text) << c.name;
}

// Every test leaves English chosen, as the other tests expect, even when it fails.
class LanguageTest : public ProgramTest {
protected:
    void TearDown() override {
        UseLanguage("en");
        ProgramTest::TearDown();
    }
};

TEST_F(LanguageTest, EnglishFirstThenEveryCatalogue) {
    const auto codes = PictureLanguages();
    ASSERT_GE(codes.size(), 25u);
    EXPECT_EQ(codes[0], "en");
    for (const char* code : {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "tr", "sv", "ru", "uk", "el", "ar", "he",
                             "hi", "zh_CN", "ja", "ko"})
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
}

TEST_F(LanguageTest, ACodeWithoutPicturesLeavesEnglish) {
    const struct {
        const char* code;
        bool taken;
        const char* shown;
    } cases[] = {
        {"de", true, "de"}, {"en", true, "en"},     {"ja", true, "ja"},  {"xx", false, "en"},
        {"", false, "en"},  {"de_AT", false, "en"}, {"pt", false, "en"}, {"pt_BR", true, "pt_BR"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UseLanguage(c.code), c.taken) << c.code;
        EXPECT_EQ(PictureLanguage(), c.shown) << c.code;
    }
}

// The menu in another language shows other words, on the same buttons: every hot
// zone looks as it does in English, and so do the marks and the credit line.
TEST_F(LanguageTest, TheMenuChangesItsWordsAndNothingElse) {
    const platform::Bitmap english = Screen(Form1);
    for (const char* code : {"de", "ar", "ja", "hi"}) {
        ASSERT_TRUE(UseLanguage(code));
        RestartProgram();
        const platform::Bitmap shown = Screen(Form1);
        EXPECT_FALSE(SameIn(shown, english, platform::Rect{0, 0, 800, 600})) << code << ": the words did not change";
        for (const platform::Rect& zone : {menu_layout::kPlus, menu_layout::kMinus, menu_layout::kPlay,
                                           menu_layout::kExit, platform::Rect{90, 518, 590, 532}})
            EXPECT_TRUE(SameIn(shown, english, zone)) << code;
    }
    UseLanguage("en");
    RestartProgram();
    EXPECT_TRUE(SameIn(Screen(Form1), english, platform::Rect{0, 0, 800, 600}));
}

}  // namespace
