// Any bytes given to the WAV decoder end in a clip or a WavFormatError, never in
// a crash, a read past the bytes, a hang or memory beyond what the bytes hold.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/wav_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::MemoryInput input(std::span<const std::uint8_t>(data, size));
    try {
        const platform::SoundClip clip = platform::DecodeWav(input, 1000);
        // Every decoded sample came from the bytes: at least one byte each.
        if (clip.samples.empty() || clip.samples.size() > size) __builtin_trap();
        if (clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0) __builtin_trap();
    } catch (const platform::WavFormatError&) {}
    return 0;
}
