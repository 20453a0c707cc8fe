// Opening a sound file on Windows. Windows reads a narrow name in the ANSI code
// page, where a folder named with letters outside it is not found, so the
// layer's UTF-8 name is turned into the wide characters Windows' own calls take.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/sound_file.h"
#include "platform/sound_file_open.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) { throw SoundFileError(path, reason); }

std::string SystemMessage(DWORD error) {
    char* text = nullptr;
    const DWORD n = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = n > 0 && text != nullptr ? std::string(text, n) : "Windows error " + std::to_string(error);
    if (text != nullptr) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

std::string OpenFailure(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH: return kNoSuchFile;
        case ERROR_ACCESS_DENIED: return N_("the program may not read it");
        case ERROR_SHARING_VIOLATION: return N_("another program holds it open");
        // A name in the devices' space, such as \\.\NUL or a pipe's.
        case ERROR_BAD_DEV_TYPE: return N_("it is a device, not a file");
        default: return SystemMessage(error);
    }
}

std::wstring WideName(const std::string& path) {
    if (path.empty()) Fail(path, kNoSuchFile);
    const int n =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), nullptr, 0);
    if (n <= 0) Fail(path, N_("its name is not UTF-8"));
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), wide.data(), n);
    return wide;
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// The opened file, read from where the decoder left off; closed with it.
class OpenedFile : public ByteInput {
public:
    explicit OpenedFile(HANDLE handle) : handle_(handle) {}
    HANDLE Native() const { return handle_.get(); }

    std::size_t Read(std::span<std::uint8_t> into) override {
        std::size_t done = 0;
        while (done < into.size()) {
            const auto ask = static_cast<DWORD>(std::min<std::size_t>(into.size() - done, 1u << 30));
            DWORD got = 0;
            if (!ReadFile(handle_.get(), into.data() + done, ask, &got, nullptr))
                throw WavFormatError(SystemMessage(GetLastError()));
            if (got == 0) break;
            done += got;
        }
        return done;
    }

    void Skip(std::uint64_t count) override {
        // Beyond the end is no fault for a disk file: the next read finds nothing.
        LARGE_INTEGER distance{};
        distance.QuadPart = static_cast<LONGLONG>(std::min<std::uint64_t>(count, INT64_MAX / 2));
        if (!SetFilePointerEx(handle_.get(), distance, nullptr, FILE_CURRENT))
            throw WavFormatError(SystemMessage(GetLastError()));
    }

private:
    Handle handle_;
};

}  // namespace

// Only a file on a disk is read. A folder is refused by its attributes before
// anything is opened; what was opened is asked what it is, since a link may
// lead to a pipe or a device, which may never deliver an end. Opening a pipe
// does not wait for its writer.
std::unique_ptr<ByteInput> OpenSoundFile(const std::string& path) {
    const std::wstring name = WideName(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) Fail(path, OpenFailure(GetLastError()));
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) Fail(path, N_("it is a folder, not a file"));
    auto file = std::make_unique<OpenedFile>(CreateFileW(name.c_str(), GENERIC_READ,
                                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                         nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (file->Native() == INVALID_HANDLE_VALUE) Fail(path, OpenFailure(GetLastError()));
    switch (GetFileType(file->Native())) {
        case FILE_TYPE_DISK: break;
        case FILE_TYPE_PIPE: Fail(path, N_("it is a pipe, not a file"));
        case FILE_TYPE_CHAR: Fail(path, N_("it is a device, not a file"));
        default: Fail(path, N_("it is not a regular file"));
    }
    return file;
}

}  // namespace platform
