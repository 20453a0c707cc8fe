#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/error.h"

namespace platform {

namespace {

// The clip's samples in the device's format.
std::vector<std::int16_t> Converted(const SoundClip& clip, int rate, int channels) {
    if (clip.rate == rate && clip.channels == channels) return clip.samples;
    // Within these limits the conversion below costs at most about a second of
    // sound, whatever the clip claims.
    if (auto problem = CueFormatProblem(clip.rate, clip.channels)) throw Error("Cannot play this sound: " + *problem);
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.rate,
                                                 AUDIO_S16SYS, static_cast<Uint8>(channels), rate);
    if (stream == nullptr) throw Error(std::string("Cannot play this sound: ") + SDL_GetError());
    // SDL's stream keeps back the last stretch of what it resamples even after a
    // flush, so the clip goes in with silence behind it and comes out cut to
    // its own length.
    std::vector<std::int16_t> in = clip.samples;
    const std::size_t frames = in.size() / static_cast<std::size_t>(clip.channels);
    in.resize((frames + static_cast<std::size_t>(clip.rate / 10 + 1024)) * static_cast<std::size_t>(clip.channels), 0);
    std::vector<std::int16_t> out;
    if (SDL_AudioStreamPut(stream, in.data(), static_cast<int>(in.size() * sizeof(std::int16_t))) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        std::int16_t chunk[4096];
        int got = 0;
        while ((got = SDL_AudioStreamGet(stream, chunk, sizeof chunk)) > 0) {
            out.insert(out.end(), chunk, chunk + static_cast<std::size_t>(got) / sizeof(std::int16_t));
        }
    }
    const std::size_t length = (frames * static_cast<std::size_t>(rate) + static_cast<std::size_t>(clip.rate) / 2) /
                               static_cast<std::size_t>(clip.rate);
    out.resize(std::min(out.size(), length * static_cast<std::size_t>(channels)));
    SDL_FreeAudioStream(stream);
    return out;
}

}  // namespace

SdlAudio::~SdlAudio() {
    FinishClosing();
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::FinishClosing() {
    if (closing_.joinable()) closing_.join();
}

void SdlAudio::Open() {
    FinishClosing();
    // The subsystem starts afresh with each device: after a sound server restarted,
    // only a new start of the driver finds it again.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error(SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = 2048;
    // No changes allowed: SDL converts to whatever the hardware takes, so the
    // queue always holds this one format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        const Error error(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
}

void SdlAudio::Prepare() {
    // SDL reports a device it lost as stopped; only a new one will sound again.
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }
    if (device_ == 0) Open();
}

void SdlAudio::Start(const SoundClip& clip) {
    Prepare();
    quiet_.Sounding();
    const std::vector<std::int16_t> samples = Converted(clip, kRate, kChannels);
    SDL_PauseAudioDevice(device_, 1);
    SDL_ClearQueuedAudio(device_);
    // A failure to queue leaves the cue silent; it still lasts its full time.
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::Stop() {
    if (device_ == 0) return;
    SDL_PauseAudioDevice(device_, 1);
    SDL_ClearQueuedAudio(device_);
    quiet_.Silent(static_cast<std::int64_t>(SDL_GetTicks64()));
}

void SdlAudio::CloseIfDue(std::int64_t now_ms) {
    if (!quiet_.Due(now_ms) || device_ == 0) return;
    quiet_.Closed();
    FinishClosing();
    const SDL_AudioDeviceID device = device_;
    device_ = 0;
    const auto close = [device] {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    };
    try {
        closing_ = std::thread(close);
    } catch (const std::system_error&) {
        close();  // no thread to spare: the loop waits this once
    }
}

}  // namespace platform
