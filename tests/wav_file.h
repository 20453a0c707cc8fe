// Small 16-bit PCM WAV files for tests and probes. The header may claim any
// rate and channel count, whatever the samples behind it, since the sound
// fault tests need files whose header lies about what follows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

namespace test_wav {

// `count` samples, the i-th given by `sample(i)`, under a header that claims
// `rate` frames a second of `channels` channels.
inline void Write(const std::filesystem::path& path, std::uint32_t rate, std::uint32_t channels, std::uint32_t count,
                  const std::function<std::int16_t(std::uint32_t)>& sample) {
    std::ofstream out(path, std::ios::binary);
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = count * 2;
    out.write("RIFF", 4);
    put(36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    out.write("data", 4);
    put(data, 4);
    for (std::uint32_t i = 0; i < count; ++i) put(static_cast<std::uint16_t>(sample(i)), 2);
}

}  // namespace test_wav
