// The standard 32-bit resource file (.res): a list of typed, numbered, language-tagged byte blocks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rt::resources {

// Resource types under their numeric ids.
inline constexpr uint16_t typeIcon = 3;
inline constexpr uint16_t typeGroupIcon = 14;
inline constexpr uint16_t typeVersion = 16;

// Memory flags: ignored by 32-bit Windows, but resource compilers still write them.
inline constexpr uint16_t flagMoveable = 0x0010;
inline constexpr uint16_t flagPure = 0x0020;
inline constexpr uint16_t flagDiscardable = 0x1000;

inline constexpr uint16_t languageNeutral = 0;
inline constexpr uint16_t languageEnglishUs = 0x0409;

// One resource; only numeric types and ids are supported, never names.
struct ResourceEntry {
    uint16_t type = 0;
    uint16_t id = 0;
    uint16_t language = languageNeutral;
    uint16_t memoryFlags = 0;
    uint32_t dataVersion = 0;
    uint32_t version = 0;
    uint32_t characteristics = 0;
    std::vector<uint8_t> data;

    bool operator==(const ResourceEntry&) const = default;
};

// Writes the empty leading entry, then `entries` in the order given.
std::vector<uint8_t> writeResourceFile(std::span<const ResourceEntry> entries);

// Gives the entries after the empty leading one. Throws FormatError naming the entry and byte offset.
std::vector<ResourceEntry> readResourceFile(std::span<const uint8_t> bytes);

// The first entry of that type and id, in any language; null when there is none.
const ResourceEntry* findResource(std::span<const ResourceEntry> entries, uint16_t type, uint16_t id);

}
