// The version record built from its values, and read back through the platform's lookup rules.
#include "VersionRecord.h"

#include "description/ByteCursor.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace rt::resources {

namespace {

const std::u16string rootKey = u"VS_VERSION_INFO";
const std::u16string varFileInfoKey = u"VarFileInfo";
const std::u16string translationKey = u"Translation";
const std::u16string stringFileInfoKey = u"StringFileInfo";

// Pairs a FixedFileInfo member with its error name, so one loop writes or reads all fields through
// the pointer to member.
struct FixedField {
    uint32_t FixedFileInfo::*member;
    const char* name;
};

// The fixed part's fields in stored order, shared by writer and reader.
constexpr FixedField fixedFields[] = {
    {&FixedFileInfo::signature, "the signature"},
    {&FixedFileInfo::structVersion, "the structure version"},
    {&FixedFileInfo::fileVersionMs, "the file version"},
    {&FixedFileInfo::fileVersionLs, "the file version"},
    {&FixedFileInfo::productVersionMs, "the product version"},
    {&FixedFileInfo::productVersionLs, "the product version"},
    {&FixedFileInfo::flagsMask, "the flags mask"},
    {&FixedFileInfo::flags, "the flags"},
    {&FixedFileInfo::os, "the operating system"},
    {&FixedFileInfo::type, "the file type"},
    {&FixedFileInfo::subtype, "the file subtype"},
    {&FixedFileInfo::dateMs, "the file date"},
    {&FixedFileInfo::dateLs, "the file date"},
};
// Thirteen 32-bit fields make 52 bytes; the assert fails if the table gains or loses a field
// without the size being revisited.
constexpr size_t fixedSize = std::size(fixedFields) * 4;
static_assert(fixedSize == 52);

// Builds a text node whose value is the UTF-16 of `value` plus a closing null unit, with no
// children.
VersionNode textNode(const std::string& key, const std::string& value)
{
    ByteWriter out;
    for (char16_t c : toUtf16(value))
        out.u16(c);
    out.u16(0);
    return {toUtf16(key), true, out.release(), {}};
}

// Only ASCII A to Z fold, after conversion to UTF-8, so other letters must match exactly; the
// four-iterator std::equal also requires equal lengths.
bool sameKey(const std::u16string& stored, std::string_view wanted)
{
    std::string key = toUtf8(stored);
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(key.begin(), key.end(), wanted.begin(), wanted.end(),
        [&](char a, char b) { return fold(a) == fold(b); });
}

// A cursor standing at a node's value, so that errors in it name offsets in the record.
ByteCursor valueCursor(std::span<const uint8_t> record, const VersionNode& node, const char* extent)
{
    // Cutting the record at the value's end and stepping over valueOffset bytes gives a cursor
    // whose offsets are record offsets and which cannot read past the value; valueOffset must come
    // from reading this same record.
    ByteCursor cursor(record.first(node.valueOffset + node.value.size()), extent);
    cursor.bytes(node.valueOffset, "the nodes before the value");
    return cursor;
}

FixedFileInfo readFixed(std::span<const uint8_t> record, const VersionNode& root)
{
    // The size is checked first, so the field loop below cannot run out of bytes.
    if (root.value.size() != fixedSize) {
        ByteCursor::failAt(root.valueOffset,
            "the fixed part is " + std::to_string(root.value.size()) + " bytes, not " + std::to_string(fixedSize));
    }
    ByteCursor cursor = valueCursor(record, root, "the fixed part");
    FixedFileInfo fixed;
    for (const FixedField& field : fixedFields)
        fixed.*field.member = cursor.u32(field.name);
    // The expected signature is FixedFileInfo's default member value.
    if (fixed.signature != FixedFileInfo{}.signature) {
        char text[64];
        std::snprintf(text, sizeof text, "the fixed part's signature is 0x%08X, not 0x%08X", unsigned(fixed.signature),
            unsigned(FixedFileInfo{}.signature));
        ByteCursor::failAt(root.valueOffset, text);
    }
    return fixed;
}

std::vector<Translation> readTranslations(std::span<const uint8_t> record, const VersionNode& node)
{
    // A size not divisible by 4 would leave a partial pair, so it is refused before reading.
    if (node.value.size() % 4 != 0) {
        ByteCursor::failAt(node.valueOffset,
            "the translation list is " + std::to_string(node.value.size())
                + " bytes, not a whole number of 4-byte language and code page pairs");
    }
    ByteCursor cursor = valueCursor(record, node, "the translation list");
    std::vector<Translation> pairs;
    while (!cursor.atEnd()) {
        Translation pair;
        pair.language = cursor.u16("the language");
        pair.codePage = cursor.u16("the code page");
        pairs.push_back(pair);
    }
    return pairs;
}

}

