// The icon directory in its two forms: the .ico file, and the icon group resource that names images by id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rt::resources {

// What a directory says about one image. A width or height of 0 stands for 256.
struct IconDirectoryEntry {
    uint8_t width = 0;
    uint8_t height = 0;
    uint8_t colorCount = 0;  // 0 when the image has 256 colours or more
    uint8_t reserved = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t bytesInResource = 0;

    bool operator==(const IconDirectoryEntry&) const = default;
};

// An image of an .ico file: its directory entry and its bytes.
struct IconFileImage {
    IconDirectoryEntry entry;
    std::vector<uint8_t> bytes;

    bool operator==(const IconFileImage&) const = default;
};

// An entry of an icon group: the image lives in a resource of its own under `id`.
struct IconGroupEntry {
    IconDirectoryEntry entry;
    uint16_t id = 0;

    bool operator==(const IconGroupEntry&) const = default;
};

// Each image's `bytesInResource` is taken from its bytes.
std::vector<uint8_t> writeIconFile(std::span<const IconFileImage> images);

// Throws FormatError naming the image and byte offset.
std::vector<IconFileImage> readIconFile(std::span<const uint8_t> bytes);

std::vector<uint8_t> writeIconGroup(std::span<const IconGroupEntry> entries);

// Throws FormatError naming the entry and byte offset.
std::vector<IconGroupEntry> readIconGroup(std::span<const uint8_t> bytes);

// Where the image id of entry `index` lies in an icon group, for errors found after reading.
size_t iconGroupIdOffset(size_t index);

}
