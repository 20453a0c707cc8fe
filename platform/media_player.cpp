#include "platform/media_player.h"

#include "platform/application.h"
#include "platform/error.h"

namespace platform {

void MediaPlayer::Open() {
    if (open_) Close();
    SoundClip clip = ReadSoundClip(FileName, kMaxClipMs);
    try {
        app_.GetBackend().PrepareSound();
    } catch (const Error& error) {
        throw Error("Cannot play " + FileName + ": " + error.what());
    }
    clip_ = std::move(clip);
    open_ = true;
}

void MediaPlayer::Play() {
    if (!open_) return;
    try {
        app_.GetBackend().StartSound(clip_);
    } catch (const std::exception&) {
        // A cue that does not sound still lasts its time; silence is no error.
    }
}

void MediaPlayer::Close() {
    try {
        app_.GetBackend().StopSound();
    } catch (const std::exception&) {
        return;  // still counts as open; the next Open closes it first
    }
    clip_ = SoundClip{};
    open_ = false;
}

}  // namespace platform
