// Pictures for people to look at, not for the program: a contact sheet of all 44
// pictures and the two screens composed as the program draws them (marks keyed,
// counters cut from the sheets and keyed, digits keyed, feedback and reward placed),
// all from the pictures as stored, JPEG losses included.
#pragma once

#include <string>
#include <vector>

#include "art_context.h"

namespace artgen {

// `stored` holds every catalogue picture as the program decodes it.
void WritePreviews(const ArtContext& ctx, const PictureSet& stored, const std::string& dir);

// One language as a child first meets it: the menu and one reward, from the
// pictures as the program decodes them with that language's patches laid over.
struct LanguageSample {
    std::string code;
    Raster menu;
    Raster reward;
};
LanguageSample SampleLanguage(const std::string& code, const PictureSet& decoded);
// Every language's sample side by side, at half size, each named by its code.
void WriteLanguageSheet(const std::vector<LanguageSample>& samples, const std::string& path);

}  // namespace artgen
