#include "assets/Unitimage.h"

#include <string_view>

#include "assets/library_file.h"

TFormImage* FormImage = nullptr;

namespace {

using platform::DrawMode;

// The mode marks sit on black so that only their sign covers the button below.
DrawMode ModeOf(std::string_view name) {
    for (std::string_view keyed : {"Imagepldn", "Imageplup", "Imagemindn", "Imageminup"})
        if (name == keyed) return DrawMode::Keyed;
    return DrawMode::Opaque;
}

}  // namespace

// The pictures load in the catalogue's order, those it marks as the menu's
// first: a page carries only those in its code.
TFormImage::TFormImage(platform::Application& app) : Form(app, platform::FormKind::Holder) {
    const auto files = LibraryFiles();
#define PICTURE(name, storage, width, height, part) COUNTUP_MENU_PICTURE_##part(name)
#define COUNTUP_MENU_PICTURE_kMenu(name) name = LoadLibraryPicture(files, #name, ModeOf(#name));
#define COUNTUP_MENU_PICTURE_kExercise(name)
#define COUNTUP_MENU_PICTURE_kReward(name)
#include "tools/artgen/catalogue.def"
#undef COUNTUP_MENU_PICTURE_kReward
#undef COUNTUP_MENU_PICTURE_kExercise
#undef COUNTUP_MENU_PICTURE_kMenu
#undef PICTURE
    // The menu draws its background whole onto its own pixels, which keep it;
    // a second decoded copy beside them would only take memory.
    Imgmain.KeepDecoded(false);
}

void TFormImage::LoadExercise(std::span<const platform::EmbeddedFile> files) {
    if (exercise_loaded_) return;
#define PICTURE(name, storage, width, height, part) COUNTUP_EXERCISE_PICTURE_##part(name)
#define COUNTUP_EXERCISE_PICTURE_kMenu(name)
#define COUNTUP_EXERCISE_PICTURE_kExercise(name) name = LoadLibraryPicture(files, #name, DrawMode::Opaque);
#define COUNTUP_EXERCISE_PICTURE_kReward(name)
#include "tools/artgen/catalogue.def"
#undef COUNTUP_EXERCISE_PICTURE_kReward
#undef COUNTUP_EXERCISE_PICTURE_kExercise
#undef COUNTUP_EXERCISE_PICTURE_kMenu
#undef PICTURE
    exercise_loaded_ = true;
}
