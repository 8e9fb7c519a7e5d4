// A small valid form description: the window and one control of each kind, with the byte offsets of its blocks.
#pragma once

#include "description/FormDescription.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fixture {

// The window's and Command22's values are Form1's own, so their blocks can be checked byte for byte.
rt::FormDescription smallForm();

// Where the written fixture puts its blocks; each block's link byte stands right before the next block.
inline constexpr size_t windowAt = 93;
inline constexpr size_t command22At = 156;
inline constexpr size_t label2At = 219;
inline constexpr size_t image1At = 420;
inline constexpr size_t label1At = 467;
inline constexpr size_t totalSize = 551;

// One piece of expected bytes: a byte, an ASCII text without terminator, or a run of bytes.
struct Piece {
    std::vector<uint8_t> bytes;
    Piece(int byte) : bytes { uint8_t(byte) } { }
    Piece(const char* ascii) : bytes(ascii, ascii + std::char_traits<char>::length(ascii)) { }
    Piece(std::vector<uint8_t> run) : bytes(std::move(run)) { }
};

// concat({ 0x05, 0x00, "Form1", 0x00 }) gives 05 00 46 6F 72 6D 31 00.
std::vector<uint8_t> concat(std::initializer_list<Piece> pieces);

}
