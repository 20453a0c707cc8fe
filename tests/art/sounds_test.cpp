// The two cues: 16-bit PCM mono at 44.1 kHz, shorter than the one second a cue
// lasts, not clipped, and starting and ending in silence (no clicks).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "art_files.h"

namespace art_test {
namespace {

// Fields keep their zero defaults when no "fmt " chunk appears, and samples stays empty without a
// "data" chunk.
struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads four bytes little-endian; the top byte is widened to uint32 first so that shifting it by
// 24 cannot go into the sign bit of an int.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

Wav ParseWav(const std::vector<std::uint8_t>& b) {
    Wav w;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error("no RIFF WAVE header");
    }
    // Walks the chunks that follow the 12-byte RIFF header, stopping when fewer than 8 bytes
    // remain for another chunk header.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const std::size_t size = Le32(b, at + 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file has left is an error, not a short read.
        if (body + size > b.size()) throw std::runtime_error("chunk " + id + " is cut short");
        if (id == "fmt ") {
            w.format = b[body] | (b[body + 1] << 8);
            w.channels = b[body + 2] | (b[body + 3] << 8);
            w.rate = static_cast<int>(Le32(b, body + 4));
            // The bit depth sits at offset 14 of the fmt body, after format 2, channels 2, rate 4,
            // byte rate 4 and block align 2.
            w.bits = b[body + 14] | (b[body + 15] << 8);
        } else if (id == "data") {
            // Reads little-endian 16-bit samples; an odd last byte in the chunk is dropped.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                w.samples.push_back(static_cast<std::int16_t>(b[body + i] | (b[body + i + 1] << 8)));
            }
        }
        // RIFF pads chunks to an even length: a 5-byte chunk at offset 12 puts the next one at 12
        // + 8 + 5 + 1 = 26.
        at = body + size + (size & 1);
    }
    return w;
}

class Cue : public testing::TestWithParam<const char*> {};

TEST_P(Cue, IsShortSoftEdgedPcmWithoutClipping) {
    const Wav w = ParseWav(ReadBytes(SoundDir() + "/" + GetParam()));
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    ASSERT_FALSE(w.samples.empty());
    // At 44.1 kHz mono, 44100 samples is exactly one second.
    EXPECT_LT(w.samples.size(), 44100u) << "a cue is cut off after one second";
    int peak = 0;
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32000) << "too close to clipping";
    EXPECT_GT(peak, 6000) << "too quiet to hear";
    // The first and last 2 ms rise from and fall to silence: no step, no click.
    constexpr std::size_t kEdge = 88;
    for (std::size_t i = 0; i < kEdge; ++i) {
        // The bound grows in a straight line from 200 toward 200 + peak; with a peak of 10000,
        // sample 44 may reach 5200.
        const double allowed = 200 + peak * static_cast<double>(i) / kEdge;
        EXPECT_LE(std::abs(w.samples[i]), allowed) << "sample " << i;
        EXPECT_LE(std::abs(w.samples[w.samples.size() - 1 - i]), allowed) << "sample from the end " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(RightAndWrong, Cue, testing::Values("0.wav", "1.wav"),
                         [](const testing::TestParamInfo<const char*>& p) {
                             // The name comes from the file's first character: "0.wav" becomes
                             // Right, any other becomes Wrong.
                             return std::string(p.param[0] == '0' ? "Right" : "Wrong");
                         });

}  // namespace
}  // namespace art_test
