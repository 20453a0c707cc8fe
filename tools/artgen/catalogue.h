// The catalogue of the 44 pictures: name, stored form, size and the part of the
// program that first shows it, from catalogue.def.
#pragma once

#include <array>
#include <string>

namespace artgen {

enum class Storage { kBmp1, kBmp4, kBmp24, kJpegBaseline, kJpegProgressive };

enum class Part { kMenu, kExercise, kReward };

struct CatalogueEntry {
    const char* name;
    Storage storage;
    int width;
    int height;
    Part part;
};

inline constexpr std::array kCatalogue{
#define PICTURE(name, storage, width, height, part) CatalogueEntry{#name, Storage::storage, width, height, Part::part},
#include "catalogue.def"
#undef PICTURE
};
static_assert(kCatalogue.size() == 44, "the two libraries hold 24 + 20 pictures");

inline std::string FileNameOf(const CatalogueEntry& e) {
    const bool bmp = e.storage == Storage::kBmp1 || e.storage == Storage::kBmp4 || e.storage == Storage::kBmp24;
    return std::string(e.name) + (bmp ? ".bmp" : ".jpg");
}

}  // namespace artgen
