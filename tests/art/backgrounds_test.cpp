// The two screen backgrounds and the pictures drawn over them: each patch repeats
// the background under it (within JPEG's deviations), the menu shows the dim marks
// and the addition caption where the program draws them, and the feedback area is
// plain tan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "art_files.h"
#include "exercise/layout.h"
#include "menu/menu_layout.h"

namespace art_test {
namespace {

constexpr Rgb kBlack{0, 0, 0};

struct Placed {
    const char* picture;
    const char* background;
    int x, y;
    // The BMP patches are cut from the background as decoded, so they match it
    // exactly (limits 0). A JPEG patch has deviations of its own, largest at sharp
    // edges: its mean and 95th percentile are held, not its single worst pixel.
    double meanLimit;
    int p95Limit;
};

// Mean and worst channel difference between a picture and the part of the
// background under it; with `keyed`, only the picture's pixels that are not its key.
struct Match {
    double mean = 0;
    int p95 = 0;
    int compared = 0;
};

Match Compare(const Image& picture, const Image& background, int x0, int y0, bool keyed) {
    const Rgb key = picture.At(0, picture.height - 1);
    Match m;
    double sum = 0;
    std::vector<int> distances;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb p = picture.At(x, y);
            if (keyed && p == key) continue;
            const Rgb q = background.At(x0 + x, y0 + y);
            sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.0;
            distances.push_back(Distance(p, q));
            ++m.compared;
        }
    }
    if (m.compared == 0) return m;
    m.mean = sum / m.compared;
    std::sort(distances.begin(), distances.end());
    m.p95 = distances[distances.size() * 95 / 100];
    return m;
}

void PrintTo(const Placed& p, std::ostream* os) { *os << p.picture << " at (" << p.x << ", " << p.y << ")"; }

class Patch : public testing::TestWithParam<Placed> {};

TEST_P(Patch, RepeatsTheBackgroundUnderIt) {
    const Placed& c = GetParam();
    const Image picture = LoadPicture(c.picture);
    const Image background = LoadPicture(c.background);
    const Match m = Compare(picture, background, c.x, c.y, false);
    EXPECT_LE(m.mean, c.meanLimit) << c.picture;
    EXPECT_LE(m.p95, c.p95Limit) << c.picture;
}

INSTANTIATE_TEST_SUITE_P(
    ExerciseAndMenu, Patch,
    testing::Values(Placed{"Img_zapl", "Imagefonplus", layout::kPanelsAt.x, layout::kPanelsAt.y, 1.0, 6},
                    Placed{"Img_foncf1", "Imagefonplus", layout::kFirstFieldAt.x, layout::kFirstFieldAt.y, 0.0, 0},
                    Placed{"Img_foncf2", "Imagefonplus", layout::kSecondFieldAt.x, layout::kSecondFieldAt.y, 0.0, 0},
                    Placed{"Img_fonres", "Imagefonplus", layout::kSumFieldAt.x, layout::kSumFieldAt.y, 0.0, 0},
                    Placed{"f2levup", "Imagefonplus", layout::kLevelUp.left, layout::kLevelUp.top, 0.0, 0},
                    Placed{"f2lev_dn", "Imagefonplus", layout::kLevelDown.left, layout::kLevelDown.top, 0.0, 0},
                    Placed{"Imglev1", "Imagefonplus", layout::kBadgeAt.x, layout::kBadgeAt.y, 0.0, 0},
                    Placed{"Imageplus", "Imgmain", menu_layout::kCaptionAt.x, menu_layout::kCaptionAt.y, 5.0, 24}),
    [](const testing::TestParamInfo<Placed>& p) { return std::string(p.param.picture); });

TEST(MenuBackground, ShowsTheDimMarksWhereThePlusAndMinusMarksAreDrawn) {
    const Image menu = LoadPicture("Imgmain");
    for (auto [mark, at] :
         {std::pair{"Imagepldn", menu_layout::kPlusMarkAt}, {"Imagemindn", menu_layout::kMinusMarkAt}}) {
        const Match m = Compare(LoadPicture(mark), menu, at.x, at.y, true);
        EXPECT_GT(m.compared, 0);
        // Silver bars on a coloured button lose some colour to JPEG's halved chroma;
        // a mark put anywhere else would differ by a hundred levels.
        EXPECT_LE(m.mean, 12.0) << mark;
    }
}

