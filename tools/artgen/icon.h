// The program icon: a 256 x 256 PNG for the desktop entry and a 64 x 64 24-bit BMP
// of the same drawing for the window, which has no transparency and so fills the
// corners that the PNG leaves clear.
#pragma once

#include <string>

#include "art_context.h"

namespace artgen {

inline constexpr int kIconSize = 256;
inline constexpr int kWindowIconSize = 64;

void WriteIcons(const ArtContext& ctx, const std::string& pngPath, const std::string& bmpPath);

}  // namespace artgen