VersionNode versionTree(const VersionValues& values)
{
    ByteWriter fixed;
    for (const FixedField& field : fixedFields)
        fixed.u32(values.fixed.*field.member);

    ByteWriter translation;
    translation.u16(values.translation.language);
    translation.u16(values.translation.codePage);

    // Language 0x0409 with code page 1200 (0x04B0) gives the table key "040904B0"; its children
    // keep the order of values.strings.
    VersionNode table{toUtf16(stringTableKey(values.translation)), true, {}, {}};
    for (const VersionString& entry : values.strings)
        table.children.push_back(textNode(entry.key, entry.value));

    // VarFileInfo and StringFileInfo are text nodes with empty values; Translation is binary,
    // holding the 4-byte language and code page pair.
    VersionNode varFileInfo{varFileInfoKey, true, {}, {{translationKey, false, translation.release(), {}}}};
    VersionNode stringFileInfo{stringFileInfoKey, true, {}, {table}};
    return {rootKey, false, fixed.release(), {varFileInfo, stringFileInfo}};
}

std::vector<uint8_t> writeVersionRecord(const VersionValues& values)
{
    return writeVersionNode(versionTree(values));
}

VersionRecord VersionRecord::read(std::span<const uint8_t> bytes)
{
    VersionRecord record;
    record.m_root = readVersionNode(bytes);
    const VersionNode& root = record.m_root;
    // Offset 6 is where the key begins, right after the 6-byte node header.
    if (root.key != rootKey)
        ByteCursor::failAt(6, "the root key is \"" + toUtf8(root.key) + "\", not \"" + toUtf8(rootKey) + "\"");
    // An empty root value leaves m_fixed absent; any other size must be exactly the 52-byte fixed
    // part.
    if (!root.value.empty())
        record.m_fixed = readFixed(bytes, root);
    if (const VersionNode* node = record.find("\\VarFileInfo\\Translation"))
        record.m_translations = readTranslations(bytes, *node);
    return record;
}

const VersionNode* VersionRecord::find(std::string_view path) const
{
    const VersionNode* node = &m_root;
    while (!path.empty()) {
        // Keys are split at backslashes and empty ones are skipped, so "\VarFileInfo\Translation"
        // walks VarFileInfo then Translation, and "\" or an empty path gives the root.
        size_t end = path.find('\\');
        std::string_view key = path.substr(0, end);
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
        if (key.empty())
            continue;
        auto child = std::find_if(node->children.begin(), node->children.end(),
            [&](const VersionNode& candidate) { return sameKey(candidate.key, key); });
        if (child == node->children.end())
            return nullptr;
        // Among children with case-insensitively equal keys, the first stored one is taken.
        node = &*child;
    }
    return node;
}

std::optional<std::string> VersionRecord::text(std::string_view path) const
{
    const VersionNode* node = find(path);
    // Missing nodes, binary nodes and text nodes with no value all give no text.
    if (!node || !node->text || node->value.empty())
        return std::nullopt;
    ByteCursor cursor(node->value, "the text");
    std::u16string text;
    while (!cursor.atEnd()) {
        char16_t c = cursor.u16("a character");
        // Characters after the first null are dropped, so the stored closing null never reaches
        // the result.
        if (c == 0)
            break;
        text.push_back(c);
    }
    return toUtf8(text);
}

std::string stringTableKey(Translation translation)
{
    // Eight hex digits plus the terminating null.
    char key[9];
    std::snprintf(key, sizeof key, "%04X%04X", unsigned(translation.language), unsigned(translation.codePage));
    return key;
}

std::string versionText(uint32_t mostSignificant, uint32_t leastSignificant)
{
    return std::to_string(mostSignificant >> 16) + "." + std::to_string(mostSignificant & 0xFFFF) + "."
        + std::to_string(leastSignificant >> 16) + "." + std::to_string(leastSignificant & 0xFFFF);
}

}
