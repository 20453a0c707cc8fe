// Sound output on an SDL audio device that is open only while cues come. A device
// that stays open keeps SDL's audio thread waking about twenty times a second even
// while paused, so the device and SDL's audio subsystem are closed after a quiet
// spell and opened again by the next cue; a device lost meanwhile (a headset
// unplugged, the sound server restarted) is opened again the same way.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <thread>

#include "platform/quiet_spell.h"
#include "platform/sound_file.h"

namespace platform {

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens a device unless one is open and working; throws Error with SDL's
    // reason when none opens.
    void Prepare();
    void Start(const SoundClip& clip);
    // Silences the device; it closes once it has stayed silent for a quiet spell.
    void Stop();

    // The time (on SDL_GetTicks64's clock) the device is due to close, if it is.
    std::optional<std::int64_t> CloseAt() const { return quiet_.CloseAt(); }
    // Closes the device when its quiet spell is over. Closing waits for SDL's audio
    // thread to end, which can take a whole buffer's time, so that wait happens on
    // a thread of its own and the caller goes on at once.
    void CloseIfDue(std::int64_t now_ms);
    bool IsOpen() const { return device_ != 0; }
    // What is still queued for the device, in bytes (0 when none is open).
    std::uint32_t QueuedBytes() const { return device_ != 0 ? SDL_GetQueuedAudioSize(device_) : 0; }

private:
    // The device's format. A cue file in this format goes out sample for sample;
    // anything else is converted first.
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 1;

    void Open();
    // Waits for a close begun earlier, so SDL's subsystem is never started while
    // it is still being shut down.
    void FinishClosing();

    SDL_AudioDeviceID device_ = 0;
    QuietSpell quiet_;
    std::thread closing_;
};

}  // namespace platform
