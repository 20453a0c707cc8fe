// Decoding the start of a RIFF WAVE file into 16-bit samples: all a cue plays.
// Kept apart from opening the file, so that each system opens it its own way and
// the decoder can be fed from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/error.h"

namespace platform {

struct SoundClip {
    int rate = 0;      // frames per second
    int channels = 0;  // interleaved in `samples`
    std::vector<std::int16_t> samples;
};

// What makes some bytes no playable WAV file, in words that can follow "cannot be
// played: " in a message to a parent.
class WavFormatError : public Error {
public:
    using Error::Error;
};

// Where the bytes come from.
class ByteInput {
public:
    virtual ~ByteInput() = default;
    // Fills `into` as far as the input goes; fewer bytes only at its end. Throws
    // WavFormatError when the bytes cannot be read.
    virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
    // Passes over `count` bytes; past the end is no fault, the next Read just
    // finds nothing.
    virtual void Skip(std::uint64_t count) = 0;
};

class MemoryInput : public ByteInput {
public:
    explicit MemoryInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Read(std::span<std::uint8_t> into) override;
    void Skip(std::uint64_t count) override;

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The formats a cue can have. Beyond them lies no real recording, only a damaged
// or made-up header, which would play as silence or cost a great deal of memory
// and time to convert; such a file is refused as not playable.
inline constexpr int kMaxCueChannels = 8;   // up to 7.1 surround
inline constexpr int kMinCueRate = 1000;    // frames per second
inline constexpr int kMaxCueRate = 384000;  // the highest rate recorders offer

// Why a clip of this format cannot be a cue, in words for the message box;
// nothing when it can.
std::optional<std::string> CueFormatProblem(int rate, int channels);

// Reads at most max_ms of sound: integer PCM of 8 to 32 bits, 32- and 64-bit
// floating point, A-law and mu-law, plain or in the extensible header. Memory
// follows what the input really holds, not what its header claims. A data chunk
// cut short yields what is there. Throws WavFormatError.
SoundClip DecodeWav(ByteInput& input, int max_ms);

}  // namespace platform
