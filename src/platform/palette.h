#pragma once
// The old platform's sixteen numbered colours, 0 black to 15 white, as red,
// green and blue: the windows' focus and check colours and the drawings'
// pens name their colours by these numbers.
#include <array>

namespace platform {

struct PaletteRgb {
  int r = 0, g = 0, b = 0;
};

inline constexpr std::array<PaletteRgb, 16> kPalette = {{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},    // 0 to 3
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},  // 4 to 7
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},    // 8 to 11
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}}};  // 12 to 15

}  // namespace platform
