// Finding a library picture among the files the build put into the program.
#pragma once

#include <span>
#include <string_view>

#include "platform/embedded.h"
#include "platform/picture.h"

// The pictures of both libraries, as the build embedded them.
std::span<const platform::EmbeddedFile> LibraryFiles();

// The picture called `name` (its file's name without the extension) from `files`,
// with the applied language's patches for it (language/applied_language.h),
// drawn by `mode`. Throws platform::Error naming the picture when no file of that
// name is there or its bytes are not a picture that can be drawn so.
platform::Picture LoadLibraryPicture(std::span<const platform::EmbeddedFile> files, std::string_view name,
                                     platform::DrawMode mode);

// The same, from the pictures built into the program.
inline platform::Picture LoadLibraryPicture(std::string_view name, platform::DrawMode mode) {
    return LoadLibraryPicture(LibraryFiles(), name, mode);
}
