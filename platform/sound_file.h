// Reading the start of a sound file, as much as a cue can play.
#pragma once

#include <cstdint>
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

// Reads at most max_ms of the file, so that a huge file costs no more than a
// short one. Throws SoundFileError naming the file and the reason (missing, not a sound,
// damaged, or holding no sound at all).
SoundClip ReadSoundClip(const std::string& path, int max_ms);

}  // namespace platform
