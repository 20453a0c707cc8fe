// Writes the starting corpora for the fuzzers: the hand-built BMP fixtures of
// the unit tests and a few JPEGs of each kind. Usage: fuzz_seeds <folder>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "bmp_fixtures.h"
#include "pixel_support.h"

namespace {

// Writes the bytes in binary mode, replacing any file already at that path.
void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument, the output folder; anything else prints the usage and exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    // create_directories also succeeds when the folders already exist, so the tool can be run
    // again over the same folder.
    std::filesystem::create_directories(root / "bmp");
    std::filesystem::create_directories(root / "jpeg");
    using namespace countup_test;
    Write(root / "bmp" / "1bit.bmp", kBmp1);
    Write(root / "bmp" / "4bit.bmp", kBmp4);
    Write(root / "bmp" / "4bit16.bmp", kBmp4Full);
    Write(root / "bmp" / "8bit.bmp", kBmp8);
    Write(root / "bmp" / "24bit.bmp", kBmp24);

    // No channel wraps around: x * 7 reaches at most 252 at x = 36, and y * 12 at most 240 at y =
    // 20. Blue alternates in a checkerboard, so pixel (3, 1) is 21, 12, 40.
    const platform::Bitmap image = Painted(37, 21, [](int x, int y) {
        return platform::Color{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 12),
                               static_cast<std::uint8_t>((x + y) % 2 ? 200 : 40)};
    });
    const struct {
        const char* name;
        JpegKind kind;
    } kinds[] = {{"baseline.jpg", JpegKind::Baseline},
                 {"progressive.jpg", JpegKind::Progressive},
                 {"grey.jpg", JpegKind::Grayscale}};
    // The same picture is written once for each kind, so the three seeds differ only in how they
    // are encoded.
    for (const auto& k : kinds) Write(root / "jpeg" / k.name, EncodeJpeg(image, k.kind));
    return 0;
}
