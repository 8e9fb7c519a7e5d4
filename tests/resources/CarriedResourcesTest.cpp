// What the built executable carries: exactly five resources, the version values and the icon's images.
#include "CarriedFiles.h"

#include "resources/ApplicationIcon.h"
#include "resources/ExecutableResources.h"
#include "resources/IconBitmap.h"
#include "resources/IconDirectory.h"
#include "resources/VersionRecord.h"

#include <QIcon>

#include <optional>
#include <string>

using namespace rt::resources;
using resourcetest::carriedBytes;
using resourcetest::carriedData;
using resourcetest::carriedEntries;
using resourcetest::iconImageIds;

namespace {

// Parsed once, on first use, from the version resource with id 1; every version test shares this
// record.
const VersionRecord& version()
{
    static const VersionRecord record = VersionRecord::read(carriedData(typeVersion, 1));
    return record;
}

TEST(CarriedResources, TheExecutableCarriesTheBuiltFileByteForByte)
{
    // Three copies must agree: the file the build produced, the bytes taken back from the
    // executable, and the bytes this process links in.
    std::vector<uint8_t> built = files::readBytes(BUILT_RES);
    EXPECT_EQ(carriedBytes(), built);
    // This test program links the same resource object as the executable.
    std::span<const uint8_t> own = executableResources();
    EXPECT_EQ(std::vector<uint8_t>(own.begin(), own.end()), built);
}

TEST(CarriedResources, FiveEntriesWithTheirTypesIdsLanguagesAndSizes)
{
    struct Expected {
        uint16_t type;
        uint16_t id;
        uint16_t language;
        std::optional<size_t> size;  // the version record's is whatever its contents need
    };
    // Stored order is the three icon images, then the group, then the version record. Each icon
    // size is a 40-byte header + palette + image: 40 + 2×4 + 256 = 304, 40 + 16×4 + 640 = 744 and
    // 40 + 16×4 + 192 = 296. The group's 48 is a 6-byte header plus three 14-byte entries.
    const Expected expected[] = {
        {typeIcon, 30001, 0, 304},
        {typeIcon, 30002, 0, 744},
        {typeIcon, 30003, 0, 296},
        {typeGroupIcon, 1, 0, 48},
        {typeVersion, 1, 1033, std::nullopt},
    };
    const auto& entries = carriedEntries();
    // The assertion ends the test here on a mismatch, so the loop never indexes past either array.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(entries[i].type, expected[i].type);
        EXPECT_EQ(entries[i].id, expected[i].id);
        EXPECT_EQ(entries[i].language, expected[i].language);
        if (expected[i].size) {
            EXPECT_EQ(entries[i].data.size(), *expected[i].size);
        }
    }
    EXPECT_EQ(entries.back().data.size() % 4, 0u) << "the version record fills whole 32-bit steps";
}

TEST(CarriedVersion, FixedPartAndTextVersions)
{
    // fixed() can be empty, so it is asserted before any field is read.
    const std::optional<FixedFileInfo>& fixed = version().fixed();
    ASSERT_TRUE(fixed);
    // 0xFEEF04BD is the signature of the fixed file information block in a Windows version
    // resource.
    EXPECT_EQ(fixed->signature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->structVersion, 0x00010000u);
    EXPECT_EQ(versionText(fixed->fileVersionMs, fixed->fileVersionLs), "1.0.0.0");
    EXPECT_EQ(versionText(fixed->productVersionMs, fixed->productVersionLs), "1.0.0.0");
    // The text versions are strings of their own and differ in form from the numeric ones: 1.00
    // against 1.0.0.0.
    EXPECT_EQ(version().text("\\StringFileInfo\\040904B0\\FileVersion"), "1.00");
    EXPECT_EQ(version().text("\\StringFileInfo\\040904B0\\ProductVersion"), "1.00");
}

