// The main menu's mode marks: a yellow (lit) or silver (dim) sign on black, the
// key; both looks of a sign are the same shape, so each replaces the other whole.
#include <gtest/gtest.h>

#include "art_files.h"

namespace art_test {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kSilver{192, 192, 192};

struct SignCase {
    const char* lit;
    const char* dim;
};

void PrintTo(const SignCase& c, std::ostream* os) { *os << c.lit << " / " << c.dim; }

class ModeMark : public testing::TestWithParam<SignCase> {};

TEST_P(ModeMark, LitIsYellowDimIsSilverOnBlackInOneShape) {
    const Image lit = LoadPicture(GetParam().lit);
    const Image dim = LoadPicture(GetParam().dim);
    ASSERT_EQ(lit.pixels.size(), dim.pixels.size());
    EXPECT_EQ(lit.At(0, lit.height - 1), kBlack) << "the key is the bottom-left pixel";
    EXPECT_EQ(dim.At(0, dim.height - 1), kBlack);
    int sign = 0;
    for (std::size_t i = 0; i < lit.pixels.size(); ++i) {
        const bool litOn = lit.pixels[i] != kBlack;
        ASSERT_EQ(litOn, dim.pixels[i] != kBlack) << "pixel " << i << ": the looks differ in shape";
        if (!litOn) continue;
        ++sign;
        EXPECT_EQ(lit.pixels[i], kYellow) << "pixel " << i;
        EXPECT_EQ(dim.pixels[i], kSilver) << "pixel " << i;
    }
    EXPECT_GE(sign, 150) << "the sign is too small to see";
}

INSTANTIATE_TEST_SUITE_P(BothSigns, ModeMark,
                         testing::Values(SignCase{"Imageplup", "Imagepldn"}, SignCase{"Imageminup", "Imagemindn"}),
                         [](const testing::TestParamInfo<SignCase>& p) { return std::string(p.param.lit); });

TEST(ModeMarks, PlusAndMinusAreDifferentSigns) {
    EXPECT_NE(LoadPicture("Imageplup").pixels, LoadPicture("Imageminup").pixels);
}

}  // namespace
}  // namespace art_test
