// The picture library: the 24 pictures the screens look up by name. A hidden
// holder window that loads each picture once: the menu's while it is created,
// the exercise's by LoadExercise; after that the pictures never change.
#pragma once

#include <span>

#include "platform/embedded.h"
#include "platform/form.h"
#include "platform/picture.h"

class TFormImage : public platform::Form {
public:
    explicit TFormImage(platform::Application& app);

    // Loads the exercise screen's pictures from `files` the first time; later
    // calls do nothing. Throws platform::Error naming a picture that is missing
    // or broken; the next call then tries them all again.
    void LoadExercise(std::span<const platform::EmbeddedFile> files);
    bool HasExercise() const { return exercise_loaded_; }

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

private:
    bool exercise_loaded_ = false;
};

extern TFormImage* FormImage;
