/*
 * Helpers for the art tests. They find the program's picture, sound, icon and word directories
 * from build-time macros and read files whole. They check BMP and JPEG headers with small parsers
 * of their own, while taking pixels from the program's decoders, so a test compares exactly what
 * the program would show. Decoder errors are rethrown as std::runtime_error. Word packs are read
 * once per language and JPEG bytes once per picture name, so a run over many pictures rereads
 * nothing.
 */
#include "art_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "language/word_pack.h"
#include "platform/bmp_decoder.h"
#include "platform/error.h"
#include "platform/jpeg_decoder.h"
#include "platform/picture.h"

namespace art_test {
namespace {

// Bounds-checked little-endian reading, so a short file throws instead of being read past its end;
// Read32 joins two such halves.
std::uint32_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    if (at + 2 > b.size()) throw std::runtime_error("file ends inside a header");
    return b[at] | (b[at + 1] << 8);
}

std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return Read16(b, at) | (Read16(b, at + 2) << 16);
}

// Copies row by row, so the pixel at (x, y) lands at index y*width + x.
Image ImageOf(const platform::Bitmap& decoded) {
    Image img{decoded.Width(), decoded.Height(), {}};
    img.pixels.reserve(static_cast<std::size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) img.pixels.push_back(decoded.Pixel(x, y));
    return img;
}

// JPEG lengths are big-endian: the bytes 00 10 give 16.
std::uint32_t ReadBig16(const std::vector<std::uint8_t>& b, std::size_t at) {
    if (at + 2 > b.size()) throw std::runtime_error("file ends inside a marker");
    return (b[at] << 8) | b[at + 1];
}

}  // namespace

// Gives the largest single-channel difference: (10,20,30) against (15,5,30) gives 15.
int Distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// Each channel is taken from sRGB to linear light and then weighted, giving 0 for black and 1 for
// white.
double Luminance(Rgb c) {
    auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Divides the lighter luminance by the darker, each plus 0.05: black against white gives 1.05 /
// 0.05 = 21, and equal colours give 1.
double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string PicturesDir() { return COUNTUP_PICTURES_DIR; }
std::string SoundDir() { return COUNTUP_SOUND_DIR; }
std::string IconDir() { return COUNTUP_ICON_DIR; }
std::string ArtgenPath() { return ARTGEN_PATH; }

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BmpInfo ParseBmp(const std::vector<std::uint8_t>& b) {
    // The header fields, by their places in the file header and the information header after it.
    constexpr std::size_t kFileHeader = 14;
    // Offsets count from the start of the file: width at 18, height at 22, bits per pixel at 28,
    // colours used at 46.
    constexpr std::size_t kInfoHeaderSizeAt = kFileHeader, kWidthAt = kFileHeader + 4, kHeightAt = kFileHeader + 8,
                          kPlanesAt = kFileHeader + 12, kBitsAt = kFileHeader + 14, kCompressionAt = kFileHeader + 16,
                          kColoursUsedAt = kFileHeader + 32;
    if (b.size() < kFileHeader + 40 || b[0] != 'B' || b[1] != 'M') throw std::runtime_error("no BMP signature");
    BmpInfo info;
    info.infoHeaderSize = Read32(b, kInfoHeaderSizeAt);
    info.width = static_cast<std::int32_t>(Read32(b, kWidthAt));
    info.height = static_cast<std::int32_t>(Read32(b, kHeightAt));
    info.planes = static_cast<std::uint16_t>(Read16(b, kPlanesAt));
    info.bitsPerPixel = static_cast<std::uint16_t>(Read16(b, kBitsAt));
    info.compression = Read32(b, kCompressionAt);
    const std::uint32_t used = Read32(b, kColoursUsedAt);
    const int bpp = info.bitsPerPixel;
    // Only 8 bits or fewer carry a palette, and a zero colours-used count means 2^bpp entries, 16
    // for 4 bits. Each entry is stored as blue, green, red and a spare byte.
    const std::uint32_t entries = bpp > 8 ? 0 : (used != 0 ? used : (1u << bpp));
    const std::size_t paletteAt = kFileHeader + info.infoHeaderSize;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t at = paletteAt + 4 * i;
        if (at + 4 > b.size()) throw std::runtime_error("file ends inside the palette");
        info.palette.push_back(Rgb{b[at + 2], b[at + 1], b[at]});
    }
    // Negative heights, which mark top-down rows, are refused here along with zero sizes.
    if (info.width <= 0 || info.height <= 0) throw std::runtime_error("unexpected BMP dimensions");
    try {
        info.image = ImageOf(platform::DecodeBmp(b));
    } catch (const platform::Error& error) {
        throw std::runtime_error(error.what());
    }
    return info;
}

