// Reading the start of a sound file, as much as a cue can play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct SoundClip {
    int rate = 0;      // frames per second
    int channels = 0;  // interleaved in `samples`
    std::vector<std::int16_t> samples;
};

// Reads at most max_ms of the file, so that a huge file costs no more than a
// short one. Throws Error naming the file and the reason (missing, not a sound,
// damaged, or holding no sound at all).
SoundClip ReadSoundClip(const std::string& path, int max_ms);

}  // namespace platform
