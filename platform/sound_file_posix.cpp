// Opening a sound file where paths are bytes and files have POSIX types.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "platform/sound_file.h"
#include "platform/sound_file_open.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) { throw SoundFileError(path, reason); }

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

// Plain words for what a path names when it is no regular file. A pipe, a
// device or a socket may never deliver an end, so none of them is ever read.
std::optional<std::string> NotAFile(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return N_("it is a folder, not a file");
    if (S_ISFIFO(mode)) return N_("it is a pipe, not a file");
    if (S_ISSOCK(mode)) return N_("it is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return N_("it is a device, not a file");
    return N_("it is not a regular file");
}

std::string OpenFailure(int error) {
    if (error == ENOENT || error == ENOTDIR) return kNoSuchFile;
    if (error == EACCES || error == EPERM) return N_("the program may not read it");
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

// The opened file, read from where the decoder left off; closed with it.
class OpenedFile : public ByteInput {
public:
    explicit OpenedFile(Descriptor fd) : fd_(std::move(fd)) {}

    std::size_t Read(std::span<std::uint8_t> into) override {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t n = ::read(fd_.get(), into.data() + done, into.size() - done);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                throw WavFormatError(std::strerror(errno));
            }
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

    void Skip(std::uint64_t count) override {
        // Beyond the end is no fault for a regular file: the next read finds nothing.
        const auto most = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max() / 2);
        if (::lseek(fd_.get(), static_cast<off_t>(std::min(count, most)), SEEK_CUR) < 0) {
            throw WavFormatError(std::strerror(errno));
        }
    }

private:
    Descriptor fd_;
};

}  // namespace

std::unique_ptr<ByteInput> OpenSoundFile(const std::string& path) {
    return std::make_unique<OpenedFile>(OpenRegularFile(path));
}

}  // namespace platform
