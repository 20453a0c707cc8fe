#include "platform/sound_file.h"

#ifdef _WIN32
// The wide-character open: a narrow name would be read in the ANSI code page,
// and a sound folder under a name with letters outside it would not be found.
#include <windows.h>
#define ENABLE_SNDFILE_WINDOWS_PROTOTYPES 1
#endif
#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/error.h"

namespace platform {

namespace {

struct CloseSoundFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, CloseSoundFile>;

// Paths reach the layer in UTF-8 on every system.
std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

SNDFILE* OpenForReading(const std::filesystem::path& path, SF_INFO* info) {
#ifdef _WIN32
    return sf_wchar_open(path.c_str(), SFM_READ, info);
#else
    return sf_open(path.c_str(), SFM_READ, info);
#endif
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) { throw SoundFileError(path, reason); }

// Frames read per call, so that memory follows what the file really holds and
// not what its header claims.
constexpr sf_count_t kChunkFrames = 4096;

}  // namespace

SoundClip ReadSoundClip(const std::string& path, int max_ms) {
    // libsndfile opens a folder and then calls it an unknown format, and says
    // little more for a missing file; both deserve plain words.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(PathOf(path), ec);
    if (status.type() == std::filesystem::file_type::not_found) Fail(path, "there is no such file");
    if (status.type() == std::filesystem::file_type::directory) Fail(path, "it is a folder, not a file");

    SF_INFO info{};
    SoundFile file(OpenForReading(PathOf(path), &info));
    if (!file) Fail(path, sf_strerror(nullptr));
    if (info.samplerate <= 0 || info.channels <= 0) Fail(path, "it gives no sample rate or no channels");

    SoundClip clip;
    clip.rate = info.samplerate;
    clip.channels = info.channels;
    const auto channels = static_cast<std::size_t>(info.channels);
    const sf_count_t wanted = max_ms <= 0 ? 0 : sf_count_t{info.samplerate} * max_ms / 1000;
    sf_count_t frames = 0;
    while (frames < wanted) {
        const sf_count_t ask = std::min(kChunkFrames, wanted - frames);
        clip.samples.resize(static_cast<std::size_t>(frames + ask) * channels);
        const sf_count_t got =
            sf_readf_short(file.get(), clip.samples.data() + static_cast<std::size_t>(frames) * channels, ask);
        if (got > 0) frames += got;
        if (got < ask) break;
    }
    clip.samples.resize(static_cast<std::size_t>(frames) * channels);
    if (frames == 0) {
        if (sf_error(file.get()) != SF_ERR_NO_ERROR) Fail(path, sf_strerror(file.get()));
        Fail(path, "it holds no sound");
    }
    return clip;
}

}  // namespace platform
