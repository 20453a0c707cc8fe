/*
 * Builds WAV files byte by byte in memory and checks what DecodeWav makes of them: each encoding
 * it accepts, chunks it must pass over, how far it reads, and the reason it gives for each
 * refusal. PutChunk, FormatBody and Riff lay out the RIFF container. Decode wraps the bytes in a
 * MemoryInput. Refusal turns a thrown WavFormatError into its message so that cases can match it
 * by substring.
 */
#include "platform/wav_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "riff_bytes.h"

namespace {

using countup_test::Bytes;
using countup_test::Put16;
using countup_test::Put32;
using countup_test::PutTag;
using platform::DecodeWav;
using platform::MemoryInput;
using platform::SoundClip;

// The size field counts only the body, while the pad byte keeps the next chunk on an even offset.
// A 5-byte body therefore takes 4 + 4 + 5 + 1 = 14 bytes.
void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
    PutTag(b, tag);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) b.push_back(0);
}

// Fields of the format chunk. The defaults give 8000 Hz mono with 16-bit integer samples.
struct Header {
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::uint16_t block_align = 0;    // 0: channels times the sample's bytes
    std::uint16_t extensible_of = 0;  // not 0: written as the extensible header naming this encoding
    bool standard_guid = true;
};

Bytes FormatBody(const Header& h) {
    // Each sample is rounded up to whole bytes: 2 channels of 16 bits give 4 bytes per frame, and
    // 1 channel of 20 bits gives 3.
    const std::uint16_t align =
        h.block_align != 0 ? h.block_align : static_cast<std::uint16_t>(h.channels * ((h.bits + 7) / 8));
    Bytes f;
    // The extensible form writes 0xFFFE here and carries the real encoding further on.
    Put16(f, h.extensible_of != 0 ? 0xFFFE : h.encoding);
    Put16(f, h.channels);
    Put32(f, h.rate);
    Put32(f, h.rate * align);
    Put16(f, align);
    Put16(f, h.bits);
    if (h.extensible_of != 0) {
        // This is a 22-byte extension: the bits again, a zero 32-bit field, the encoding, and 14
        // fixed bytes. Flipping the low bit of the last byte makes the decoder report an unknown
        // encoding.
        Put16(f, 22);
        Put16(f, h.bits);
        Put32(f, 0);
        Put16(f, h.extensible_of);
        const std::uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        f.insert(f.end(), tail, tail + 14);
        if (!h.standard_guid) f.back() ^= 1;
    }
    return f;
}

// A WAV file of the given chunks after the RIFF header.
Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    Bytes body;
    PutTag(body, "WAVE");
    for (const auto& [tag, bytes] : chunks) PutChunk(body, tag, bytes);
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size counts everything after it, starting with the WAVE tag.
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

SoundClip Decode(const Bytes& bytes, int max_ms = 1000) {
    MemoryInput input(bytes);
    return DecodeWav(input, max_ms);
}

std::string Refusal(const Bytes& bytes) {
    try {
        // A decode that succeeds returns "decoded", which no expected reason contains, so the case
        // fails. Other exception types propagate and fail the whole test.
        Decode(bytes);
        return "decoded";
    } catch (const platform::WavFormatError& e) {
        return e.what();
    }
}

