// Reads the version table: the fixed part's fields, the one translation, then "string Key = value" lines in order.
#include "VersionTable.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

using rt::resources::FixedFileInfo;
using rt::resources::VersionValues;

namespace {

// Kind selects how setField parses a value and where it stores it.
enum class Kind { Version, Number, Date, Language, CodePage };

struct Field {
    std::string_view name;
    Kind kind;
    // Number kinds use only high; Language and CodePage use neither pointer and store into the
    // translation instead.
    uint32_t FixedFileInfo::*high;  // the most significant half, or the whole number
    uint32_t FixedFileInfo::*low;
};

// A field's position here is also its index into parseVersionTable's seen flags.
constexpr Field fields[] = {
    {"file-version", Kind::Version, &FixedFileInfo::fileVersionMs, &FixedFileInfo::fileVersionLs},
    {"product-version", Kind::Version, &FixedFileInfo::productVersionMs, &FixedFileInfo::productVersionLs},
    {"flags-mask", Kind::Number, &FixedFileInfo::flagsMask, nullptr},
    {"flags", Kind::Number, &FixedFileInfo::flags, nullptr},
    {"os", Kind::Number, &FixedFileInfo::os, nullptr},
    {"file-type", Kind::Number, &FixedFileInfo::type, nullptr},
    {"file-subtype", Kind::Number, &FixedFileInfo::subtype, nullptr},
    {"file-date", Kind::Date, &FixedFileInfo::dateMs, &FixedFileInfo::dateLs},
    {"language", Kind::Language, nullptr, nullptr},
    {"code-page", Kind::CodePage, nullptr, nullptr},
};

// Only spaces and tabs are stripped; for example, "  a b\t" becomes "a b", and an all-blank line
// becomes empty.
std::string_view trim(std::string_view text)
{
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") + 1 - begin);
}

// Decimal, or hexadecimal after "0x".
uint64_t number(std::string_view text, uint64_t max)
{
    // The prefix is removed before from_chars, which does not accept "0x". The empty check
    // therefore also rejects a bare "0x". Values too large for 64 bits fail through from_chars'
    // error, and anything above max fails the range test; for example, "0x10000" against 0xFFFF is
    // rejected.
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > max)
        throw std::runtime_error("\"" + std::string(text) + "\" is not a number up to " + std::to_string(max));
    return value;
}

// "1.0.0.0": four 16-bit parts, two to each half.
void version(std::string_view text, uint32_t& high, uint32_t& low)
{
    uint32_t parts[4];
    for (size_t i = 0; i < 4; ++i) {
        size_t dot = text.find('.');
        // Parts 0 to 2 must end at a dot, and part 3 must not contain one. "1.2.3" fails at i = 2,
        // and "1.2.3.4.5" fails at i = 3.
        if ((dot == std::string_view::npos) != (i == 3))
            throw std::runtime_error("a version is four numbers joined by dots");
        parts[i] = uint32_t(number(text.substr(0, dot), 0xFFFF));
        text = i == 3 ? std::string_view() : text.substr(dot + 1);
    }
    high = parts[0] << 16 | parts[1];
    low = parts[2] << 16 | parts[3];
}

void setField(VersionValues& values, const Field& field, std::string_view text)
{
    switch (field.kind) {
    case Kind::Version:
        version(text, values.fixed.*field.high, values.fixed.*field.low);
        break;
    case Kind::Number:
        values.fixed.*field.high = uint32_t(number(text, 0xFFFFFFFF));
        break;
    case Kind::Date: {
        // The date is given as a single 64-bit number; 0x0000000100000002 stores 1 in the high
        // half and 2 in the low half.
        uint64_t date = number(text, UINT64_MAX);
        values.fixed.*field.high = uint32_t(date >> 32);
        values.fixed.*field.low = uint32_t(date);
        break;
    }
    case Kind::Language:
        values.translation.language = uint16_t(number(text, 0xFFFF));
        break;
    case Kind::CodePage:
        values.translation.codePage = uint16_t(number(text, 0xFFFF));
        break;
    }
}

}

VersionValues parseVersionTable(std::string_view text)
{
    VersionValues values;
    std::vector<bool> seen(std::size(fields), false);
    size_t lineNumber = 0;
    // lineNumber counts every line, blank lines and comments included, so error messages point at
    // the real line. A final line without a newline is still read.
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        try {
            // A line is a comment only when '#' is its first non-blank character.
            if (trim(line).empty() || trim(line).starts_with('#'))
                continue;
            // The separator must have a space on each side, so "a=b" is rejected. Only the first "
            // = " splits the line, so a value may contain more.
            size_t equals = line.find(" = ");
            if (equals == std::string_view::npos)
                throw std::runtime_error("expected \"name = value\"");
            std::string_view name = trim(line.substr(0, equals));
            // A string's value is taken exactly as written, spaces and all.
            std::string_view value = line.substr(equals + 3);
            // "stringX" does not match here and is reported as an unknown name. Strings may repeat
            // and keep their file order.
            if (name == "string" || name.starts_with("string ")) {
                std::string_view key = trim(name.substr(6));
                if (key.empty())
                    throw std::runtime_error("a string needs a key");
                values.strings.push_back({std::string(key), std::string(value)});
                continue;
            }
            size_t index = 0;
            while (index < std::size(fields) && fields[index].name != name)
                ++index;
            if (index == std::size(fields))
                throw std::runtime_error("unknown name \"" + std::string(name) + "\"");
            // Each fixed field may be given at most once, whatever the order of the lines.
            if (seen[index])
                throw std::runtime_error("\"" + std::string(name) + "\" is given twice");
            seen[index] = true;
            setField(values, fields[index], trim(value));
        } catch (const std::runtime_error& error) {
            // Errors raised inside the line are rethrown with its number as a prefix.
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    // Every fixed field must appear somewhere in the table; strings are optional.
    for (size_t i = 0; i < std::size(fields); ++i) {
        if (!seen[i])
            throw std::runtime_error("\"" + std::string(fields[i].name) + "\" is missing");
    }
    return values;
}
