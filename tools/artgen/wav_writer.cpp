/*
 * Builds the whole WAVE file in memory: a 44-byte header of RIFF, fmt and data chunks, then one
 * 16-bit value per sample written through Put16. WriteWav hands the finished bytes to WriteFile.
 */
#include "wav_writer.h"

#include <cmath>
#include <stdexcept>

#include "file_io.h"
#include "little_endian.h"

namespace artgen {
namespace {

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<double>& samples) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    // Two bytes per sample: 0.85 s at 44100 Hz is 37485 samples, or 74970 bytes. The RIFF size
    // adds 36 because it counts everything after its own first 8 bytes.
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, kChannels);
    Put32(out, kSampleRate);
    // Byte rate: 44100 * 1 * 2 = 88200.
    Put32(out, kSampleRate * kChannels * kBytesPerSample);
    Put16(out, kChannels * kBytesPerSample);
    Put16(out, 8 * kBytesPerSample);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double s = samples[i];
        // The negated test also rejects NaN, which fails both comparisons.
        if (!(s >= -1.0 && s <= 1.0)) {
            throw std::runtime_error("sample " + std::to_string(i) + " would clip");
        }
        // Scaling by 32767 maps -1 and 1 to -32767 and 32767. The cast to uint16 keeps the
        // two's-complement bits.
        const auto v = static_cast<std::int16_t>(std::lround(s * 32767.0));
        Put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

void WriteWav(const std::string& path, const std::vector<double>& samples) { WriteFile(path, EncodeWav(samples)); }

}  // namespace artgen
