#include "assets/Unitimage.h"

#include "assets/library_file.h"

TFormImage* FormImage = nullptr;

namespace {

using platform::DrawMode;

platform::Picture Opaque(std::span<const platform::EmbeddedFile> files, const char* name) {
    return LoadLibraryPicture(files, name, DrawMode::Opaque);
}
// The mode marks sit on black so that only their sign covers the button below.
platform::Picture Keyed(std::span<const platform::EmbeddedFile> files, const char* name) {
    return LoadLibraryPicture(files, name, DrawMode::Keyed);
}

}  // namespace

// The pictures load in the catalogue's order, the menu's first.
TFormImage::TFormImage(platform::Application& app) : Form(app, platform::FormKind::Holder) {
    const auto files = LibraryFiles();
    Imgmain = Opaque(files, "Imgmain");
    Imageplus = Opaque(files, "Imageplus");
    Imageminus = Opaque(files, "Imageminus");
    Imagepldn = Keyed(files, "Imagepldn");
    Imageplup = Keyed(files, "Imageplup");
    Imagemindn = Keyed(files, "Imagemindn");
    Imageminup = Keyed(files, "Imageminup");
    // The menu draws its background whole onto its own pixels, which keep it;
    // a second decoded copy beside them would only take memory.
    Imgmain.KeepDecoded(false);
}

void TFormImage::LoadExercise(std::span<const platform::EmbeddedFile> files) {
    if (exercise_loaded_) return;
    Imagefonplus = Opaque(files, "Imagefonplus");
    f2levup = Opaque(files, "f2levup");
    f2lev_dn = Opaque(files, "f2lev_dn");
    f2lev_upup = Opaque(files, "f2lev_upup");
    f2lev_dndn = Opaque(files, "f2lev_dndn");
    Imglev1 = Opaque(files, "Imglev1");
    Imglev2 = Opaque(files, "Imglev2");
    Imglev3 = Opaque(files, "Imglev3");
    Img_mskbmp = Opaque(files, "Img_mskbmp");
    Img_mskjpg = Opaque(files, "Img_mskjpg");
    Img_zapl = Opaque(files, "Img_zapl");
    Img_cfr = Opaque(files, "Img_cfr");
    Img_foncf1 = Opaque(files, "Img_foncf1");
    Img_foncf2 = Opaque(files, "Img_foncf2");
    Img_fonres = Opaque(files, "Img_fonres");
    Img_neprav = Opaque(files, "Img_neprav");
    Img_prav = Opaque(files, "Img_prav");
    exercise_loaded_ = true;
}
