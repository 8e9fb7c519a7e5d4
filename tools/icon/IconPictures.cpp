// A slanted blank window with a cyan title band and a grey shadow, as rows of characters.
#include "IconPictures.h"

#include "resources/IconBitmap.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

using rt::resources::IconBitmap;
using rt::resources::IconDirectoryEntry;
using rt::resources::IconFileImage;
using rt::resources::writeIconBitmap;

namespace {

// The standard Windows 16-colour palette, 0xRRGGBB.
constexpr std::array<uint32_t, 16> palette16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr std::array<uint32_t, 2> paletteMono = {0x000000, 0xFFFFFF};

// What each character of a drawing stands for. Outside the drawing the mask lets the screen through, over
// black in the 16-colour images (the screen shows unchanged) and over white in the monochrome one (inverted).
struct Ink {
    char symbol;
    uint8_t colour16;
    uint8_t colourMono;
    bool transparent;
};
constexpr Ink inks[] = {
    {'.', 0, 1, true},
    {'K', 0, 0, false},   // black: outline and the line under the title band
    {'G', 7, 0, false},   // grey: shadow
    {'L', 8, 1, false},   // light grey: line under the band, corners of the stepped bottom edge
    {'C', 14, 1, false},  // cyan: title band
    {'W', 15, 1, false},  // white: the window
};

// The window spans columns 5 to 22 and rows 6 to 26, its edges falling in four steps of four pixels;
// the shadow spans columns 23 to 28 in rows 21 to 25.
constexpr std::string_view window32[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".....KKKKK......................",
    ".....KCCCCKKKK..................",
    ".....KKKKKCCCCKKKK..............",
    ".....KLLLLKKKKCCCCKKKKK.........",
    ".....KWWWWLLLLKKKKCCCCK.........",
    ".....KWWWWWWWWLLLLKKKKK.........",
    ".....KWWWWWWWWWWWWLLLLK.........",
    ".....KWWWWWWWWWWWWWWWWK.........",
    ".....KWWWWWWWWWWWWWWWWK.........",
    ".....KWWWWWWWWWWWWWWWWK.........",
    ".....KWWWWWWWWWWWWWWWWK.........",
    ".....KWWWWWWWWWWWWWWWWK.........",
    ".....KWWWWWWWWWWWWWWWWK.........",
    ".....KWWWWWWWWWWWWWWWWK.........",
    ".....KWWWWWWWWWWWWWWWWK.........",
    ".....KWWWWWWWWWWWWWWWWKGG.......",
    ".....KWWWWWWWWWWWWWWWWKGGGG.....",
    ".....KKKKKLWWWWWWWWWWWKGGGGGG...",
    "..........KKKKLWWWWWWWKGGGG.....",
    "..............KKKKLWWWKGG.......",
    "..................KKKKK.........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The window spans columns 2 to 11 and rows 3 to 13 in three steps; the shadow columns 12 to 14, rows 10 to 12.
constexpr std::string_view window16[] = {
    "................",
    "................",
    "................",
    "..KKK...........",
    "..KCCKKKK.......",
    "..KKKCCCCKKK....",
    "..KLLKKKKCCK....",
    "..KWWLLLLKKK....",
    "..KWWWWWWLLK....",
    "..KWWWWWWWWK....",
    "..KWWWWWWWWKGG..",
    "..KKKLWWWWWKGGG.",
    ".....KKKKLWKGG..",
    ".........KKK....",
    "................",
    "................",
};

const Ink& inkFor(char symbol)
{
    auto ink = std::find_if(std::begin(inks), std::end(inks), [&](const Ink& i) { return i.symbol == symbol; });
    if (ink == std::end(inks))
        throw std::logic_error(std::string("icon drawing uses an unknown character '") + symbol + "'");
    return *ink;
}

template <size_t Rows, size_t Colours>
IconFileImage draw(const std::string_view (&rows)[Rows], const std::array<uint32_t, Colours>& palette, bool mono)
{
    IconBitmap bitmap;
    bitmap.width = int(rows[0].size());
    bitmap.height = int(Rows);
    bitmap.bitCount = mono ? 1 : 4;
    bitmap.palette.assign(palette.begin(), palette.end());
    for (std::string_view row : rows) {
        if (row.size() != rows[0].size())
            throw std::logic_error("icon drawing rows differ in length");
        for (char symbol : row) {
            const Ink& ink = inkFor(symbol);
            bitmap.pixels.push_back(mono ? ink.colourMono : ink.colour16);
            bitmap.mask.push_back(ink.transparent ? 1 : 0);
        }
    }
    IconDirectoryEntry entry;
    entry.width = uint8_t(bitmap.width);
    entry.height = uint8_t(bitmap.height);
    entry.colorCount = uint8_t(Colours);
    entry.planes = 1;
    entry.bitCount = bitmap.bitCount;
    return {entry, writeIconBitmap(bitmap)};
}

}

std::vector<IconFileImage> applicationIconImages()
{
    return {draw(window32, paletteMono, true), draw(window32, palette16, false), draw(window16, palette16, false)};
}
