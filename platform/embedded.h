// Files built into the program by the build (see cmake/Embed.cmake): pictures,
// the window font. Nothing is read from disk at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/error.h"

namespace platform {

struct EmbeddedFile {
    std::string_view name;  // the file's name without its folder, "Imgmain.jpg"
    const std::uint8_t* begin;
    const std::uint8_t* end;
    std::span<const std::uint8_t> Bytes() const { return {begin, static_cast<std::size_t>(end - begin)}; }
};

// The bytes of the file called `name`; throws Error when the build left it out.
inline std::span<const std::uint8_t> FindEmbedded(std::span<const EmbeddedFile> files, std::string_view name) {
    for (const EmbeddedFile& f : files)
        if (f.name == name) return f.Bytes();
    throw Error("the program was built without its file " + std::string(name));
}

}  // namespace platform
