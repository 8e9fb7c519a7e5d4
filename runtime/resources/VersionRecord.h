// The executable's version record: its values, the record written from them, and the platform's lookups in it.
#pragma once

#include "VersionNode.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt::resources {

// The fixed part of the record, in stored order.
struct FixedFileInfo {
    uint32_t signature = 0xFEEF04BD;
    uint32_t structVersion = 0x00010000;
    uint32_t fileVersionMs = 0;
    uint32_t fileVersionLs = 0;
    uint32_t productVersionMs = 0;
    uint32_t productVersionLs = 0;
    uint32_t flagsMask = 0;
    uint32_t flags = 0;
    uint32_t os = 0;
    uint32_t type = 0;
    uint32_t subtype = 0;
    uint32_t dateMs = 0;
    uint32_t dateLs = 0;

    bool operator==(const FixedFileInfo&) const = default;
};

inline constexpr uint32_t osWindows32 = 4;
inline constexpr uint32_t fileTypeApplication = 1;
inline constexpr uint16_t codePageUnicode = 1200;

struct Translation {
    uint16_t language = 0;
    uint16_t codePage = 0;

    bool operator==(const Translation&) const = default;
};

// Text in UTF-8.
struct VersionString {
    std::string key;
    std::string value;

    bool operator==(const VersionString&) const = default;
};

// What a record holds: the fixed part, one translation, and one string table under that same translation.
struct VersionValues {
    FixedFileInfo fixed;
    Translation translation;
    std::vector<VersionString> strings;  // in stored order

    bool operator==(const VersionValues&) const = default;
};

// The node tree: the fixed part, then `VarFileInfo`, then `StringFileInfo`.
VersionNode versionTree(const VersionValues& values);

std::vector<uint8_t> writeVersionRecord(const VersionValues& values);

// A read record, answering paths as the platform's version query does: keys match without regard to case,
// and a path finds nothing unless every key along it is stored.
class VersionRecord {
public:
    // Throws FormatError when the bytes are not a version record.
    static VersionRecord read(std::span<const uint8_t> bytes);

    // "\": absent when the record stores no fixed part.
    const std::optional<FixedFileInfo>& fixed() const { return m_fixed; }

    // "\VarFileInfo\Translation": empty when not stored.
    const std::vector<Translation>& translations() const { return m_translations; }

    // A text value such as "\StringFileInfo\040904B0\InternalName", up to its closing null.
    std::optional<std::string> text(std::string_view path) const;

    const VersionNode& root() const { return m_root; }

private:
    const VersionNode* find(std::string_view path) const;

    VersionNode m_root;
    std::optional<FixedFileInfo> m_fixed;
    std::vector<Translation> m_translations;
};

// "040904B0": the key of the string table for a translation.
std::string stringTableKey(Translation translation);

// 1.0.0.0 from the two halves of a version in the fixed part.
std::string versionText(uint32_t mostSignificant, uint32_t leastSignificant);

}
