#include "platform/media_player.h"

#include "platform/application.h"
#include "platform/error.h"

namespace platform {

namespace {

// What a parent reads in the message box: which file, and why, in plain words.
std::string CannotPlay(const std::string& path, std::string reason) {
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) reason.pop_back();
    return "The sound file " + path + " cannot be played: " + reason + ". The exercise goes on without it.";
}

}  // namespace

void MediaPlayer::Open() {
    if (open_) Close();
    SoundClip clip;
    try {
        clip = ReadSoundClip(FileName, kMaxClipMs);
    } catch (const SoundFileError& error) {
        throw Error(CannotPlay(error.Path(), error.Reason()));
    }
    try {
        app_.GetBackend().PrepareSound();
    } catch (const Error& error) {
        // The system's own words for this name sound devices and drivers; a parent
        // needs to know where to look.
        throw Error(CannotPlay(FileName,
                               "the computer's sound output could not be opened (are speakers or "
                               "headphones connected?)"));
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
