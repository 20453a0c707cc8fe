// The catalogue of the 44 pictures: name, stored form and size, from catalogue.def.
#pragma once

#include <array>
#include <string>

namespace artgen {

enum class Storage { kBmp1, kBmp4, kBmp24, kJpegBaseline, kJpegProgressive };

struct CatalogueEntry {
    const char* name;
    Storage storage;
    int width;
    int height;
};

inline constexpr std::array kCatalogue{
#define PICTURE(name, storage, width, height) CatalogueEntry{#name, Storage::storage, width, height},
#include "catalogue.def"
#undef PICTURE
};
static_assert(kCatalogue.size() == 44, "the two libraries hold 24 + 20 pictures");

inline std::string FileNameOf(const CatalogueEntry& e) {
    const bool bmp = e.storage == Storage::kBmp1 || e.storage == Storage::kBmp4 || e.storage == Storage::kBmp24;
    return std::string(e.name) + (bmp ? ".bmp" : ".jpg");
}

}  // namespace artgen
