// Whether a child can read the exercise screen: the typed digits against their
// fields, the level arrows against the ground around them, and every counter
// against both counter panels, as contrast ratios from relative luminance. The
// figures are printed and recorded with each run, so a change of the art shows
// what it did to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "art_files.h"

namespace art_test {
namespace {

constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kWhite{255, 255, 255};
// Text and the figures a child must make out; large bold digits would pass at 3,
// but they are the one thing on the screen that has to be read.
constexpr double kDigitMinimum = 4.5;
// Buttons and the outlines of pictures.
constexpr double kShapeMinimum = 3.0;

void Report(const std::string& key, double value) {
    std::printf("[contrast] %s %.2f:1\n", key.c_str(), value);
    testing::Test::RecordProperty(key, std::to_string(value));
}

// The most frequent colour of `pixels` among those `keep` accepts.
template <class Keep>
Rgb MostFrequent(const std::vector<Rgb>& pixels, Keep keep) {
    std::map<std::uint32_t, int> counts;
    for (Rgb c : pixels)
        if (keep(c)) ++counts[(c.r << 16) | (c.g << 8) | c.b];
    if (counts.empty()) return Rgb{};
    const auto best = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return Rgb{static_cast<std::uint8_t>(best->first >> 16), static_cast<std::uint8_t>(best->first >> 8),
               static_cast<std::uint8_t>(best->first)};
}

TEST(Contrast, TheDigitsStandOutOfEveryField) {
    for (const char* name : {"Img_foncf1", "Img_foncf2", "Img_fonres"}) {
        const Image field = LoadPicture(name);
        // The ground where the digits go, the middle of the field.
        const Rgb ground = field.At(field.width / 2, field.height / 2);
        const double ratio = Contrast(kYellow, ground);
        Report(std::string("digits on ") + name, ratio);
        EXPECT_GE(ratio, kDigitMinimum) << name;
    }
}

TEST(Contrast, EachLevelArrowStandsOutOfTheGroundAroundIt) {
    for (const char* name : {"f2levup", "f2lev_dn", "f2lev_upup", "f2lev_dndn"}) {
        const Image look = LoadPicture(name);
        // The ground is what the look shows at its top-left corner, clear of the
        // arrow; the face is the arrow's one flat fill, its most frequent colour
        // away from that ground.
        const Rgb ground = look.At(0, 0);
        const Rgb face = MostFrequent(look.pixels, [&](Rgb c) { return Distance(c, ground) > 24; });
        const double ratio = Contrast(face, ground);
        Report(std::string(name) + " face on its ground", ratio);
        EXPECT_GE(ratio, kShapeMinimum) << name;
    }
}

constexpr int kCell = 50;
constexpr int kColumns = 10;
constexpr int kRows = 8;

// The panels' grounds, each the most frequent colour of its half of the panels.
struct Panels {
    Rgb left, right;
};

Panels PanelGrounds() {
    const Image panels = LoadPicture("Img_zapl");
    std::vector<Rgb> left, right;
    for (int y = 0; y < panels.height; ++y)
        for (int x = 0; x < panels.width; ++x) (x < panels.width / 2 ? left : right).push_back(panels.At(x, y));
    auto any = [](Rgb) { return true; };
    return Panels{MostFrequent(left, any), MostFrequent(right, any)};
}

// A counter's rim as the program draws it: the colour pixels of the cell where
// the mask is white and a 4-neighbour is black, the pixels that meet the panel.
std::vector<Rgb> RimOf(const Image& mask, const Image& color, int c, int r) {
    std::vector<Rgb> rim;
    auto shape = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kCell && y < kCell && mask.At(kCell * c + x, kCell * r + y) == kWhite;
    };
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if (shape(x, y) && !(shape(x - 1, y) && shape(x + 1, y) && shape(x, y - 1) && shape(x, y + 1)))
                rim.push_back(color.At(kCell * c + x, kCell * r + y));
    return rim;
}

// The contrast that nine tenths of the rim reach at least: a few rim pixels may
// be softened by the colour sheet's compression, a faded side may not.
double RimContrast(const std::vector<Rgb>& rim, Rgb panel) {
    std::vector<double> ratios;
    for (Rgb c : rim) ratios.push_back(Contrast(c, panel));
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 10];
}

TEST(Contrast, EveryCounterStandsOutOfBothPanels) {
    const Image mask = LoadPicture("Img_mskbmp");
    const Image color = LoadPicture("Img_mskjpg");
    const Panels panels = PanelGrounds();
    double weakest = 100;
    std::string weakest_at;
    int below = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const std::vector<Rgb> rim = RimOf(mask, color, c, r);
            ASSERT_FALSE(rim.empty());
            const std::string cell = "cell (" + std::to_string(c) + ", " + std::to_string(r) + ")";
            for (auto [side, panel] : {std::pair{"left", panels.left}, {"right", panels.right}}) {
                const double ratio = RimContrast(rim, panel);
                EXPECT_GE(ratio, kShapeMinimum) << cell << " on the " << side << " panel";
                below += ratio < kShapeMinimum;
                if (ratio < weakest) {
                    weakest = ratio;
                    weakest_at = cell + " on the " + side + " panel";
                }
            }
        }
    }
    Report("weakest counter rim (" + weakest_at + ")", weakest);
    std::printf("[contrast] %d of %d counter and panel pairs below %.0f:1\n", below, 2 * kColumns * kRows,
                kShapeMinimum);
}

}  // namespace
}  // namespace art_test
