// RIFF WAVE files holding 16-bit PCM mono samples: the form the sound cues take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

inline constexpr int kSampleRate = 44100;

// Samples are -1..1; anything outside is a synthesis fault and throws, since
// clipping is exactly what the cues must never do.
std::vector<std::uint8_t> EncodeWav(const std::vector<double>& samples);
void WriteWav(const std::string& path, const std::vector<double>& samples);

}  // namespace artgen
