// The stored description embedded in the program: the bytes it begins with, and what it decodes to.
#include "Form1.h"
#include "Form1Fixture.h"
#include "Project.h"
#include "Start.h"
#include "description/FormDescription.h"

#include "FileBytes.h"
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Views the description compiled into the program without copying it; every offset in these tests
// is counted from its first byte.
std::span<const uint8_t> embedded() { return { form1Description, form1DescriptionSize }; }

// Joins byte runs so each expected record can be written as pieces laid end to end; a is taken by
// value and extended.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The characters of s without their closing null, so a name's terminator has to be added as its
// own byte.
Bytes text(const char* s) { return Bytes(s, s + std::strlen(s)); }

// Copies count bytes from offset; callers keep offset + count inside the size the first test
// asserts.
Bytes slice(size_t offset, size_t count)
{
    return Bytes(embedded().begin() + offset, embedded().begin() + offset + count);
}

TEST(StoredDescription, BeginsWithItsPreambleAndTheWindowsBlock)
{
    // Guards the fixed offsets below, which reach as far as byte 218.
    ASSERT_GT(form1DescriptionSize, 300u);
    EXPECT_EQ(slice(0, 5), (Bytes { 0xFF, 0xCC, 0x31, 0x00, 0x31 }));
    EXPECT_EQ(slice(37, 16), (Bytes { 0x3A, 0x4F, 0xAD, 0x33, 0x99, 0x66, 0xCF, 0x11, 0xB7, 0x0C, 0x00, 0xAA, 0x00, 0x60, 0xD3, 0x93 }));
    EXPECT_EQ(slice(53, 36), Bytes(36, 0));
    // The four bytes at 89 form a length, low byte first; because it plus 89 equals the whole
    // size, it counts from its own first byte to the end.
    const uint32_t length = embedded()[89] | embedded()[90] << 8 | embedded()[91] << 16 | embedded()[92] << 24;
    EXPECT_EQ(length + 89, form1DescriptionSize);

    // The window's record starts right after that length, at 93, so 93 + 62 = 155 is where the
    // marker after it must sit.
    const Bytes window = Bytes { 0x3E, 0, 0, 0, 0x00, 0x05, 0x00 } + text("Form1") + Bytes { 0x00, 0x0D }
        + Bytes { 0x01, 0x07, 0x00, 0xC7, 0xE0, 0xE4, 0xE0, 0xED, 0xE8, 0xFF, 0x00 }
        + Bytes { 0x19, 0x01, 0x00, 0x42, 0x00 } + Bytes { 0x23, 0xFF, 0xFF, 0xFF, 0xFF }
        + Bytes { 0x24, 0x05, 0x00 } + text("Form1") + Bytes { 0x00 }
        + Bytes { 0x35, 0x38, 0x04, 0, 0, 0x09, 0x06, 0, 0, 0x82, 0x32, 0, 0, 0x92, 0x22, 0, 0 } + Bytes { 0xFF };
    ASSERT_EQ(window.size(), 62u);
    EXPECT_EQ(slice(93, 62), window);
    EXPECT_EQ(embedded()[155], 0x01) << "ChildrenFollow";

    // Command22 is the first child, stored straight after the marker at 155; its 62 bytes end at
    // 217, so the next marker is at 218.
    const Bytes command22 = Bytes { 0x3E, 0, 0, 0, 0x01, 0x09, 0x00 } + text("Command22") + Bytes { 0x00, 0x04 }
        + Bytes { 0x01, 0x02, 0x00, '2', '2', 0x00 } + Bytes { 0x04, 0x20, 0x2B, 0x90, 0x06, 0xDF, 0x02, 0xDF, 0x02 }
        + Bytes { 0x11, 0x16, 0x00 } + Bytes { 0x1D, 0x01, 0xCC, 0x00, 0x00, 0xBC, 0x02, 0x20, 0xBF, 0x02, 0x00, 0x0D }
        + text("MS Sans Serif") + Bytes { 0xFF };
    ASSERT_EQ(command22.size(), 62u);
    EXPECT_EQ(slice(156, 62), command22);
    EXPECT_EQ(embedded()[218], 0x03) << "SiblingFollows";

    EXPECT_EQ(embedded()[form1DescriptionSize - 2], 0x02) << "ChildrenEnd after the heading";
    EXPECT_EQ(embedded()[form1DescriptionSize - 1], 0x04) << "DescriptionEnd is the last byte";
}

TEST(StoredDescription, LongCaptionKeepsAPlainSixteenBitLength)
{
    // Label2's caption is 0x81 = 129 bytes long, and the two bytes 81 00 give that length low byte
    // first.
    const Bytes label2 = text("Label2") + Bytes { 0x00, 0x01, 0x01, 0x81, 0x00 };
    const auto at = std::search(embedded().begin(), embedded().end(), label2.begin(), label2.end());
    EXPECT_NE(at, embedded().end()) << "Label2's name, kind, caption code and length 81 00";
}

struct Expected {
    const char* name;
    rt::ControlKind kind;
    int id;
};

