// Reading the start of a sound file, as much as a cue can play.
#pragma once

#include <string>

#include "platform/error.h"
#include "platform/wav_decoder.h"

namespace platform {

// The reason for a file that is not there, which calls for other advice than a
// file that is there but cannot be played.
inline constexpr const char* kNoSuchFile = N_("there is no such file");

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

// Reads at most max_ms of the file, so that a huge file costs no more than a
// short one. Only a regular file is opened, and never in a way that could wait
// for a writer or a device. Throws SoundFileError naming the file and the reason
// (missing, not a regular file, not a WAV file, a format no cue can have,
// damaged, or holding no sound at all).
SoundClip ReadSoundClip(const std::string& path, int max_ms);

}  // namespace platform
