// The resource formats read, written and read again, and damaged copies that must give clear errors.
#include "CarriedFiles.h"

#include "description/ByteCursor.h"
#include "resources/IconBitmap.h"
#include "resources/IconDirectory.h"
#include "resources/IconResources.h"
#include "resources/VersionRecord.h"

#include <optional>
#include <stdexcept>
#include <string>

using namespace rt::resources;
using resourcetest::carriedBytes;
using resourcetest::carriedData;
using resourcetest::carriedEntries;
using resourcetest::iconImageIds;

namespace {

// Read once and shared; tests that change these bytes copy them first.
const std::vector<uint8_t>& committedIcon()
{
    static const std::vector<uint8_t> bytes = files::readBytes(ICON_FILE);
    return bytes;
}

TEST(ResourceFormats, CarriedBytesWriteBackUnchanged)
{
    // Each format, read and written again, must give back the same bytes, from the whole resource
    // file down to each single image.
    EXPECT_EQ(writeResourceFile(readResourceFile(carriedBytes())), carriedBytes());
    const std::vector<uint8_t>& version = carriedData(typeVersion, 1);
    EXPECT_EQ(writeVersionNode(readVersionNode(version)), version);
    const std::vector<uint8_t>& group = carriedData(typeGroupIcon, 1);
    EXPECT_EQ(writeIconGroup(readIconGroup(group)), group);
    EXPECT_EQ(writeIconFile(readIconFile(committedIcon())), committedIcon());
    for (uint16_t id : iconImageIds) {
        const std::vector<uint8_t>& image = carriedData(typeIcon, id);
        EXPECT_EQ(writeIconBitmap(readIconBitmap(image)), image) << "image " << id;
    }
}

TEST(ResourceFormats, IconFileSplitsIntoTheCarriedEntriesAndJoinsBack)
{
    // Splitting with group id 1 and first image id 30001 must give the three images and the group
    // exactly as the executable carries them, at indexes 0 to 3.
    std::vector<ResourceEntry> split = iconResources(committedIcon(), 1, 30001);
    ASSERT_EQ(split.size(), 4u);
    for (size_t i = 0; i < split.size(); ++i)
        EXPECT_EQ(split[i], carriedEntries()[i]) << "entry " << i + 1;
    // Going the other way, the group at index 3 and the images it names rebuild the committed icon
    // file.
    EXPECT_EQ(iconFileFromGroup(carriedEntries(), carriedEntries()[3]), committedIcon());
}

TEST(ResourceFormats, GroupNamingAMissingImage)
{
    std::vector<ResourceEntry> entries(carriedEntries().begin(), carriedEntries().end());
    // With 30002 removed, the group's second entry names an image that is gone.
    entries.erase(entries.begin() + 1);  // image 30002
    try {
        iconFileFromGroup(entries, *findResource(entries, typeGroupIcon, 1));
        ADD_FAILURE() << "no error";
    } catch (const rt::FormatError& error) {
        EXPECT_EQ(std::string(error.detail()),
            "icon group 1: image 2 names icon 30002, which the resources do not hold");
        // 32 is where the id of the group's second entry lies: a 6-byte header, the first 14-byte
        // entry up to 20, then the id in the last two bytes of the second, at 20 + 12.
        EXPECT_EQ(error.offset(), 32u);
    }
}

// A small version record: the fixed part, the translation 0409/1200 and one string "A" = "b".
//   0 root (length 236)   6 key VS_VERSION_INFO   40 fixed part
//  92 VarFileInfo (68)   124 Translation, its value at 156
// 160 StringFileInfo     196 table 040904B0       220 string A, its value length at 222 and value at 232
std::vector<uint8_t> smallVersionRecord()
{
    VersionValues values;
    values.translation = {0x0409, 1200};
    values.strings = {{"A", "b"}};
    return writeVersionRecord(values);
}

// One icon image resource with id 7 and five bytes of data: the leading entry, then the header at 32, the data
// at 64 and 3 bytes of padding.
std::vector<uint8_t> smallResourceFile()
{
    ResourceEntry entry;
    entry.type = typeIcon;
    entry.id = 7;
    entry.data = {1, 2, 3, 4, 5};
    return writeResourceFile(std::span(&entry, 1));
}

enum class Format { ResourceFile, VersionRecord, IconGroup, IconFile, IconImage };

// Returns a fresh vector each time, copying any cached bytes, so damage never reaches what other
// tests read.
std::vector<uint8_t> fixture(Format format)
{
    switch (format) {
    // This fixture is 72 bytes. Writing 0x1000 = 4096 as the header size at 36 asks for 4096 - 8 =
    // 4088 bytes from 40, where 72 - 40 = 32 remain. A data size of 0x100 = 256 at 32 leaves 8
    // bytes from 64, and a cut at 40 leaves none of the header's 32 - 8 = 24.
    case Format::ResourceFile: return smallResourceFile();
    // The root's length 236 at 0 is measured from there. 0xFFFF asks for 65535 - 2 = 65533 bytes
    // from 2, where 234 remain. Translation length 64 at 124 needs 62 from 126, where VarFileInfo,
    // ending at 92 + 68 = 160, leaves 34. A value length of 50 units at 222 needs 100 bytes from
    // 232, and the node leaves 4.
    case Format::VersionRecord: return smallVersionRecord();
    // The group is 48 bytes: a 6-byte header with the image count at 4, then 14-byte entries at 6,
    // 20 and 34. A count of 4 puts a fourth entry at 48, the end. A cut at 30 leaves 2 of the 4
    // bytes of the second entry's size field at 20 + 8 = 28.
    case Format::IconGroup: return carriedData(typeGroupIcon, 1);
    // The file is 1398 bytes: a 6-byte header, three 16-byte entries up to 54, then images of 304,
    // 744 and 296 bytes, so image 3 starts at 54 + 304 + 744 = 1102. The first entry's size is at
    // 14 and its offset at 18; 00 00 01 00 there gives 65536, and D0 07 gives 2000.
    case Format::IconFile: return committedIcon();
    // Image 30003 is 296 bytes: a 40-byte header, 16 palette entries up to 104, 128 pixel bytes up
    // to 232, then mask rows of 4 bytes, so a cut at 250 leaves 2 bytes of the row at 248. The
    // colours-used field at 32 set to 17 exceeds the 16 that 4 bits index; set to 2, the table
    // ends at 48.
    case Format::IconImage: return carriedData(typeIcon, 30003);
    }
    // Only reached for a value outside the enumeration.
    return {};
}

// Results are thrown away; only a thrown FormatError matters to the tests.
void read(Format format, std::span<const uint8_t> bytes)
{
    switch (format) {
    case Format::ResourceFile: readResourceFile(bytes); break;
    case Format::VersionRecord: VersionRecord::read(bytes); break;
    case Format::IconGroup: readIconGroup(bytes); break;
    case Format::IconFile: readIconFile(bytes); break;
    case Format::IconImage: readIconBitmap(bytes); break;
    }
}

struct Damage {
    const char* name;
    Format format;
    size_t offset;               // where `bytes` are written over the fixture
    std::vector<uint8_t> bytes;
    // Empty keeps the length; 0 cuts the whole fixture away, which is not the same as no cut.
    std::optional<size_t> cutTo;  // the fixture's length after the damage
    const char* error;           // a part of the message
    // The offset the error must report, which need not be the place that was damaged.
    size_t errorOffset;
};

const Damage damages[] = {
    {"no leading empty entry", Format::ResourceFile, 0, {1}, {}, "does not begin with the empty entry", 0},
    {"empty file", Format::ResourceFile, 0, {}, 0,
        "the leading entry: the data size needs 4 bytes, only 0 left", 0},
    {"header size under 32", Format::ResourceFile, 36, {16}, {}, "entry 1 at 32: header size 16 is smaller", 36},
    {"header past the end", Format::ResourceFile, 36, {0, 0x10}, {},
        "the entry header needs 4088 bytes, only 32 left", 40},
    {"data past the end", Format::ResourceFile, 32, {0, 1}, {}, "the resource data needs 256 bytes, only 8 left", 64},
    {"largest data size", Format::ResourceFile, 32, {0xFF, 0xFF, 0xFF, 0xFF}, {},
        "the resource data needs 4294967295 bytes", 64},
    {"type given as a name", Format::ResourceFile, 40, {'I', 0}, {}, "the type is given as a name", 40},
    {"id given as a name", Format::ResourceFile, 44, {'I', 0}, {}, "the id is given as a name", 44},
    {"cut inside a header", Format::ResourceFile, 0, {}, 40, "the entry header needs 24 bytes, only 0 left", 40},
    {"cut inside the data", Format::ResourceFile, 0, {}, 66, "the resource data needs 5 bytes, only 2 left", 64},

    {"length under the header", Format::VersionRecord, 0, {5, 0}, {}, "node length 5 is smaller than its 6-byte", 0},
    {"length past the end", Format::VersionRecord, 0, {0xFF, 0xFF}, {},
        "the node needs 65533 bytes, only 234 left in the version record", 2},
    {"cut short", Format::VersionRecord, 0, {}, 100, "the node needs 234 bytes, only 98 left", 2},
    {"child length under the header", Format::VersionRecord, 92, {4, 0}, {},
        "VS_VERSION_INFO: node length 4 is smaller", 92},
    {"child longer than its parent", Format::VersionRecord, 124, {64, 0}, {},
        "VarFileInfo: the node needs 62 bytes, only 34 left in the node", 126},
    {"value type 2", Format::VersionRecord, 4, {2, 0}, {}, "value type 2 is neither 0 (binary) nor 1 (text)", 4},
    {"key without its null", Format::VersionRecord, 0, {20, 0}, {}, "the key has no closing null", 20},
    {"text value past its node", Format::VersionRecord, 222, {50, 0}, {},
        "040904B0: A: the value needs 100 bytes, only 4 left", 232},
    {"another root key", Format::VersionRecord, 6, {'X'}, {}, "the root key is \"XS_VERSION_INFO\"", 6},
    {"wrong signature", Format::VersionRecord, 40, {0, 0, 0, 0}, {}, "signature is 0x00000000, not 0xFEEF04BD", 40},
    {"translation not in pairs", Format::VersionRecord, 126, {3, 0}, {}, "the translation list is 3 bytes", 156},

    {"reserved field set", Format::IconGroup, 0, {1}, {}, "the reserved field is 1, not 0", 0},
    {"a cursor group", Format::IconGroup, 2, {2}, {}, "the directory type is 2, not 1 (icon)", 2},
    {"more images than entries", Format::IconGroup, 4, {4}, {},
        "image 4: the width needs 1 byte, only 0 left in the icon group", 48},
    {"group cut inside an entry", Format::IconGroup, 0, {}, 30,
        "image 2: the image size needs 4 bytes, only 2 left", 28},

    {"image offset past the end", Format::IconFile, 18, {0, 0, 1, 0}, {},
        "image 1: the image's 304 bytes at offset 65536 run past the end of the 1398-byte file", 18},
    {"image size past the end", Format::IconFile, 14, {0xD0, 0x07}, {}, "image 1: the image's 2000 bytes", 18},
    {"file cut inside the last image", Format::IconFile, 0, {}, 1300,
        "image 3: the image's 296 bytes at offset 1102 run past the end of the 1300-byte file", 50},

    {"bitmap header size 12", Format::IconImage, 0, {12}, {}, "header size 12 is not 40", 0},
    {"width 0", Format::IconImage, 4, {0}, {}, "width 0 is not between 1 and 256", 4},
    {"odd height field", Format::IconImage, 8, {33}, {}, "height field 33 is not twice an image height", 8},
    {"two planes", Format::IconImage, 12, {2}, {}, "planes 2 is not 1", 12},
    {"3 bits per pixel", Format::IconImage, 14, {3}, {}, "3 bits per pixel; only 1, 4 and 8 are supported", 14},
    {"compressed", Format::IconImage, 16, {1}, {}, "compression 1 is not 0 (none)", 16},
    {"too many colours used", Format::IconImage, 32, {17}, {}, "17 colours used is more than 4 bits per pixel", 32},
    {"pixels past a short colour table", Format::IconImage, 32, {2}, {}, "of a 2-entry colour table", 48},
    {"cut inside the mask", Format::IconImage, 0, {}, 250, "the mask needs 4 bytes, only 2 left", 248},
};

TEST(ResourceFormats, DamagedInputGivesItsError)
{
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::vector<uint8_t> bytes = fixture(damage.format);
        // The assertion ends the whole test, not just this case, if a damage would write past its
        // fixture.
        ASSERT_LE(damage.offset + damage.bytes.size(), bytes.size());
        // Overwrites in place without changing the length; any cut happens after this.
        std::copy(damage.bytes.begin(), damage.bytes.end(), bytes.begin() + ptrdiff_t(damage.offset));
        if (damage.cutTo)
            bytes.resize(*damage.cutTo);
        try {
            read(damage.format, bytes);
            ADD_FAILURE() << "no error";
        } catch (const rt::FormatError& error) {
            // Only a part of the message must appear, so the wording around it may vary.
            EXPECT_NE(std::string(error.what()).find(damage.error), std::string::npos) << error.what();
            EXPECT_EQ(error.offset(), damage.errorOffset) << error.what();
        }
    }
}

