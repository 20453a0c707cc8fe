// A sound player for short cues: open a file, play it from its start without
// waiting, close it. Closing silences the output device; the backend closes the
// device itself after a quiet spell, and the next Open opens one again.
#pragma once

#include <string>

#include "platform/sound_file.h"

namespace platform {

class Application;

class MediaPlayer {
public:
    explicit MediaPlayer(Application& app) : app_(app) {}

    // The full path of the file that Open reads.
    std::string FileName;

    // Closes what is open, then reads the file and readies the device. Throws
    // Error with the reason when the file cannot be played; nothing stays open then.
    void Open();
    // Starts the sound from its beginning and returns at once. Never throws.
    void Play();
    // Stops the sound and releases the file. Never throws.
    void Close();
    bool IsOpen() const { return open_; }

    // How much of a file a cue reads at most.
    static constexpr int kMaxClipMs = 1000;

private:
    Application& app_;
    SoundClip clip_;
    bool open_ = false;
};

}  // namespace platform
