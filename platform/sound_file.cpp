#include "platform/sound_file.h"

#ifdef _WIN32
// The wide-character open: a narrow name would be read in the ANSI code page,
// and a sound folder under a name with letters outside it would not be found.
#include <windows.h>
#define ENABLE_SNDFILE_WINDOWS_PROTOTYPES 1
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/error.h"

namespace platform {

namespace {

struct CloseSoundFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, CloseSoundFile>;

#ifndef _WIN32
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

#endif

[[noreturn]] void Fail(const std::string& path, const std::string& reason) { throw SoundFileError(path, reason); }

// Frames read per call, so that memory follows what the file really holds and
// not what its header claims.
constexpr sf_count_t kChunkFrames = 4096;

#ifdef _WIN32
// Opens the file for reading only if it is a regular file, by its UTF-8 name
// turned into the wide characters Windows reads names in.
SNDFILE* OpenRegularFile(const std::string& path, SF_INFO* info) {
    const std::filesystem::path name(std::u8string(path.begin(), path.end()));
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(name, ec).type();
    if (type == std::filesystem::file_type::not_found) Fail(path, "there is no such file");
    if (type == std::filesystem::file_type::directory) Fail(path, "it is a folder, not a file");
    if (type != std::filesystem::file_type::regular) Fail(path, "it is not a regular file");
    return sf_wchar_open(name.c_str(), SFM_READ, info);
}
#else
// Plain words for what a path names when it is no regular file. A pipe, a
// device or a socket may never deliver an end, so none of them is ever read.
std::optional<std::string> NotAFile(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a regular file";
}

std::string OpenFailure(int error) {
    if (error == ENOENT || error == ENOTDIR) return "there is no such file";
    if (error == EACCES || error == EPERM) return "the program may not read it";
    return std::strerror(error);
}

// Opens the file for reading only if it is a regular file. The type is looked at
// before opening, so that no device is ever opened, and again on what was
// opened, since the name may have been given to a pipe in between; opening does
// not wait for a pipe's writer.
Descriptor OpenRegularFile(const std::string& path) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) Fail(path, OpenFailure(errno));
    if (auto why = NotAFile(before.st_mode)) Fail(path, *why);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) Fail(path, OpenFailure(errno));
    Descriptor opened(fd);
    struct stat now {};
    if (::fstat(fd, &now) != 0) Fail(path, OpenFailure(errno));
    if (auto why = NotAFile(now.st_mode)) Fail(path, *why);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return opened;
}

#endif

}  // namespace

std::optional<std::string> CueFormatProblem(int rate, int channels) {
    if (channels < 1) return std::string("it has no channels");
    if (channels > kMaxCueChannels) {
        return "it has " + std::to_string(channels) + " channels, but a sound can have no more than " +
               std::to_string(kMaxCueChannels);
    }
    if (rate < kMinCueRate || rate > kMaxCueRate) {
        return "its sample rate is " + std::to_string(rate) + " Hz, but a sound can have " +
               std::to_string(kMinCueRate) + " to " + std::to_string(kMaxCueRate) + " Hz";
    }
    return std::nullopt;
}

SoundClip ReadSoundClip(const std::string& path, int max_ms) {
    SF_INFO info{};
#ifdef _WIN32
    SoundFile file(OpenRegularFile(path, &info));
#else
    const Descriptor fd = OpenRegularFile(path);
    // The descriptor stays ours: it is closed after the file, whatever happens.
    SoundFile file(sf_open_fd(fd.get(), SFM_READ, &info, SF_FALSE));
#endif
    if (!file) Fail(path, sf_strerror(nullptr));
    if (info.samplerate <= 0 || info.channels <= 0) Fail(path, "it gives no sample rate or no channels");
    if (auto problem = CueFormatProblem(info.samplerate, info.channels)) Fail(path, *problem);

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
