/*
 * Loads the exercise pictures and the rewards together from a source a caller can replace, and
 * asks that source only while something is still unloaded.
 */
#include "assets/exercise_library.h"

#include <utility>

#include "assets/Unitimage.h"
#include "assets/Unitpicture.h"
#include "assets/library_file.h"

namespace {

PictureSource& Source() {
    static PictureSource source;
    return source;
}

}  // namespace

void SetExercisePictureSource(PictureSource source) { Source() = std::move(source); }

void LoadExerciseLibraries() {
    if (FormImage->HasExercise() && FormPicture->Count() > 0) return;
    // An unset source falls back to the built-in files.
    const std::span<const platform::EmbeddedFile> files = Source() ? Source()() : LibraryFiles();
    FormImage->LoadExercise(files);
    FormPicture->Load(files);
}