// Every proper prefix, from empty to one byte short, must throw, since none of these formats can
// end early and still be whole.
TEST(ResourceFormats, EveryCutShortCopyFails)
{
    const std::pair<Format, std::vector<uint8_t>> whole[] = {
        {Format::VersionRecord, carriedData(typeVersion, 1)},
        {Format::IconGroup, carriedData(typeGroupIcon, 1)},
        {Format::IconFile, committedIcon()},
        {Format::IconImage, carriedData(typeIcon, 30001)},
        {Format::IconImage, carriedData(typeIcon, 30002)},
        {Format::IconImage, carriedData(typeIcon, 30003)},
    };
    for (const auto& [format, bytes] : whole) {
        for (size_t length = 0; length < bytes.size(); ++length)
            EXPECT_THROW(read(format, std::span(bytes).first(length)), rt::FormatError) << "length " << length;
    }
}

TEST(ResourceFormats, ResourceFileCutShortFailsExceptBetweenEntries)
{
    // A file ending between entries is a shorter file with fewer entries.
    std::vector<size_t> boundaries;
    // Count 0 gives the file with only the leading entry, and each further count adds one entry,
    // so these sizes are the lengths a reader must accept.
    for (size_t count = 0; count <= carriedEntries().size(); ++count)
        boundaries.push_back(writeResourceFile(std::span(carriedEntries()).first(count)).size());
    // Length 0 is not among the boundaries, so an empty file still has to fail.
    for (size_t length = 0; length < carriedBytes().size(); ++length) {
        bool boundary = std::find(boundaries.begin(), boundaries.end(), length) != boundaries.end();
        try {
            readResourceFile(std::span(carriedBytes()).first(length));
            EXPECT_TRUE(boundary) << "length " << length << " read without an error";
        } catch (const rt::FormatError&) {
            EXPECT_FALSE(boundary) << "length " << length << " failed";
        }
    }
}

TEST(ResourceFormats, NestingDeeperThanAnyRecordIsRefused)
{
    VersionNode root{u"VS_VERSION_INFO", false, {}, {}};
    VersionNode* node = &root;
    // Twenty levels below the root, 21 in all, goes past the 16 the reader allows.
    for (int depth = 0; depth < 20; ++depth) {
        node->children.push_back({u"n", true, {}, {}});
        node = &node->children.back();
    }
    try {
        VersionRecord::read(writeVersionNode(root));
        ADD_FAILURE() << "no error";
    } catch (const rt::FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("nodes nest deeper than 16 levels"), std::string::npos)
            << error.what();
    }
}

TEST(ResourceFormats, WriterRefusesANodePast16BitLengths)
{
    VersionValues values;
    values.strings = {{"Comments", std::string(40000, 'x')}};
    // 40000 characters take 80000 bytes as UTF-16, more than a 16-bit node length can hold, so the
    // writer throws invalid_argument instead of writing a length that does not fit.
    EXPECT_THROW(writeVersionRecord(values), std::invalid_argument);
}

}
