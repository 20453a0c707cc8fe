// The sound cues of the exercise: a file from the sound folder beside the program,
// heard for one second while the user-interface thread waits.
#pragma once

#include <string>

#include "assets/cue_files.h"
#include "platform/application.h"
#include "platform/media_player.h"

// The relative names of the two cues.
inline const std::string kRightCue = std::string(kSoundFolder) + "/" + kRightCueFile;
inline const std::string kWrongCue = std::string(kSoundFolder) + "/" + kWrongCueFile;

// The folder of the running program file, with its trailing separator.
std::string ProgramFolder(const std::string& program_path);

// Whether the cues are heard at all. A school whose computers have no sound
// output (a thin client, a remote session) turns them off at start, so that no
// cue asks for a device or a file; the pictures and the cue's time stay.
void SetCuesHeard(bool heard);
bool CuesHeard();

// Plays the cue `relative_name` (resolved against the program's folder, never the
// current folder) on `player` and returns 1000 ms after it started, the loop of
// `app` holding meanwhile; only waits when the cues are not heard. Throws
// platform::Error, naming the file, when the file cannot be opened.
void PlayCue(platform::Application& app, platform::MediaPlayer& player, const std::string& relative_name);

// A cue is heard, and the exercise waits, for as long as the player reads of a file.
inline constexpr int kCueMs = platform::MediaPlayer::kMaxClipMs;
