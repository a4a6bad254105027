#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
};

// Writes a GIF87a picture: one image, not interlaced, with a global table of
// 256 colours; pixels are indexes into that table, row by row.
void WriteGif(std::ostream &out, int width, int height, const std::vector<std::uint8_t> &pixels,
              const std::array<Rgb, 256> &palette);