TEST(CarriedVersion, AnApplicationFor32BitWindowsWithNoFlagsAndNoDate)
{
    const FixedFileInfo& fixed = *version().fixed();
    EXPECT_EQ(fixed.flagsMask, 0u);
    EXPECT_EQ(fixed.flags, 0u);
    // In a Windows version resource, os 4 marks 32-bit Windows and type 1 an application.
    EXPECT_EQ(fixed.os, 4u);
    EXPECT_EQ(fixed.type, 1u);
    EXPECT_EQ(fixed.subtype, 0u);
    EXPECT_EQ(fixed.dateMs, 0u);
    EXPECT_EQ(fixed.dateLs, 0u);
}

TEST(CarriedVersion, ExactlyOneTranslation)
{
    ASSERT_EQ(version().translations().size(), 1u);
    // 0x0409 is 1033, the version entry's language above, and 1200 is 0x04B0, so the pair written
    // in hex gives the table name 040904B0 used in every lookup path.
    EXPECT_EQ(version().translations()[0], (Translation{0x0409, 1200}));
}

TEST(CarriedVersion, TheSixTextsInStoredOrder)
{
    const std::pair<const char*, const char*> expected[] = {
        {"CompanyName", "Ormek"},
        {"ProductName", "Тальвина"},
        {"FileVersion", "1.00"},
        {"ProductVersion", "1.00"},
        {"InternalName", "Зорелин"},
        {"OriginalFilename", "Зорелин.exe"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(version().text(std::string("\\StringFileInfo\\040904B0\\") + key), value) << key;

    // The string table holds these six and nothing else, in this order, each value counted with its null.
    const VersionNode& root = version().root();
    // Var file info is stored before the string file info, and the string file info holds a single
    // table.
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].key, u"VarFileInfo");
    EXPECT_EQ(root.children[1].key, u"StringFileInfo");
    ASSERT_EQ(root.children[1].children.size(), 1u);
    const VersionNode& table = root.children[1].children[0];
    ASSERT_EQ(table.children.size(), std::size(expected));
    for (size_t i = 0; i < table.children.size(); ++i) {
        const VersionNode& entry = table.children[i];
        EXPECT_EQ(toUtf8(entry.key), expected[i].first);
        EXPECT_TRUE(entry.text);
        // Values are UTF-16 with the null counted, two bytes a unit: Ormek is 5 units, so its
        // value is 6 units or 12 bytes.
        EXPECT_EQ(entry.value.size() / 2, toUtf16(expected[i].second).size() + 1) << expected[i].first;
    }
}

TEST(CarriedVersion, LookupsThatFindNothing)
{
    // Each path misses for one reason: another language or code page in the table name, a key that
    // is not stored, a path ending at a table or a binary value, or a string key not under any
    // table.
    const char* paths[] = {
        "\\StringFileInfo\\041904B0\\InternalName",  // Russian
        "\\StringFileInfo\\040904E4\\InternalName",  // Windows-1252
        "\\StringFileInfo\\000004B0\\InternalName",  // neutral language
        "\\StringFileInfo\\04090000\\InternalName",
        "\\StringFileInfo\\040904B0\\FileDescription",
        "\\StringFileInfo\\040904B0\\LegalCopyright",
        "\\StringFileInfo\\040904B0\\LegalTrademarks",
        "\\StringFileInfo\\040904B0\\Comments",
        "\\StringFileInfo\\040904B0\\PrivateBuild",
        "\\StringFileInfo\\040904B0\\SpecialBuild",
        "\\StringFileInfo\\040904B0",        // a table, not a text
        "\\VarFileInfo\\Translation",        // binary, not a text
        "\\InternalName",
    };
    for (const char* path : paths)
        EXPECT_EQ(version().text(path), std::nullopt) << path;
}

TEST(CarriedVersion, KeysMatchWithoutRegardToCase)
{
    // The same lookup in lower case still finds the value.
    EXPECT_EQ(version().text("\\stringfileinfo\\040904b0\\internalname"), "Зорелин");
}

