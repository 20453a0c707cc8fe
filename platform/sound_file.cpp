/*
 * Opens a sound file the system's own way and decodes at most max_ms of it as WAV.
 */
#include "platform/sound_file.h"

#include <memory>

#include "platform/sound_file_open.h"

namespace platform {

SoundClip ReadSoundClip(const std::string& path, int max_ms) {
    const std::unique_ptr<ByteInput> input = OpenSoundFile(path);
    try {
        return DecodeWav(*input, max_ms);
    } catch (const WavFormatError& error) {
        // Puts the path next to the decoder's reason, since the decoder never knew it.
        throw SoundFileError(path, error.what());
    }
}

}  // namespace platform
