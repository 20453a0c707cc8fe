#include "assets/Unitimage.h"

#include "assets/library_file.h"

TFormImage* FormImage = nullptr;

namespace {

using platform::DrawMode;

platform::Picture Opaque(const char* name) { return LoadLibraryPicture(name, DrawMode::Opaque); }
// The mode marks sit on black so that only their sign covers the button below.
platform::Picture Keyed(const char* name) { return LoadLibraryPicture(name, DrawMode::Keyed); }

}  // namespace

// The members are initialised in the order they are declared, which is the
// catalogue's order, so the pictures load in that order too.
TFormImage::TFormImage(platform::Application& app)
    : Form(app, platform::FormKind::Holder),
      Imgmain(Opaque("Imgmain")),
      Imageplus(Opaque("Imageplus")),
      Imageminus(Opaque("Imageminus")),
      Imagepldn(Keyed("Imagepldn")),
      Imageplup(Keyed("Imageplup")),
      Imagemindn(Keyed("Imagemindn")),
      Imageminup(Keyed("Imageminup")),
      Imagefonplus(Opaque("Imagefonplus")),
      f2levup(Opaque("f2levup")),
      f2lev_dn(Opaque("f2lev_dn")),
      f2lev_upup(Opaque("f2lev_upup")),
      f2lev_dndn(Opaque("f2lev_dndn")),
      Imglev1(Opaque("Imglev1")),
      Imglev2(Opaque("Imglev2")),
      Imglev3(Opaque("Imglev3")),
      Img_mskbmp(Opaque("Img_mskbmp")),
      Img_mskjpg(Opaque("Img_mskjpg")),
      Img_zapl(Opaque("Img_zapl")),
      Img_cfr(Opaque("Img_cfr")),
      Img_foncf1(Opaque("Img_foncf1")),
      Img_foncf2(Opaque("Img_foncf2")),
      Img_fonres(Opaque("Img_fonres")),
      Img_neprav(Opaque("Img_neprav")),
      Img_prav(Opaque("Img_prav")) {
    // The menu draws its background whole onto its own pixels, which keep it;
    // a second decoded copy beside them would only take memory.
    Imgmain.KeepDecoded(false);
}
