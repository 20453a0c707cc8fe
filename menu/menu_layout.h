// Where things stand on the 800 x 600 main menu. The background picture paints
// every button at exactly these places: the generator draws them from this file,
// and the art tests check the picture against it.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace menu_layout {

inline constexpr int kMenuWidth = 800;
inline constexpr int kMenuHeight = 600;

// Hot zones over the buttons painted in the background.
inline constexpr platform::Rect kPlus = platform::Rect::FromSize(455, 85, 73, 73);
inline constexpr platform::Rect kMinus = platform::Rect::FromSize(565, 85, 73, 73);
inline constexpr platform::Rect kPlay = platform::Rect::FromSize(572, 483, 35, 35);
inline constexpr platform::Rect kExit = platform::Rect::FromSize(662, 483, 35, 35);

// The mode marks sit on the signs that the background paints dim inside the two
// operation buttons; the caption covers the one the background shows for addition.
inline constexpr platform::Point kPlusMarkAt{477, 106};
inline constexpr platform::Point kMinusMarkAt{587, 106};
inline constexpr platform::Point kCaptionAt{430, 335};

// The credit line goes near the bottom of the white panel, which spans about
// (78, 60) to (718, 539), so it must stay narrower than that.
inline constexpr platform::Point kCreditAt{90, 520};
inline constexpr platform::Rect kWhitePanel{78, 60, 718, 539};
// The program's name and where its art and letters come from; plain ASCII, which
// the window font has every letter of.
inline constexpr std::string_view kCreditLine =
    "countup  -  pictures from Noto Color Emoji (OFL), letters in Andika and DejaVu Sans";

}  // namespace menu_layout
