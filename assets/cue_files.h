// The sound folder beside the program and the two cue files in it, named here
// alone. CMake reads these three lines for the generator's outputs, the manual
// page and the browser page, so each stays one plain string definition.
#pragma once

inline constexpr char kSoundFolder[] = "sound";
inline constexpr char kRightCueFile[] = "0.wav";
inline constexpr char kWrongCueFile[] = "1.wav";
