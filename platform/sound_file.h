// Reading the start of a sound file, as much as a cue can play.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"

namespace platform {

// A sound file that cannot be read, with its path and the reason apart, so that
// a message can put them in words of its own.
class SoundFileError : public Error {
public:
    SoundFileError(const std::string& path, const std::string& reason)
        : Error("cannot read the sound file " + path + ": " + reason), path_(path), reason_(reason) {}
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

struct SoundClip {
    int rate = 0;      // frames per second
    int channels = 0;  // interleaved in `samples`
    std::vector<std::int16_t> samples;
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

// Reads at most max_ms of the file, so that a huge file costs no more than a
// short one. Only a regular file is opened, and never in a way that could wait
// for a writer or a device. Throws SoundFileError naming the file and the reason
// (missing, not a regular file, not a sound, a format no cue can have, damaged,
// or holding no sound at all).
SoundClip ReadSoundClip(const std::string& path, int max_ms);

}  // namespace platform
