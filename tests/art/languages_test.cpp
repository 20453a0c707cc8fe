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
#include "assets/word_pack.h"
#include "exercise/layout.h"
#include "menu/menu_layout.h"
#include "platform/geometry.h"

namespace art_test {
namespace {

using platform::Rect;

const std::vector<std::string>& Languages() {
    static const std::vector<std::string> codes{COUNTUP_LANGUAGES};
    return codes;
}

bool CarriesWords(const std::string& picture) {
    if (picture == "Imgmain" || picture == "Imageplus" || picture == "Imageminus" || picture == "Imagefonplus")
        return true;
    for (int i = 1; i <= 20; ++i)
        if (picture == "Image" + std::to_string(i)) return true;
    return false;
}

// What the screens click on or draw over a picture with words, in its own pixels.
struct Keep {
    const char* picture;
    const char* what;
    Rect area;
};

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
    for (int d = 0; d < 10; ++d)
        keep.push_back({"Imagefonplus", "a digit button",
                        Rect::FromSize(x::kDigitColumns[d % 5], d < 5 ? x::kDigitUpperRow : x::kDigitLowerRow,
                                       x::kDigitWidth, x::kDigitHeight)});
    return keep;
}

TEST(WordPacks, OneForEachCatalogueAndNoOther) {
    std::set<std::string> packs;
    for (const auto& f : std::filesystem::directory_iterator(WordsDir())) packs.insert(f.path().filename().string());
    std::set<std::string> expected;
    for (const std::string& code : Languages()) expected.insert(code + ".pack");
    EXPECT_EQ(packs, expected);
}

TEST(WordPacks, PatchBaselineJpegsInsideThePicturesWithWords) {
    for (const std::string& code : Languages()) {
        SCOPED_TRACE(code);
        const std::vector<WordPatch> patches = ReadWordPack(WordPackBytes(code));
        EXPECT_FALSE(patches.empty());
        for (const WordPatch& p : patches) {
            const std::string picture(p.picture);
            ASSERT_TRUE(CarriesWords(picture)) << picture;
            const JpegInfo patch = ParseJpeg({p.jpeg.begin(), p.jpeg.end()});
            const JpegInfo whole = ParseJpeg(ReadBytes(PicturesDir() + "/" + picture + ".jpg"));
            EXPECT_EQ(patch.frameMarker, 0xC0) << picture;
            EXPECT_EQ(patch.sampling, whole.sampling) << picture;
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
    for (const std::string& code : Languages()) EXPECT_LE(WordPackBytes(code).size(), 300u * 1024) << code;
}

}  // namespace
}  // namespace art_test
