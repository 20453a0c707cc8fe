// The program icon: a PNG for each size of the desktop's icon theme and a 64 x 64
// 24-bit BMP for the window, which has no transparency and so fills the corners
// that the PNGs leave clear.
//
// Each size is drawn for itself: the sunburst and glow that give the large icon
// its depth only blur a small one, and at the smallest sizes the apples would
// shrink to red dots, so those show the plus alone, laid on whole pixels.
#pragma once

#include <array>
#include <string>

#include "art_context.h"

namespace artgen {

// The sizes a desktop's icon theme asks for, from a menu's list to a launcher;
// 192 and 512 are also the two a browser wants for a home-screen app.
inline constexpr std::array<int, 9> kIconSizes{16, 24, 32, 48, 64, 128, 192, 256, 512};
inline constexpr int kWindowIconSize = 64;

// Where the PNG of one size goes under the icon folder, as the icon theme lays it out.
std::string IconThemePath(int size);

// Writes every size's PNG under `iconDir` and the window's BMP to `bmpPath`.
void WriteIcons(const ArtContext& ctx, const std::string& iconDir, const std::string& bmpPath);

}  // namespace artgen
