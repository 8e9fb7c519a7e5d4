// An icon image as stored: a bitmap information header, a colour table, the colour bitmap and the mask.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rt::resources {

// The 40-byte bitmap information header, as stored. In an icon the height covers bitmap and mask together.
struct BitmapHeader {
    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    int32_t xPixelsPerMeter = 0;
    int32_t yPixelsPerMeter = 0;
    uint32_t colorsUsed = 0;
    uint32_t colorsImportant = 0;

    bool operator==(const BitmapHeader&) const = default;
};

// Pixels are palette indices and mask bits, both row by row from the top; a set mask bit lets the screen
// show through.
struct IconBitmap {
    int width = 0;
    int height = 0;
    uint16_t bitCount = 0;          // 1, 4 or 8
    std::vector<uint32_t> palette;  // 0xRRGGBB; written with one entry for each of the 2^bitCount indices
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> mask;

    bool operator==(const IconBitmap&) const = default;
};

// Throws std::invalid_argument when sizes, depth, palette or pixel counts disagree.
std::vector<uint8_t> writeIconBitmap(const IconBitmap& bitmap);

// Throws FormatError naming the byte offset and what was wrong.
BitmapHeader readBitmapHeader(std::span<const uint8_t> bytes);
IconBitmap readIconBitmap(std::span<const uint8_t> bytes);

}
