// Reading the generated files the way a test needs them: the headers parsed by
// hand (so a test sees exactly what is stored, not what a decoder forgives) and the
// pixels decoded by the program's own decoders, strict as they are for built-in
// pictures, so a test sees exactly the pixels the program will show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"

namespace art_test {

using Rgb = platform::Color;

// The largest difference of one channel.
int Distance(Rgb a, Rgb b);

// Relative luminance of an sRGB colour, and the contrast ratio of two colours
// (1 to 21), as the accessibility guidelines for the web define them.
double Luminance(Rgb c);
double Contrast(Rgb a, Rgb b);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // top-down
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct BmpInfo {
    std::uint32_t infoHeaderSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: rows stored bottom-up
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::vector<Rgb> palette;
    Image image;
};

struct JpegInfo {
    bool jfif = false;
    int frameMarker = 0;  // 0xC0 baseline, 0xC2 progressive
    int precision = 0;
    int width = 0;
    int height = 0;
    std::vector<int> sampling;  // per component: horizontal * 16 + vertical
    int scans = 0;
};

std::string PicturesDir();
std::string SoundDir();
std::string IconDir();
std::string ArtgenPath();

std::vector<std::uint8_t> ReadBytes(const std::string& path);
// Throw std::runtime_error on anything malformed.
BmpInfo ParseBmp(const std::vector<std::uint8_t>& bytes);
JpegInfo ParseJpeg(const std::vector<std::uint8_t>& bytes);
Image DecodeJpeg(const std::vector<std::uint8_t>& bytes);

// The language whose pictures the tests see: COUNTUP_ART_LANGUAGE, English when unset.
std::string ArtLanguage();
std::string WordsDir();
// The bytes of words/<code>.pack, read once.
const std::vector<std::uint8_t>& WordPackBytes(const std::string& code);

// A library picture by catalogue name, decoded from whichever form it is stored
// in, with the test language's patches laid over it as the program lays them.
Image LoadPicture(const std::string& name);

}  // namespace art_test
