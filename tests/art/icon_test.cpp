// The program icon: a PNG for every size of the desktop's icon theme, each drawn
// for its size, and the window's 64 x 64 24-bit BMP.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art_files.h"

namespace art_test {
namespace {

constexpr int kIconSizes[] = {COUNTUP_ICON_SIZES};
constexpr Rgb kYellow{255, 212, 40};
constexpr Rgb kInk{62, 39, 35};

struct Png {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // premultiplied, top-down
    std::uint8_t Alpha(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x] >> 24; }
    Rgb At(int x, int y) const {
        const std::uint32_t p = argb[static_cast<std::size_t>(y) * width + x];
        return Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
    }
};

Png ReadPng(const std::string& path) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(
        cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error(path + " is no PNG");
    cairo_surface_flush(s.get());
    Png png{cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get()), {}};
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x)
            png.argb.push_back(*reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x));
    return png;
}

std::string ThemePath(int size) {
    const std::string side = std::to_string(size);
    return IconDir() + "/hicolor/" + side + "x" + side + "/apps/countup.png";
}

class IconAtSize : public ::testing::TestWithParam<int> {};

// A square PNG of its size, with clear rounded corners and the yellow plus
// solid in its middle, so the theme never stretches one size into another.
TEST_P(IconAtSize, IsASquareOfItsSizeWithClearCornersAndTheYellowPlusInTheMiddle) {
    const int size = GetParam();
    const Png png = ReadPng(ThemePath(size));
    ASSERT_EQ(png.width, size);
    ASSERT_EQ(png.height, size);
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
        EXPECT_LT(png.Alpha(x, y), 16) << "corner " << x << "," << y;
    EXPECT_EQ(png.Alpha(size / 2, size / 2), 255);
    EXPECT_EQ(png.At(size / 2, size / 2), kYellow);
    EXPECT_EQ(png.Alpha(size / 2, size / 8), 255) << "the ground reaches near the edge";
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconAtSize, ::testing::ValuesIn(kIconSizes),
                         [](const ::testing::TestParamInfo<int>& p) { return "px" + std::to_string(p.param); });

// At the sizes of a menu's list a scaled-down drawing turns the plus's outline
// into brown mush; there the plus lies on whole pixels, so across its middle
// every pixel is pure yellow, pure outline or the blue ground.
TEST(Icon, TheSmallestSizesShowACrispPlus) {
    for (const int size : kIconSizes) {
        if (size > 24) continue;
        const Png png = ReadPng(ThemePath(size));
        int yellow = 0, ink = 0;
        for (int x = 1; x < size - 1; ++x) {
            const Rgb c = png.At(x, size / 2);
            yellow += c == kYellow;
            ink += c == kInk;
            const bool ground = c.b > c.r + 60 && c.b > c.g;
            EXPECT_TRUE(c == kYellow || c == kInk || ground) << size << " px: pixel " << x << " of the middle row is "
                                                             << int(c.r) << "," << int(c.g) << "," << int(c.b);
        }
        EXPECT_GE(yellow, size / 2) << size << " px";
        EXPECT_EQ(ink, 2) << size << " px: one outline pixel on each side";
    }
}

TEST(Icon, TheWindowIconIsA64Square24BitBmp) {
    const BmpInfo bmp = ParseBmp(ReadBytes(IconDir() + "/countup-icon.bmp"));
    EXPECT_EQ(bmp.infoHeaderSize, 40u);
    EXPECT_EQ(bmp.width, 64);
    EXPECT_EQ(bmp.height, 64);
    EXPECT_EQ(bmp.bitsPerPixel, 24);
    EXPECT_EQ(bmp.compression, 0u);
}

}  // namespace
}  // namespace art_test
