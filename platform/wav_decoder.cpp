/*
 * Turns a RIFF WAVE byte stream into interleaved 16-bit samples. DecodeWav checks the 12-byte
 * RIFF/WAVE header and then walks the chunks. A format chunk is parsed and checked by ReadFormat,
 * other chunks are skipped, and the first data chunk after a format goes to ReadSamples, which
 * converts each frame through Sample. Every rejection goes through Refuse as a WavFormatError
 * carrying words for the user. MemoryInput is a ByteInput that serves these reads from a span by a
 * moving position.
 */
#include "platform/wav_decoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

[[noreturn]] void Refuse(const std::string& reason) { throw WavFormatError(reason); }

// Fields are read little-endian, as RIFF stores them, and U32 joins two U16 halves, so the bytes
// 01 02 03 04 give 0x04030201.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(U16(p)) | (static_cast<std::uint32_t>(U16(p + 2)) << 16);
}
bool IsTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// Encodings by the numbers the format chunk gives them.
enum Encoding : std::uint16_t { kPcm = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE };

// The extensible header names the encoding by a GUID whose first two bytes are
// the plain encoding number and whose other fourteen are always these.
constexpr std::array<std::uint8_t, 14> kGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

struct Format {
    std::uint16_t encoding = 0;
    int channels = 0;
    int rate = 0;
    int frame_bytes = 0;  // the block alignment: one sample of every channel, and padding
    int sample_bytes = 0;
};

// The size of one stored sample, or 0 when the encoding and width make nothing
// this decoder can turn into sound.
int SampleBytes(std::uint16_t encoding, int bits) {
    switch (encoding) {
        case kPcm: return bits >= 1 && bits <= 32 ? (bits + 7) / 8 : 0;
        case kFloat: return bits == 32 || bits == 64 ? bits / 8 : 0;
        case kALaw:
        case kMuLaw: return bits == 8 ? 1 : 0;
        default: return 0;
    }
}

// Reads at most 40 bytes, the extensible layout's size, then skips the rest of the chunk plus its
// pad byte when the size is odd. For size 41, want is 40 and Skip passes 1 + 1 bytes, leaving the
// input at the next chunk header.
Format ReadFormat(ByteInput& input, std::uint32_t size) {
    if (size < 16) Refuse(N_("it is damaged: its format description is too short"));
    std::array<std::uint8_t, 40> b{};
    const std::size_t want = std::min<std::size_t>(size, b.size());
    if (input.Read(std::span(b.data(), want)) < want)
        Refuse(N_("it is damaged: it ends inside its format description"));
    input.Skip(size - want + (size & 1));

    Format f;
    f.encoding = U16(&b[0]);
    f.channels = U16(&b[2]);
    const std::uint32_t rate = U32(&b[4]);
    // Rates above INT_MAX are held at INT_MAX instead of wrapping negative, so they are refused as
    // too high rather than as missing.
    f.rate = rate > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(rate);
    f.frame_bytes = U16(&b[12]);
    const int bits = U16(&b[14]);
    if (f.encoding == kExtensible) {
        // The extensible fields need all 40 bytes, and the encoding at offset 24 replaces 0xFFFE
        // only once the tail at offset 26 matches.
        if (want < 40) Refuse(N_("it is damaged: its format description is too short"));
        if (!std::equal(kGuidTail.begin(), kGuidTail.end(), b.begin() + 26)) {
            Refuse(N_("it is a kind of WAV file that cannot be played (an unknown encoding)"));
        }
        f.encoding = U16(&b[24]);
    }
    if (f.rate <= 0 || f.channels <= 0) Refuse(N_("it gives no sample rate or no channels"));
    if (auto problem = CueFormatProblem(f.rate, f.channels)) Refuse(*problem);
    f.sample_bytes = SampleBytes(f.encoding, bits);
    if (f.sample_bytes == 0) {
        Refuse("it is a kind of WAV file that cannot be played (encoding " + std::to_string(f.encoding) + ", " +
               std::to_string(bits) + " bits)");
    }
    // Besides refusing a frame too small for every channel, this keeps frame_bytes above zero,
    // because channels and sample_bytes both are, so ReadSamples can divide by it.
    if (f.frame_bytes < f.channels * f.sample_bytes)
        Refuse(N_("it is damaged: its format description does not add up"));
    return f;
}

// After the XOR, bits 4 to 6 pick the segment and bits 0 to 3 the step; a set top bit means
// positive. For 0xD5, a becomes 0x80, magnitude and segment are 0, 8 is added, and the result is
// +8.
std::int16_t FromALaw(std::uint8_t a) {
    a ^= 0x55;
    int magnitude = (a & 0x0F) << 4;
    const int segment = (a & 0x70) >> 4;
    if (segment == 0) {
        magnitude += 8;
    } else {
        magnitude = (magnitude + 0x108) << (segment - 1);
    }
    return static_cast<std::int16_t>((a & 0x80) != 0 ? magnitude : -magnitude);
}

// After inversion, bits 4 to 6 shift a step biased by 0x84, and the bias is then taken off; here a
// set top bit means negative. For 0xFF, u becomes 0 and magnitude is (0x84 << 0) - 0x84 = 0, which
// is silence.
std::int16_t FromMuLaw(std::uint8_t u) {
    u = static_cast<std::uint8_t>(~u);
    const int magnitude = ((((u & 0x0F) << 3) + 0x84) << ((u & 0x70) >> 4)) - 0x84;
    return static_cast<std::int16_t>((u & 0x80) != 0 ? -magnitude : magnitude);
}

