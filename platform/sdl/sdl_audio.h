// Sound output on one SDL audio device that stays open for the program's life.
// Closing an SDL device blocks for up to half a second, so a cue that ends only
// pauses the device and drops what is still queued.
#pragma once

#include <SDL.h>

#include "platform/sound_file.h"

namespace platform {

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device on first use; throws Error with SDL's reason when none opens.
    void Prepare();
    void Start(const SoundClip& clip);
    void Stop();

private:
    // The device's format. A cue file in this format goes out sample for sample;
    // anything else is converted first.
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 1;

    SDL_AudioDeviceID device_ = 0;
    bool subsystem_started_ = false;
};

}  // namespace platform