TEST(StoredDescription, DecodesToFortyNineChildrenInStoredOrderWithTheirCodes)
{
    const rt::DescriptionResult read = rt::readDescription(embedded());
    ASSERT_TRUE(read) << read.error;
    const auto& controls = read.description->controls;
    // The window is itself the first record, so the 50 records are Form1 and its 49 children: 22
    // buttons and 27 labels and images.
    ASSERT_EQ(controls.size(), 50u);
    EXPECT_EQ(read.description->windowId, board::form1WindowId);

    std::vector<std::string> names;
    for (const rt::ControlRecord& r : controls)
        names.push_back(r.name);
    std::vector<std::string> expected { "Form1" };
    for (int n = 22; n >= 1; --n)
        expected.push_back("Command" + std::to_string(n));
    for (const char* name : { "Label23", "Label22", "Label21", "Label20", "Label19", "Label18", "Label17", "Image4",
             "Label16", "Label15", "Label14", "Label13", "Label12", "Label11", "Image3", "Label10", "Label9", "Image2",
             "Label8", "Label7", "Image1", "Label6", "Label5", "Label4", "Label3", "Label2", "Label1" })
        expected.push_back(name);
    EXPECT_EQ(names, expected);

    // Place 0 is the window, whose stored values are not checked here.
    for (size_t place = 1; place < controls.size(); ++place) {
        const rt::ControlRecord& r = controls[place];
        SCOPED_TRACE(r.name);
        // Which values each record stores, as a string of flags: the codes per kind.
        const std::string stored = std::string(r.caption ? "C" : "") + (r.backColor ? "B" : "") + (r.foreColor ? "F" : "")
            + (r.rect ? "R" : "") + (r.visible ? "V" : "") + (r.tabIndex ? "T" : "") + (r.alignment ? "A" : "")
            + (r.font ? "f" : "") + (r.picture ? "P" : "");
        // Only these three labels store a back colour on top of what the other labels store.
        const bool bordered = r.name == "Label2" || r.name == "Label3" || r.name == "Label4";
        if (r.kind == rt::ControlKind::CommandButton) {
            EXPECT_EQ(stored, "CRTf");
            // Buttons come first, Command22 at place 1 down to Command1 at place 22, so each
            // button's id equals its place.
            EXPECT_EQ(r.id, place);
        } else if (r.kind == rt::ControlKind::Image) {
            EXPECT_EQ(stored, "RVP");
        } else if (r.name == "Label1") {
            EXPECT_EQ(stored, "CRTAf");
        } else {
            EXPECT_EQ(stored, bordered ? "CBFRVTf" : "CFRVTf");
        }
    }
}

TEST(StoredDescription, PicturesAreTheCommittedJpegFilesUnchanged)
{
    const rt::DescriptionResult read = rt::readDescription(embedded());
    ASSERT_TRUE(read) << read.error;
    for (const rt::ControlRecord& r : read.description->controls) {
        if (r.kind != rt::ControlKind::Image)
            continue;
        // An image named ImageN is compared with the file imageN.jpg, taking whatever follows the
        // five letters of Image.
        const Bytes jpeg = files::readBytes(ASSETS_DIR "/formulas/image" + r.name.substr(5) + ".jpg");
        EXPECT_EQ(*r.picture, jpeg) << r.name;
        // Framed as stored size d + 8, the picture stream's tag, then d.
        const uint32_t d = static_cast<uint32_t>(jpeg.size());
        auto le = [](uint32_t v) { return Bytes { uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24) }; };
        // The framing ends with FF D8, the JPEG start marker, so a match can only be where the
        // picture's own bytes begin.
        const Bytes framing = le(d + 8) + Bytes { 0x6C, 0x74, 0x00, 0x00 } + le(d) + Bytes { 0xFF, 0xD8 };
        EXPECT_NE(std::search(embedded().begin(), embedded().end(), framing.begin(), framing.end()), embedded().end()) << r.name;
    }
}

TEST(StoredDescription, ADamagedDescriptionIsRefusedWithItsOffset)
{
    Bytes damaged(embedded().begin(), embedded().end());
    damaged[156 + 4 + 2 + 9 + 1 + 1] = 0x7E;  // Command22's first property code
    // A copy of the project's first window, so the damage stays out of the shared project; its
    // description points into damaged, which must outlive both loads.
    rt::WindowEntry entry = app::project.windows.front();
    entry.description = damaged.data();
    std::string error;
    EXPECT_FALSE(rt::loadWindow(entry, error));
    EXPECT_NE(error.find("0x7E"), std::string::npos) << error;
    EXPECT_NE(error.find("Command22"), std::string::npos) << error;

    // A size of 100 gives the loader less than a whole description, and that is refused with a
    // message too.
    entry.descriptionSize = 100;
    EXPECT_FALSE(rt::loadWindow(entry, error));
    EXPECT_FALSE(error.empty());
}

TEST(StoredDescription, AWindowIdentifierOtherThanTheProgramsIsRefused)
{
    rt::WindowEntry entry = app::project.windows.front();
    // Flipping the lowest bit of one field is enough to make the identifier differ from the
    // program's.
    entry.id.data1 ^= 1;
    std::string error;
    EXPECT_FALSE(rt::loadWindow(entry, error));
    EXPECT_NE(error.find("identifier"), std::string::npos) << error;
}

}
