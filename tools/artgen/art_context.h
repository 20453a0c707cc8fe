// What every picture maker draws with, and where the made pictures are collected.
#pragma once

#include <map>
#include <string>

#include "emoji.h"
#include "outline_font.h"
#include "raster.h"
#include "words.h"

namespace artgen {

struct ArtContext {
    EmojiFont& emoji;
    OutlineFont& lettering;
    // The words of the language being drawn, and their face.
    const PictureWordSet& words;
};

// Made pictures by catalogue name, before they are encoded.
using PictureSet = std::map<std::string, Raster>;

}  // namespace artgen