TEST(ExerciseBackground, TheOtherLooksReplaceTheReleasedOnesAndDiffer) {
    for (auto [a, b] : {std::pair{"f2levup", "f2lev_upup"},
                        {"f2lev_dn", "f2lev_dndn"},
                        {"Imglev1", "Imglev2"},
                        {"Imglev1", "Imglev3"},
                        {"Imglev2", "Imglev3"}}) {
        const Image first = LoadPicture(a), second = LoadPicture(b);
        EXPECT_EQ(first.width, second.width);
        EXPECT_EQ(first.height, second.height);
        EXPECT_NE(first.pixels, second.pixels) << a << " and " << b;
    }
}

TEST(ExerciseBackground, TheFeedbackAreaIsPlainLightTan) {
    const Image bg = LoadPicture("Imagefonplus");
    // The wipe fills the area with the colour at its sample point; it must stay
    // close to every shade of the area it replaces.
    const Rgb wipe = bg.At(layout::kWipeSample.x, layout::kWipeSample.y);
    EXPECT_LE(Distance(wipe, Rgb{211, 176, 146}), 4);
    for (int y = layout::kWipeSample.y; y < layout::kFeedbackArea.bottom; ++y) {
        for (int x = layout::kWipeSample.x; x < layout::kFeedbackArea.right; ++x) {
            ASSERT_LE(Distance(bg.At(x, y), wipe), 6) << "(" << x << ", " << y << ")";
        }
    }
}

TEST(FeedbackPictures, StandOnThePlainTanOfTheFeedbackArea) {
    const Rgb ground{213, 178, 148};
    for (const char* name : {"Img_prav", "Img_neprav"}) {
        const Image p = LoadPicture(name);
        // The outermost ring meets the background; JPEG lets the figure's colours
        // reach it only faintly.
        double sum = 0;
        int count = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                if (x != 0 && y != 0 && x != p.width - 1 && y != p.height - 1) continue;
                const int d = Distance(p.At(x, y), ground);
                EXPECT_LE(d, 10) << name << " (" << x << ", " << y << ")";
                sum += d;
                ++count;
            }
        }
        EXPECT_LE(sum / count, 2.0) << name;
        int figure = 0;
        for (Rgb c : p.pixels) figure += Distance(c, ground) > 24;
        EXPECT_GE(figure, p.width * p.height / 4) << name << " shows too little of a figure";
    }
}

TEST(ExerciseBackground, TheFieldsHaveTheirOliveFrames) {
    const Image bg = LoadPicture("Imagefonplus");
    // The frame runs just outside each 66 x 50 field. JPEG halves the chroma, so a
    // one-pixel line keeps its brightness but not its exact colour: hold the mean
    // colour along each side, and olive's brightness pixel by pixel.
    const Rgb olive{128, 128, 0};
    auto luma = [](Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; };
    for (const platform::Point at : {layout::kFirstFieldAt, layout::kSecondFieldAt, layout::kSumFieldAt}) {
        const int left = at.x, top = at.y, right = left + 66, bottom = top + 50;
        struct Side {
            int x0, y0, dx, dy, n;
        };
        for (const Side& side : {Side{left - 1, top - 1, 1, 0, 68}, Side{left - 1, bottom, 1, 0, 68},
                                 Side{left - 1, top - 1, 0, 1, 52}, Side{right, top - 1, 0, 1, 52}}) {
            double r = 0, g = 0, b = 0;
            for (int i = 0; i < side.n; ++i) {
                const Rgb c = bg.At(side.x0 + side.dx * i, side.y0 + side.dy * i);
                EXPECT_NEAR(luma(c), luma(olive), 12)
                    << "(" << side.x0 + side.dx * i << ", " << side.y0 + side.dy * i << ")";
                r += c.r, g += c.g, b += c.b;
            }
            const Rgb mean{static_cast<std::uint8_t>(r / side.n), static_cast<std::uint8_t>(g / side.n),
                           static_cast<std::uint8_t>(b / side.n)};
            EXPECT_LE(Distance(mean, olive), 48) << "side from (" << side.x0 << ", " << side.y0 << ")";
            EXPECT_GT(std::min(mean.r, mean.g), mean.b + 40)
                << "side from (" << side.x0 << ", " << side.y0 << ") is not olive";
        }
    }
}

}  // namespace
}  // namespace art_test
