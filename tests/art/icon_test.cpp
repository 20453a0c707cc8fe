// The program icon: a 256 x 256 PNG and a 64 x 64 24-bit BMP of it.
#include <gtest/gtest.h>

#include <cstring>

#include "art_files.h"

namespace art_test {
namespace {

std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (static_cast<std::uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

TEST(Icon, ThePngIs256Square) {
    const std::vector<std::uint8_t> png = ReadBytes(IconDir() + "/countup.png");
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(std::memcmp(png.data(), signature, 8), 0);
    EXPECT_EQ(std::memcmp(png.data() + 12, "IHDR", 4), 0);
    EXPECT_EQ(Be32(png, 16), 256u);
    EXPECT_EQ(Be32(png, 20), 256u);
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
