// What the sound device's closing and opening again cost the program, on
// whichever SDL audio driver SDL_AUDIODRIVER names:
//   - the longest time the loop is held when the device closes after its quiet
//     spell (the close itself runs on a thread of its own),
//   - the time from a cue's start (the click's handler) to the queue's first
//     samples being taken by the driver, with a device open already and with
//     one that must be opened again first.
//
//   sound_device_probe [ROUNDS]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "platform/sdl/sdl_audio.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// From the start of a cue until the driver has taken its first samples.
double StartToFirstSample(platform::SdlAudio& audio, const platform::SoundClip& clip) {
    const Clock::time_point start = Clock::now();
    audio.Start(clip);
    const std::uint32_t queued = static_cast<std::uint32_t>(clip.samples.size() * sizeof(std::int16_t));
    // The queue shrinks once the driver's thread has pulled its first buffer.
    while (audio.QueuedBytes() >= queued && Ms(Clock::now() - start) < 2000)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    return Ms(Clock::now() - start);
}

void Report(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%-44s median %.2f ms, min %.2f, max %.2f\n", what, v[v.size() / 2], v.front(), v.back());
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const platform::SoundClip clip{44100, 1, std::vector<std::int16_t>(44100, 1000)};
    std::vector<double> stalls, warm, cold;
    const char* driver = "(none)";
    try {
        platform::SdlAudio audio;
        for (int i = 0; i < rounds; ++i) {
            cold.push_back(StartToFirstSample(audio, clip));
            audio.Stop();
            warm.push_back(StartToFirstSample(audio, clip));
            if (SDL_GetCurrentAudioDriver() != nullptr) driver = SDL_GetCurrentAudioDriver();
            audio.Stop();
            const Clock::time_point before = Clock::now();
            audio.CloseIfDue(std::numeric_limits<std::int64_t>::max());
            stalls.push_back(Ms(Clock::now() - before));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    } catch (const platform::Error& error) {
        std::fprintf(stderr, "sound_device_probe: %s\n", error.what());
        return 1;
    }
    std::printf("sound device on SDL's %s driver, %d rounds\n", driver, rounds);
    Report("loop held by the close after a quiet spell", stalls);
    Report("cue start to first sample, device open", warm);
    Report("cue start to first sample, opened again", cold);
    return 0;
}
