// The other languages' word packs as the build made them: one per catalogue,
// each patch a baseline JPEG inside a picture that carries words and clear of
// everything the screens draw over it or click on, so that a language changes
// words and nothing else. (The art rules of every other test run once per
// language too: ctest's art.language.<code>.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "art_files.h"
#include "exercise/layout.h"
#include "language/word_pack.h"
#include "menu/menu_layout.h"
#include "platform/geometry.h"
#include "tools/artgen/catalogue.h"

namespace art_test {
namespace {

using platform::Rect;

// The list is built once, on the first call, from the language codes the build passes in; later
// calls return the same vector.
const std::vector<std::string>& Languages() {
    static const std::vector<std::string> codes{COUNTUP_LANGUAGES};
    return codes;
}

// Only the four named pictures and Image1 through Image20 carry words, so "Image0" and "Image21"
// both give false.
bool CarriesWords(const std::string& picture) {
    if (picture == "Imgmain" || picture == "Imageplus" || picture == "Imageminus" || picture == "Imagefonplus")
        return true;
    for (int i = 1; i <= 20; ++i)
        if (picture == "Image" + std::to_string(i)) return true;
    return false;
}

// What the screens click on or draw over a picture with words, in its own pixels.
struct Keep {
    // Compared by content with WordPatch::picture, so it must spell a picture's name exactly.
    const char* picture;
    // Used only in failure messages.
    const char* what;
    // In the picture's own pixels, the same space as a patch's position.
    Rect area;
};

// Each field's box starts one pixel left of and above the field's position. The feedback area's
// box takes its first corner from the wipe sample point and its far corner from the feedback
// area's right and bottom.
std::vector<Keep> KeptClear() {
    namespace m = menu_layout;
    namespace x = layout;
    std::vector<Keep> keep{
        {"Imgmain", "the plus button", m::kPlus},
        {"Imgmain", "the minus button", m::kMinus},
        {"Imgmain", "Play", m::kPlay},
        {"Imgmain", "Exit", m::kExit},
        {"Imgmain", "the plus mark", Rect::FromSize(m::kPlusMarkAt.x, m::kPlusMarkAt.y, 31, 33)},
        {"Imgmain", "the minus mark", Rect::FromSize(m::kMinusMarkAt.x, m::kMinusMarkAt.y, 31, 33)},
        {"Imgmain", "the credit line", Rect::FromSize(m::kCreditAt.x, m::kCreditAt.y, 500, 11)},
        {"Imagefonplus", "the counter panels", Rect::FromSize(x::kPanelsAt.x, x::kPanelsAt.y, 634, 114)},
        {"Imagefonplus", "the first field", Rect::FromSize(x::kFirstFieldAt.x - 1, x::kFirstFieldAt.y - 1, 68, 52)},
        {"Imagefonplus", "the second field", Rect::FromSize(x::kSecondFieldAt.x - 1, x::kSecondFieldAt.y - 1, 68, 52)},
        {"Imagefonplus", "the sum field", Rect::FromSize(x::kSumFieldAt.x - 1, x::kSumFieldAt.y - 1, 68, 52)},
        {"Imagefonplus", "the close button", x::kClose},
        {"Imagefonplus", "the level-up arrow", x::kLevelUp},
        {"Imagefonplus", "the level-down arrow", x::kLevelDown},
        {"Imagefonplus", "the level badge", Rect::FromSize(x::kBadgeAt.x, x::kBadgeAt.y, 49, 37)},
        {"Imagefonplus", "the feedback area",
         Rect{x::kWipeSample.x, x::kWipeSample.y, x::kFeedbackArea.right, x::kFeedbackArea.bottom}},
        {"Imagefonplus", "the reward strip", x::kStrip},
    };
    // Ten digit buttons, five to a row: d 0 to 4 sit on the upper row and 5 to 9 on the lower, in
    // column d % 5, so d = 7 is column 2 of the lower row.
    for (int d = 0; d < 10; ++d)
        keep.push_back({"Imagefonplus", "a digit button",
                        Rect::FromSize(x::kDigitColumns[d % 5], d < 5 ? x::kDigitUpperRow : x::kDigitLowerRow,
                                       x::kDigitWidth, x::kDigitHeight)});
    return keep;
}

// Lists names without their folder and does not descend into subfolders, so the page folder itself
// never shows up in the top folder's set.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(folder))
        if (f.is_regular_file()) files.insert(f.path().filename().string());
    return files;
}

// The top folder must hold exactly one code.pack per language, and the page folder that file plus
// code.later.pack; a stray file in either folder fails the test.
TEST(WordPacks, OneForEachCatalogueAndNoOther) {
    std::set<std::string> whole;
    std::set<std::string> halves;
    for (const std::string& code : Languages()) {
        whole.insert(code + ".pack");
        halves.insert(code + ".pack");
        halves.insert(code + ".later.pack");
    }
    EXPECT_EQ(FilesIn(WordsDir()), whole);
    EXPECT_EQ(FilesIn(WordsDir() + "/page"), halves);
}

// A page fetches the menu's words before the menu and the others' after it: the
// two halves hold every patch of the whole pack once, split as the catalogue
// marks the pictures, in the whole pack's order.
TEST(WordPacks, APagesHalvesSplitTheWholePackByTheCataloguesMenuMark) {
    // A picture missing from the catalogue is reported and then treated as not belonging to the
    // menu, so the test goes on and reports every such picture.
    const auto menu = [](std::string_view picture) {
        for (const artgen::CatalogueEntry& e : artgen::kCatalogue)
            if (picture == e.name) return e.part == artgen::Part::kMenu;
        ADD_FAILURE() << picture << " is not in the catalogue";
        return false;
    };
    // Joins picture, position and JPEG bytes into one string, so two records are equal only when
    // the patches are identical.
    const auto record = [](const WordPatch& p) {
        return std::string(p.picture) + "@" + std::to_string(p.at.x) + "," + std::to_string(p.at.y) + ":" +
               std::string(p.jpeg.begin(), p.jpeg.end());
    };
    for (const std::string& code : Languages()) {
        SCOPED_TRACE(code);
        std::vector<std::string> expected_menu, expected_later, menu_half, later_half;
        // Patches are pushed in pack order, so each expected half keeps the whole pack's order.
        for (const WordPatch& p : ReadWordPack(WordPackBytes(code)))
            (menu(p.picture) ? expected_menu : expected_later).push_back(record(p));
        const std::vector<std::uint8_t> menu_bytes = ReadBytes(WordsDir() + "/page/" + code + ".pack");
        const std::vector<std::uint8_t> later_bytes = ReadBytes(WordsDir() + "/page/" + code + ".later.pack");
        for (const WordPatch& p : ReadWordPack(menu_bytes)) menu_half.push_back(record(p));
        for (const WordPatch& p : ReadWordPack(later_bytes)) later_half.push_back(record(p));
        EXPECT_FALSE(menu_half.empty()) << "the menu has words";
        EXPECT_FALSE(later_half.empty()) << "the rewards have words";
        // Comparing vectors checks order and count too, so a patch that is repeated, dropped or
        // moved to another place fails here.
        EXPECT_EQ(menu_half, expected_menu);
        EXPECT_EQ(later_half, expected_later);
    }
}

TEST(WordPacks, PatchBaselineJpegsInsideThePicturesWithWords) {
    for (const std::string& code : Languages()) {
        SCOPED_TRACE(code);
        const std::vector<WordPatch> patches = ReadWordPack(WordPackBytes(code));
        EXPECT_FALSE(patches.empty());
        for (const WordPatch& p : patches) {
            const std::string picture(p.picture);
            // Stops before the picture's JPEG is read for a name that should carry no words.
            ASSERT_TRUE(CarriesWords(picture)) << picture;
            const JpegInfo patch = ParseJpeg({p.jpeg.begin(), p.jpeg.end()});
            const JpegInfo whole = ParseJpeg(ReadBytes(PicturesDir() + "/" + picture + ".jpg"));
            // 0xC0 is the JPEG start-of-frame marker for baseline DCT, so a progressive patch
            // fails.
            EXPECT_EQ(patch.frameMarker, 0xC0) << picture;
            EXPECT_EQ(patch.sampling, whole.sampling) << picture;
            // The patch must lie wholly inside its picture: in a picture 640 wide, a patch 100
            // wide fits at x 540 but not at x 541.
            EXPECT_TRUE(p.at.x >= 0 && p.at.y >= 0 && p.at.x + patch.width <= whole.width &&
                        p.at.y + patch.height <= whole.height)
                << picture << " at (" << p.at.x << ", " << p.at.y << ")";
        }
    }
}

TEST(WordPacks, KeepClearOfWhatTheScreensClickAndDrawOver) {
    const std::vector<Keep> keep = KeptClear();
    for (const std::string& code : Languages()) {
        for (const WordPatch& p : ReadWordPack(WordPackBytes(code))) {
            const JpegInfo patch = ParseJpeg({p.jpeg.begin(), p.jpeg.end()});
            // The patch's box comes from its position and the width and height stored in its own
            // JPEG header.
            const Rect area = Rect::FromSize(p.at.x, p.at.y, patch.width, patch.height);
            for (const Keep& k : keep) {
                if (p.picture != k.picture) continue;
                EXPECT_TRUE(area.Intersect(k.area).Empty())
                    << code << ": a patch of " << k.picture << " covers " << k.what;
            }
        }
    }
}

TEST(WordPacks, EachLanguageCostsAtMost300KB) {
    // 300 KiB is 307200 bytes, and the limit applies to the whole pack of each language.
    for (const std::string& code : Languages()) EXPECT_LE(WordPackBytes(code).size(), 300u * 1024) << code;
}

}  // namespace
}  // namespace art_test
