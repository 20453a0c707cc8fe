/*
 * Serves the embedded picture files and builds a named picture from them. The first file whose
 * name is the picture's name plus one extension is decoded, and then the applied language's
 * patches for that picture are laid on it.
 */
#include "assets/library_file.h"

#include <string>

#include "language/applied_language.h"
#include "platform/error.h"

extern const platform::EmbeddedFile kPictureFiles[];
extern const std::size_t kPictureFilesCount;

std::span<const platform::EmbeddedFile> LibraryFiles() { return {kPictureFiles, kPictureFilesCount}; }

namespace {

// The generator names each file after its picture; the extension only says how
// it was stored, and the bytes tell that anyway.
bool NamesPicture(std::string_view file_name, std::string_view picture) {
    // "Image1.jpg" names Image1, but "Image10.jpg" does not, because the character after the
    // six-letter prefix is '0'; "Image1.a.jpg" does not either, because it has a second dot.
    return file_name.size() > picture.size() && file_name.substr(0, picture.size()) == picture &&
           file_name[picture.size()] == '.' && file_name.find('.', picture.size() + 1) == std::string_view::npos;
}

}  // namespace

platform::Picture LoadLibraryPicture(std::span<const platform::EmbeddedFile> files, std::string_view name,
                                     platform::DrawMode mode) {
    for (const platform::EmbeddedFile& file : files) {
        if (!NamesPicture(file.name, name)) continue;
        platform::Picture picture = platform::Picture::FromBytes(std::string(name), file.Bytes(), mode);
        for (const WordPatch& patch : AppliedPictureWords())
            if (patch.picture == name) picture.AddPatch(patch.at, patch.jpeg);
        return picture;
    }
    throw platform::Error("picture " + std::string(name) + ": the program was built without it");
}
