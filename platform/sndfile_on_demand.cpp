// libsndfile brings the libraries of all its codecs along (FLAC, Vorbis, Opus,
// MPEG): most of a megabyte of pages mapped at start-up by a program that may
// never play a cue. It is loaded at the first cue instead. These definitions stand
// in for the libsndfile functions the program calls and forward to the library
// once it is loaded; the program itself is not linked against it.
#include <dlfcn.h>
#include <sndfile.h>

#include <cstring>
#include <string>

namespace {

// The library's major version in its file name: the interface these calls were
// compiled against.
constexpr const char* kLibrary = "libsndfile.so.1";

struct Loaded {
    void* handle = nullptr;
    std::string failure;
};

const Loaded& Library() {
    static const Loaded loaded = [] {
        Loaded l;
        l.handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (l.handle == nullptr) {
            const char* why = dlerror();
            l.failure = std::string("the sound library ") + kLibrary + " cannot be loaded";
            if (why != nullptr) l.failure += std::string(": ") + why;
        }
        return l;
    }();
    return loaded;
}

template <class F>
F* Find(const char* name) {
    void* handle = Library().handle;
    if (handle == nullptr) return nullptr;
    void* symbol = dlsym(handle, name);
    F* function = nullptr;
    static_assert(sizeof function == sizeof symbol);
    std::memcpy(&function, &symbol, sizeof function);
    return function;
}

}  // namespace

extern "C" {

SNDFILE* sf_open(const char* path, int mode, SF_INFO* info) {
    static auto* const real = Find<decltype(sf_open)>("sf_open");
    return real != nullptr ? real(path, mode, info) : nullptr;
}

SNDFILE* sf_open_fd(int fd, int mode, SF_INFO* info, int close_desc) {
    static auto* const real = Find<decltype(sf_open_fd)>("sf_open_fd");
    return real != nullptr ? real(fd, mode, info, close_desc) : nullptr;
}

sf_count_t sf_readf_short(SNDFILE* file, short* ptr, sf_count_t frames) {
    static auto* const real = Find<decltype(sf_readf_short)>("sf_readf_short");
    return real != nullptr ? real(file, ptr, frames) : 0;
}

int sf_error(SNDFILE* file) {
    static auto* const real = Find<decltype(sf_error)>("sf_error");
    return real != nullptr ? real(file) : SF_ERR_SYSTEM;
}

const char* sf_strerror(SNDFILE* file) {
    static auto* const real = Find<decltype(sf_strerror)>("sf_strerror");
    return real != nullptr ? real(file) : Library().failure.c_str();
}

int sf_close(SNDFILE* file) {
    static auto* const real = Find<decltype(sf_close)>("sf_close");
    return real != nullptr ? real(file) : 0;
}

}  // extern "C"
