// One node of a Windows version record: a keyed value with child nodes, laid out in UTF-16 on 32-bit steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt::resources {

struct VersionNode {
    std::u16string key;
    // A text node's value is UTF-16 and its stored length counts characters; a binary one's counts bytes.
    bool text = false;
    std::vector<uint8_t> value;  // as stored, a text value with its closing null
    std::vector<VersionNode> children;
    // Where the value starts in the record that was read, for errors found in it later; not part of the node.
    size_t valueOffset = 0;

    bool operator==(const VersionNode& other) const
    {
        return key == other.key && text == other.text && value == other.value && children == other.children;
    }
};

// Keys and text values are UTF-16; the program's own strings are UTF-8.
std::string toUtf8(std::u16string_view text);
std::u16string toUtf16(std::string_view text);

// Throws std::invalid_argument when a node does not fit the 16-bit lengths.
std::vector<uint8_t> writeVersionNode(const VersionNode& root);

// Reads the root node at the start of `bytes`; what follows its length is padding and is ignored.
// Throws FormatError naming the node path and byte offset.
VersionNode readVersionNode(std::span<const uint8_t> bytes);

}
