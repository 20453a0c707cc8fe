// 24-bit RGB colours and the few that the whole program names.
#pragma once

#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    // Pixels are stored as 0x00RRGGBB words, the layout of a 24-bit window surface.
    static constexpr Color FromWord(std::uint32_t w) {
        return Color{static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 8),
                     static_cast<std::uint8_t>(w)};
    }
    constexpr std::uint32_t Word() const {
        return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | std::uint32_t{b};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kMagenta{255, 0, 255};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
// What a window shows where it draws nothing, and the colour of its text.
inline constexpr Color kButtonFace{240, 240, 240};
inline constexpr Color kWindowText{0, 0, 0};

}  // namespace platform