// Walks the marker segments after the start marker, recording JFIF, the frame header and the scan
// count. The end marker returns, and running out of bytes throws.
JpegInfo ParseJpeg(const std::vector<std::uint8_t>& b) {
    if (ReadBig16(b, 0) != 0xFFD8) throw std::runtime_error("no JPEG start marker");
    JpegInfo info;
    std::size_t at = 2;
    while (at + 2 <= b.size()) {
        if (b[at] != 0xFF) throw std::runtime_error("expected a marker");
        const int marker = b[at + 1];
        if (marker == 0xD9) return info;
        if (at + 4 > b.size()) break;
        const std::size_t length = ReadBig16(b, at + 2);
        const std::size_t body = at + 4;
        if (marker == 0xE0 && length >= 7 &&
            std::string(b.begin() + body, b.begin() + body + 5) == std::string("JFIF\0", 5)) {
            info.jfif = true;
        }
        // Frame headers span C0 to CF, leaving out C4, C8 and CC, which share that range. Each
        // component takes three bytes, and the middle one, its sampling, is kept.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            info.frameMarker = marker;
            info.precision = b[body];
            info.height = static_cast<int>(ReadBig16(b, body + 1));
            info.width = static_cast<int>(ReadBig16(b, body + 3));
            const int components = b[body + 5];
            for (int i = 0; i < components; ++i) info.sampling.push_back(b[body + 6 + 3 * i + 1]);
        }
        // The length counts its own two bytes, so the next marker lies 2 + length past this one.
        at += 2 + length;
        if (marker == 0xDA) {
            ++info.scans;
            // Entropy-coded data runs to the next marker that is neither a stuffed
            // zero nor a restart marker.
            while (at + 1 < b.size() && !(b[at] == 0xFF && b[at + 1] != 0 && (b[at + 1] < 0xD0 || b[at + 1] > 0xD7)))
                ++at;
        }
    }
    throw std::runtime_error("no JPEG end marker");
}

Image DecodeJpeg(const std::vector<std::uint8_t>& bytes) {
    // The program's own decoder, strict as it is for built-in pictures: the test
    // sees exactly the pixels the program will show.
    try {
        return ImageOf(platform::DecodeJpeg(bytes, platform::JpegStrictness::Strict));
    } catch (const platform::Error& error) {
        throw std::runtime_error(error.what());
    }
}

std::string WordsDir() { return COUNTUP_WORDS_DIR; }

std::string ArtLanguage() {
    // An unset or empty variable means English.
    const char* code = std::getenv("COUNTUP_ART_LANGUAGE");
    return code && *code ? code : "en";
}

const std::vector<std::uint8_t>& WordPackBytes(const std::string& code) {
    // Read once per language: every picture of a run looks into the same pack.
    static std::map<std::string, std::vector<std::uint8_t>> packs;
    auto it = packs.find(code);
    // std::map nodes never move on insertion, so the returned reference stays valid as later
    // languages are added.
    if (it == packs.end()) it = packs.emplace(code, ReadBytes(WordsDir() + "/" + code + ".pack")).first;
    return it->second;
}

// A BMP of the name wins over a JPEG. Otherwise English decodes the JPEG alone, and other
// languages lay on every patch in the pack for this picture, in pack order.
Image LoadPicture(const std::string& name) {
    const std::string base = PicturesDir() + "/" + name;
    if (std::filesystem::exists(base + ".bmp")) return ParseBmp(ReadBytes(base + ".bmp")).image;
    const std::string code = ArtLanguage();
    if (code == "en") return DecodeJpeg(ReadBytes(base + ".jpg"));
    // The other languages' pictures are decoded as the program decodes them: the
    // English picture with the language's patches laid over it.
    static std::map<std::string, std::vector<std::uint8_t>> stored;
    auto it = stored.find(name);
    // Cached by name alone, since the base bytes are the same JPEG for every language.
    if (it == stored.end()) it = stored.emplace(name, ReadBytes(base + ".jpg")).first;
    platform::Picture picture = platform::Picture::FromBytes(name, it->second, platform::DrawMode::Opaque);
    for (const WordPatch& patch : ReadWordPack(WordPackBytes(code)))
        if (patch.picture == name) picture.AddPatch(patch.at, patch.jpeg);
    return ImageOf(picture.Pixels());
}

}  // namespace art_test