// The browser build's standard library has no std::bit_cast yet.
template <typename Float, typename Bits>
Float FloatOf(Bits bits) {
    static_assert(sizeof(Float) == sizeof(Bits));
    Float x{};
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

std::int16_t FromFloat(double x) {
    // NaN is handled first, because clamp only compares, and a NaN would pass through it to lrint.
    if (std::isnan(x)) return 0;
    // Values beyond ±1 saturate, and lrint rounds to nearest: 0.25 gives 8191.75, which becomes
    // 8192.
    return static_cast<std::int16_t>(std::lrint(std::clamp(x * 32767.0, -32768.0, 32767.0)));
}

std::int16_t Sample(const Format& f, const std::uint8_t* p) {
    switch (f.encoding) {
        case kALaw: return FromALaw(*p);
        case kMuLaw: return FromMuLaw(*p);
        case kFloat:
            if (f.sample_bytes == 4) return FromFloat(FloatOf<float>(U32(p)));
            return FromFloat(
                FloatOf<double>(static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32)));
        default:
            // Integer samples are stored left-justified: the top two bytes are the
            // 16-bit sample, and 8-bit samples alone are unsigned.
            if (f.sample_bytes == 1) return static_cast<std::int16_t>((*p - 128) * 256);
            // For 24-bit data this reads p + 1 and so drops the low byte; for 32-bit data it reads
            // p + 2.
            return static_cast<std::int16_t>(U16(p + f.sample_bytes - 2));
    }
}

// Frames decoded per read, so that memory follows what the file really holds.
constexpr std::size_t kChunkFrames = 4096;

// Decodes at most max_ms of frames, kChunkFrames at a time, and grows samples only by the frames
// actually read. With rate 44100 and max_ms 1500, 66150 frames are wanted, unless the chunk
// declares fewer; they are read as sixteen chunks of 4096 and one of 614. A trailing partial frame
// is dropped and a short read ends the loop. A max_ms of zero or less wants no frames, so the clip
// is refused as holding no sound.
SoundClip ReadSamples(ByteInput& input, const Format& f, std::uint32_t data_size, int max_ms) {
    SoundClip clip;
    clip.rate = f.rate;
    clip.channels = f.channels;
    const auto channels = static_cast<std::size_t>(f.channels);
    const auto frame_bytes = static_cast<std::size_t>(f.frame_bytes);
    const std::size_t declared = data_size / frame_bytes;
    const std::size_t wanted = std::min(
        declared, max_ms <= 0 ? 0 : static_cast<std::size_t>(f.rate) * static_cast<std::size_t>(max_ms) / 1000);
    std::vector<std::uint8_t> bytes;
    std::size_t frames = 0;
    while (frames < wanted) {
        const std::size_t ask = std::min(kChunkFrames, wanted - frames);
        bytes.resize(ask * frame_bytes);
        const std::size_t got = input.Read(bytes) / frame_bytes;
        clip.samples.resize((frames + got) * channels);
        std::int16_t* out = clip.samples.data() + frames * channels;
        for (std::size_t i = 0; i < got; ++i) {
            const std::uint8_t* frame = bytes.data() + i * frame_bytes;
            for (std::size_t c = 0; c < channels; ++c) {
                *out++ = Sample(f, frame + c * static_cast<std::size_t>(f.sample_bytes));
            }
        }
        frames += got;
        if (got < ask) break;
    }
    if (frames == 0) Refuse(N_("it holds no sound"));
    return clip;
}

}  // namespace

std::size_t MemoryInput::Read(std::span<std::uint8_t> into) {
    // at_ never passes the end, so this subtraction cannot underflow and a read at the end copies
    // nothing.
    const std::size_t n = std::min(into.size(), bytes_.size() - at_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), n, into.begin());
    at_ += n;
    return n;
}

void MemoryInput::Skip(std::uint64_t count) {
    at_ += static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes_.size() - at_));
}

// Channels are checked before the rate, so a format wrong in both is reported by its channels.
std::optional<std::string> CueFormatProblem(int rate, int channels) {
    if (channels < 1) return std::string("it has no channels");
    if (channels > kMaxCueChannels) {
        return "it has " + std::to_string(channels) + " channels, but a sound can have no more than " +
               std::to_string(kMaxCueChannels);
    }
    if (rate < kMinCueRate || rate > kMaxCueRate) {
        return "its sample rate is " + std::to_string(rate) + " Hz, but a sound can have " +
               std::to_string(kMinCueRate) + " to " + std::to_string(kMaxCueRate) + " Hz";
    }
    return std::nullopt;
}

// The RIFF size at offset 4 is never used. The loop ends only on a data chunk or a throw, and a
// later format chunk replaces an earlier one.
SoundClip DecodeWav(ByteInput& input, int max_ms) {
    std::array<std::uint8_t, 12> riff{};
    const std::size_t got = input.Read(riff);
    if (got == 0) Refuse(N_("it is empty"));
    if (got < riff.size() || !IsTag(&riff[0], "RIFF") || !IsTag(&riff[8], "WAVE")) {
        Refuse(N_("it is not a WAV sound file"));
    }
    std::optional<Format> format;
    for (;;) {
        std::array<std::uint8_t, 8> head{};
        if (input.Read(head) < head.size()) {
            Refuse(format ? "it is damaged: it ends before its sound data begins"
                          : "it is damaged: it ends before its format is described");
        }
        const std::uint32_t size = U32(&head[4]);
        if (IsTag(&head[0], "fmt ")) {
            format = ReadFormat(input, size);
        } else if (IsTag(&head[0], "data")) {
            if (!format) Refuse(N_("it is damaged: its sound data comes before its format is described"));
            return ReadSamples(input, *format, size, max_ms);
        } else {
            // The std::uint64_t keeps size + 1 from wrapping when size is 0xFFFFFFFF.
            input.Skip(std::uint64_t{size} + (size & 1));  // chunks are padded to an even size
        }
    }
}

}  // namespace platform
