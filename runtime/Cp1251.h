// Windows-1251 text, the code page in which captions are stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt::cp1251 {

// UTF-8 to Windows-1251; empty when a character has no place in the code page or the input is not UTF-8.
std::optional<std::string> fromUtf8(std::string_view utf8);

// Windows-1251 to UTF-8; the one byte the code page leaves unassigned (0x98) becomes U+FFFD.
std::string toUtf8(std::string_view bytes);

}