TEST(CarriedIcon, TheGroupListsThreeImagesInOrder)
{
    std::vector<IconGroupEntry> group = readIconGroup(carriedData(typeGroupIcon, 1));
    // The last number of each inner entry equals the resource sizes checked above, and the ids
    // follow the order of iconImageIds.
    const IconGroupEntry expected[] = {
        {{32, 32, 2, 0, 1, 1, 304}, 30001},
        {{32, 32, 16, 0, 1, 4, 744}, 30002},
        {{16, 16, 16, 0, 1, 4, 296}, 30003},
    };
    ASSERT_EQ(group.size(), std::size(expected));
    for (size_t i = 0; i < group.size(); ++i)
        EXPECT_EQ(group[i], expected[i]) << "image " << i + 1;
}

TEST(CarriedIcon, ImageHeaders)
{
    struct Expected {
        int32_t width;
        int32_t heightField;
        uint16_t bitCount;
        uint32_t imageSize;
    };
    // The height field is twice the image height because it covers the colour image and the mask
    // together. For image sizes, a 32-pixel row at 1 bit is 4 bytes, giving 128 + a 128-byte mask
    // = 256; at 4 bits, 16 bytes a row give 512 + 128 = 640; 16×16 at 4 bits gives 8×16 = 128 plus
    // mask rows of 4 bytes, 64, so 192.
    const Expected expected[] = {{32, 64, 1, 256}, {32, 64, 4, 640}, {16, 32, 4, 192}};
    for (size_t i = 0; i < std::size(iconImageIds); ++i) {
        SCOPED_TRACE("image " + std::to_string(iconImageIds[i]));
        BitmapHeader header = readBitmapHeader(carriedData(typeIcon, iconImageIds[i]));
        // Fields left unset keep their defaults, and the stored header must match those too.
        BitmapHeader want;
        want.size = 40;
        want.width = expected[i].width;
        want.height = expected[i].heightField;
        want.planes = 1;
        want.bitCount = expected[i].bitCount;
        want.imageSize = expected[i].imageSize;
        EXPECT_EQ(header, want);  // no compression, resolutions and colour counts all 0
    }
}

TEST(CarriedIcon, Palettes)
{
    // The 1-bit image has two palette entries and the 4-bit images sixteen, one for each possible
    // index.
    const std::vector<uint32_t> mono = {0x000000, 0xFFFFFF};
    // Black, dark red, dark green, dark yellow, dark blue, dark magenta, dark cyan, grey, light grey, red, green,
    // yellow, blue, magenta, cyan, white.
    const std::vector<uint32_t> standard16 = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
        0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    EXPECT_EQ(readIconBitmap(carriedData(typeIcon, 30001)).palette, mono);
    EXPECT_EQ(readIconBitmap(carriedData(typeIcon, 30002)).palette, standard16);
    EXPECT_EQ(readIconBitmap(carriedData(typeIcon, 30003)).palette, standard16);
}

TEST(CarriedIcon, GivesTheWindowItsIconThroughQt)
{
    // Built from the whole resource file, so the group and its images are found through the file's
    // entries.
    QIcon icon = applicationIcon(carriedBytes());
    ASSERT_FALSE(icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    // The 16×16 pixmap comes from image 30003, the only image of that size in the group.
    QImage small = icon.pixmap(QSize(16, 16)).toImage();
    EXPECT_EQ(small.pixelColor(6, 8), QColor(Qt::white));   // inside the window
    EXPECT_EQ(small.pixelColor(0, 0).alpha(), 0);           // outside the drawing
}

TEST(CarriedIcon, NoIconWithoutResources)
{
    // Empty input and a file cut to 100 bytes both give a null icon rather than an exception
    // reaching the caller.
    EXPECT_TRUE(applicationIcon({}).isNull());
    std::vector<uint8_t> damaged = carriedBytes();
    damaged.resize(100);
    EXPECT_TRUE(applicationIcon(damaged).isNull());
}

}
