// Writer and reader of version-record nodes, sharing one header layout.
#include "VersionNode.h"

#include "Alignment.h"
#include "description/ByteCursor.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

namespace rt::resources {

namespace {

// Length, value length and value type, each 16 bits.
constexpr size_t headerSize = 6;
constexpr uint16_t typeBinary = 0;
constexpr uint16_t typeText = 1;

// Real records nest four deep; the limit keeps a damaged record from recursing through the stack.
constexpr int maxDepth = 16;

// Throws std::invalid_argument naming the node's key when a length or value length exceeds 65535.
uint16_t checked16(size_t value, const VersionNode& node, const char* what)
{
    if (value > 0xFFFF)
        throw std::invalid_argument("version node " + toUtf8(node.key) + ": " + what + " " + std::to_string(value)
            + " does not fit in 16 bits");
    return uint16_t(value);
}

// Every node starts on a 32-bit boundary of the record, so offsets within it align as offsets in the record.
std::vector<uint8_t> nodeBytes(const VersionNode& node)
{
    ByteWriter body;
    for (char16_t c : node.key)
        body.u16(c);
    body.u16(0);
    // Offsets here are counted from the node's start, header included: a key of 11 characters plus
    // its null takes 24 bytes, so 6 + 24 = 30 and two zero bytes place the value at 32.
    body.zeros(paddingTo4(headerSize + body.size()));
    body.bytes(node.value);
    for (const VersionNode& child : node.children) {
        // Each child starts 4-aligned; no padding is written after the last part, so the length
        // below excludes it.
        body.zeros(paddingTo4(headerSize + body.size()));
        body.bytes(nodeBytes(child));
    }

    ByteWriter out;
    out.u16(checked16(headerSize + body.size(), node, "length"));
    out.u16(checked16(node.text ? node.value.size() / 2 : node.value.size(), node, "value length"));
    out.u16(node.text ? typeText : typeBinary);
    out.bytes(body.release());
    return out.release();
}

void skipPadding(ByteCursor& cursor)
{
    // Padding after the last part of a node lies outside its length, so it may be missing.
    cursor.bytes(std::min(paddingTo4(cursor.offset()), cursor.remaining()), "the padding");
}

VersionNode readNode(ByteCursor& cursor, int depth)
{
    size_t start = cursor.offset();
    uint16_t length = cursor.u16("the node length");
    if (length < headerSize) {
        ByteCursor::failAt(start,
            "node length " + std::to_string(length) + " is smaller than its " + std::to_string(headerSize)
                + "-byte header");
    }
    // The length field is already read, so the node's other length - 2 bytes form a cursor that
    // keeps the key, value and children from reading past this node.
    ByteCursor node = cursor.take(length - 2, "the node", "the node");

    VersionNode result;
    uint16_t valueLength = node.u16("the value length");
    size_t typeAt = node.offset();
    uint16_t type = node.u16("the value type");
    if (type != typeBinary && type != typeText)
        ByteCursor::failAt(typeAt, "value type " + std::to_string(type) + " is neither 0 (binary) nor 1 (text)");
    result.text = type == typeText;

    // The key runs to the first zero unit; running out of node bytes first is an error.
    for (;;) {
        if (node.remaining() < 2)
            node.fail("the key has no closing null within the node");
        char16_t c = node.u16("the key");
        if (c == 0)
            break;
        result.key.push_back(c);
    }

    try {
        skipPadding(node);
        result.valueOffset = node.offset();
        // A text value length counts 2-byte units, so 10 means 20 bytes; a binary one is taken as
        // is.
        auto value = node.bytes(result.text ? size_t(valueLength) * 2 : valueLength, "the value");
        result.value.assign(value.begin(), value.end());
        while (!node.atEnd()) {
            // Padding is skipped before each child; if that reaches the node's end, the padding
            // was trailing inside the length and no child follows.
            skipPadding(node);
            if (node.atEnd())
                break;
            // The root is depth 0, so at most 16 levels are read before this fails.
            if (depth + 1 >= maxDepth)
                node.fail("nodes nest deeper than " + std::to_string(maxDepth) + " levels");
            result.children.push_back(readNode(node, depth + 1));
        }
    } catch (const FormatError& error) {
        // Each level rethrows within its own key, so an error deep inside reports the path of keys
        // down to it.
        throw error.within(toUtf8(result.key));
    }
    return result;
}

}

std::string toUtf8(std::u16string_view text)
{
    return QStringView(text).toString().toStdString();
}

std::u16string toUtf16(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toStdU16String();
}

std::vector<uint8_t> writeVersionNode(const VersionNode& root)
{
    return nodeBytes(root);
}

VersionNode readVersionNode(std::span<const uint8_t> bytes)
{
    ByteCursor cursor(bytes, "the version record");
    return readNode(cursor, 0);
}

}
