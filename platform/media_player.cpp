#include "platform/media_player.h"

#include "platform/application.h"
#include "platform/error.h"

namespace platform {

namespace {

// What a parent reads in the message box: which file, what to do about it, and
// that the exercise is not lost.
Message CannotPlay(const std::string& program, const std::string& path, std::string reason) {
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) reason.pop_back();
    if (reason == kNoSuchFile) {
        // TRANSLATORS: A message box for a parent when a sound file is not where
        // it belongs. {file} is its full path, {program} the program's name
        // (countup); keep the folder name "sound" as it is, it is the real name,
        // inside your language's own quotation marks.
        return Message{N_("The sound file {file} is missing.\n\n"
                          "The folder \"sound\" with the sound files belongs in the same folder as {program} "
                          "itself. Copy it back there, or install {program} again.\n\n"
                          "The exercise goes on without this sound."),
                       {{"file", SystemPath(path)}, {"program", program}}};
    }
    // TRANSLATORS: A message box for a parent when a sound file is there but
    // cannot be played. {reason} is one of this catalogue's short reasons ("it is
    // empty"): begin each of them as your language begins a clause after a colon.
    return Message{N_("The sound file {file} cannot be played: {reason}.\n\n"
                      "Put a working WAV file of the same name in its place, or install {program} again.\n\n"
                      "The exercise goes on without this sound."),
                   {{"file", SystemPath(path)}, {"program", program}, {"reason", std::move(reason), true}}};
}

}  // namespace

void MediaPlayer::Open() {
    if (open_) Close();
    SoundClip clip;
    try {
        clip = ReadSoundClip(FileName, kMaxClipMs);
    } catch (const SoundFileError& error) {
        throw Error(CannotPlay(app_.Title(), error.Path(), error.Reason()));
    }
    try {
        app_.GetBackend().PrepareSound();
    } catch (const Error& error) {
        // The system's own words for this name sound devices and drivers; a parent
        // needs to know where to look.
        // TRANSLATORS: A message box for a parent when the computer has no
        // working sound output (no speakers, unplugged headphones). "The next
        // sound tries again": countup tries the sound output again when it next
        // plays a sound (the sound itself does not try). Keep "--no-sound" as it
        // is: it is the option's real name.
        throw Error(Message{N_("{program} cannot play its sounds: the computer's sound output could not be "
                               "opened.\n\n"
                               "Check that speakers or headphones are connected and switched on. The next sound "
                               "tries again.\n\n"
                               "The exercise goes on without sound until then.\n\n"
                               "To play without sound, start {program} with the option --no-sound."),
                            {{"program", app_.Title()}}});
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
