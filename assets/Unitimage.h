// The picture library: the 24 pictures the screens look up by name. A hidden
// holder window that loads every picture once, while it is created; after that
// the pictures never change.
#pragma once

#include "platform/form.h"
#include "platform/picture.h"

class TFormImage : public platform::Form {
public:
    explicit TFormImage(platform::Application& app);

    // Main menu
    platform::Picture Imgmain;
    platform::Picture Imageplus;
    platform::Picture Imageminus;
    platform::Picture Imagepldn;
    platform::Picture Imageplup;
    platform::Picture Imagemindn;
    platform::Picture Imageminup;
    // Exercise screen
    platform::Picture Imagefonplus;
    platform::Picture f2levup;
    platform::Picture f2lev_dn;
    platform::Picture f2lev_upup;
    platform::Picture f2lev_dndn;
    platform::Picture Imglev1;
    platform::Picture Imglev2;
    platform::Picture Imglev3;
    platform::Picture Img_mskbmp;
    platform::Picture Img_mskjpg;
    platform::Picture Img_zapl;
    platform::Picture Img_cfr;
    platform::Picture Img_foncf1;
    platform::Picture Img_foncf2;
    platform::Picture Img_fonres;
    platform::Picture Img_neprav;
    platform::Picture Img_prav;
};

extern TFormImage* FormImage;