// Every sample encoding a WAV file can carry, decoded to the 16-bit value it
// stands for: silence, the extremes and a value between.
TEST(WavDecoder, DecodesEveryEncodingToSixteenBits) {
    // Writes the float's bit pattern little-endian; f64 writes its low 32 bits first.
    auto f32 = [](float x) {
        std::uint32_t u = 0;
        std::memcpy(&u, &x, 4);
        Bytes b;
        Put32(b, u);
        return b;
    };
    auto f64 = [](double x) {
        std::uint64_t u = 0;
        std::memcpy(&u, &x, 8);
        Bytes b;
        Put32(b, static_cast<std::uint32_t>(u));
        Put32(b, static_cast<std::uint32_t>(u >> 32));
        return b;
    };
    auto cat = [](std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // Worked values: unsigned 0xFF sits 127 above the 0x80 midpoint, so 127 × 256 = 32512. The 24-
    // and 32-bit cases keep their top two bytes, so FF 34 12 gives 0x1234. Floats scale by 32767
    // and clamp: 0.5 gives 16384, -4.0 gives -32768 and NaN gives 0. Padded frames skip the 9s
    // that fill each 6-byte frame after its two samples.
    const struct {
        const char* name;
        Header header;
        Bytes data;
        std::vector<std::int16_t> expected;
    } cases[] = {
        {"8-bit unsigned", {.bits = 8}, {0x80, 0x00, 0xFF, 0x81}, {0, -32768, 32512, 256}},
        {"16-bit", {.bits = 16}, {0x00, 0x00, 0x00, 0x80, 0xFF, 0x7F, 0x34, 0x12}, {0, -32768, 32767, 0x1234}},
        {"24-bit keeps the top 16", {.bits = 24}, {0xFF, 0x34, 0x12, 0x00, 0x00, 0x80}, {0x1234, -32768}},
        {"20 bits in 3 bytes", {.bits = 20}, {0xF0, 0x34, 0x12}, {0x1234}},
        {"32-bit keeps the top 16", {.bits = 32}, {0xFF, 0xFF, 0x34, 0x12, 0x00, 0x00, 0x00, 0x80}, {0x1234, -32768}},
        {"32-bit float, clipped beyond full scale",
         {.encoding = 3, .bits = 32},
         cat({f32(0.0F), f32(1.0F), f32(-1.0F), f32(0.5F), f32(4.0F), f32(-4.0F),
              f32(std::numeric_limits<float>::quiet_NaN())}),
         {0, 32767, -32767, 16384, 32767, -32768, 0}},
        {"64-bit float", {.encoding = 3, .bits = 64}, cat({f64(-0.5), f64(1.0)}), {-16384, 32767}},
        {"A-law", {.encoding = 6, .bits = 8}, {0xD5, 0x55, 0xAA, 0x2A}, {8, -8, 32256, -32256}},
        {"mu-law", {.encoding = 7, .bits = 8}, {0xFF, 0x7F, 0x80, 0x00}, {0, 0, 32124, -32124}},
        {"extensible 24-bit", {.bits = 24, .extensible_of = 1}, {0x00, 0x00, 0x40}, {0x4000}},
        {"extensible float", {.encoding = 3, .bits = 32, .extensible_of = 3}, f32(-0.25F), {-8192}},
        {"padded frames",
         {.channels = 2, .bits = 16, .block_align = 6},
         {1, 0, 2, 0, 9, 9, 3, 0, 4, 0, 9, 9},
         {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        // Each case is one format chunk built from its header plus one data chunk of its bytes,
        // decoded under the default 1000 ms limit.
        const Bytes file = Riff({{"fmt ", FormatBody(c.header)}, {"data", c.data}});
        try {
            const SoundClip clip = Decode(file);
            EXPECT_EQ(clip.rate, 8000) << c.name;
            EXPECT_EQ(clip.channels, c.header.channels) << c.name;
            EXPECT_EQ(clip.samples, c.expected) << c.name;
        } catch (const platform::Error& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }
}

TEST(WavDecoder, PassesOverChunksItDoesNotNeed) {
    const Bytes data = {1, 0, 2, 0, 3, 0};
    // The decoder must step over the 5-byte LIST's pad byte. Neither fact nor the trailing LIST
    // adds any samples.
    const Bytes file = Riff({{"LIST", {'I', 'N', 'F', 'O', 'x'}},  // odd size: padded
                             {"fmt ", FormatBody({})},
                             {"fact", {3, 0, 0, 0}},
                             {"data", data},
                             {"LIST", {'a', 'b'}}});
    EXPECT_EQ(Decode(file).samples, (std::vector<std::int16_t>{1, 2, 3}));
}

TEST(WavDecoder, ReadsNoFurtherThanTheTimeAskedForNorThanTheDataHolds) {
    Bytes data;
    for (int i = 0; i < 8000 * 3; ++i) Put16(data, static_cast<std::uint32_t>(i));
    Bytes file = Riff({{"fmt ", FormatBody({})}, {"data", data}, {"LIST", {'a', 'b'}}});
    // Mono 16-bit at 8000 Hz gives 8000 samples a second. So 1000 ms gives 8000 samples, 125 ms
    // gives 1000, and 5000 ms stops at the 24000 the data holds.
    EXPECT_EQ(Decode(file, 1000).samples.size(), 8000u);
    EXPECT_EQ(Decode(file, 125).samples.size(), 1000u);
    EXPECT_EQ(Decode(file, 5000).samples.size(), 24000u) << "the chunk after the data is no sound";
    // A data chunk claiming more than the file holds, as a recorder that was cut off leaves it.
    file.resize(file.size() - 10 - 2 * 4000);
    // Dropping the 10-byte trailing LIST chunk and 8000 data bytes leaves 24000 − 4000 = 20000
    // samples, which are read without a refusal.
    EXPECT_EQ(Decode(file, 5000).samples.size(), 20000u);
}

TEST(WavDecoder, RefusesWhatIsNoPlayableWav) {
    const Bytes good = Riff({{"fmt ", FormatBody({})}, {"data", {1, 0}}});
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
    Bytes rifx = good;
    // Turns the RIFF tag into RIFX.
    rifx[3] = 'X';
    // The empty LIST chunk is the first chunk after WAVE, so its size field sits at bytes 16 to
    // 19.
    Bytes oversized_chunk = Riff({{"LIST", {}}, {"fmt ", FormatBody({})}, {"data", {1, 0}}});
    oversized_chunk[16] = 0xFF;  // the LIST chunk claims 4 GB: the format is never reached
    oversized_chunk[17] = 0xFF;
    oversized_chunk[18] = 0xFF;
    oversized_chunk[19] = 0xFF;
    // Offsets into good: a 12-byte RIFF header, the format chunk from 12 to 36 with its body
    // starting at 20, then the data chunk header from 36 to 44. So cut(30) ends inside the format
    // body, and cut(44) leaves a data chunk with no samples.
    const struct {
        const char* name;
        Bytes file;
        const char* reason;
    } cases[] = {
        {"empty", {}, "it is empty"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "it is not a WAV sound file"},
        {"big-endian RIFX", rifx, "it is not a WAV sound file"},
        {"RIFF header alone", cut(12), "it ends before its format is described"},
        {"format cut short", cut(30), "it ends inside its format description"},
        {"no data chunk", cut(36), "it ends before its sound data begins"},
        {"data chunk without samples", cut(44), "it holds no sound"},
        {"data before format", Riff({{"data", {1, 0}}, {"fmt ", FormatBody({})}}), "comes before its format"},
        {"format too short", Riff({{"fmt ", Bytes(14, 1)}, {"data", {1, 0}}}), "too short"},
        {"oversized chunk", oversized_chunk, "it ends before its format is described"},
        {"ADPCM", Riff({{"fmt ", FormatBody({.encoding = 2, .bits = 4})}, {"data", {1, 0}}}), "encoding 2, 4 bits"},
        {"12-bit float", Riff({{"fmt ", FormatBody({.encoding = 3, .bits = 12})}, {"data", {1, 0}}}),
         "encoding 3, 12 bits"},
        {"extensible, not a standard encoding",
         Riff({{"fmt ", FormatBody({.extensible_of = 1, .standard_guid = false})}, {"data", {1, 0}}}),
         "an unknown encoding"},
        {"frames smaller than their samples",
         Riff({{"fmt ", FormatBody({.channels = 2, .block_align = 2})}, {"data", {1, 0, 2, 0}}}), "does not add up"},
        {"no channels", Riff({{"fmt ", FormatBody({.channels = 0})}, {"data", {1, 0}}}), "no channels"},
        {"too many channels", Riff({{"fmt ", FormatBody({.channels = 9})}, {"data", Bytes(18, 0)}}), "9 channels"},
    };
    for (const auto& c : cases) {
        const std::string refusal = Refusal(c.file);
        // Reasons match as substrings, and the whole message is shown on failure.
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << c.name << ": \"" << refusal << "\"";
    }
}

}  // namespace
