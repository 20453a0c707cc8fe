// Opening a sound file for the decoder, the part each system does its own way
// (sound_file_posix.cpp, sound_file_win32.cpp).
#pragma once

#include <memory>
#include <string>

#include "platform/wav_decoder.h"

namespace platform {

// The file at `path` (UTF-8), opened for reading only if it is a regular file,
// and never in a way that could wait for a writer or open a device. Throws
// SoundFileError naming the file and, in plain words, why not.
std::unique_ptr<ByteInput> OpenSoundFile(const std::string& path);

}  // namespace platform
