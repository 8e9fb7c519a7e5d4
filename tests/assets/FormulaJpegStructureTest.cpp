// Each committed formula picture is coded exactly as intended, walked marker by marker.
#include "FormulaFiles.h"
#include "JpegSegments.h"
#include "JpegStandardTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

using rt::ByteCursor;
using jpegcheck::bodyOf;
using jpegcheck::Segment;

// Marker codes as they follow the 0xFF prefix in Segment::marker; only the codes these tests look
// for are listed.
enum Marker : uint8_t {
    SOI = 0xD8, EOI = 0xD9, SOS = 0xDA, DQT = 0xDB, DHT = 0xC4, SOF0 = 0xC0, APP0 = 0xE0,
};


// There is one instance per committed picture. SetUp reads the file and splits it, and each test
// then reads fields out of segments_ with a cursor of its own.
class CodingOf : public formulatest::EachPicture {
protected:
    void SetUp() override
    {
        // A damaged file makes readSegments throw below, which gtest reports as a failure of
        // SetUp.
        file_ = formulatest::readCommitted(picture());
        segments_ = jpegcheck::readSegments(file_);
    }

    // The first segment with this marker; the test fails when there is none.
    const Segment& first(uint8_t marker) const
    {
        const auto it = std::find_if(segments_.begin(), segments_.end(),
            [&](const Segment& s) { return s.marker == marker; });
        if (it == segments_.end()) {
            std::ostringstream message;
            // The code is printed in upper-case hex after the fixed 0xFF, so a missing SOS reads
            // "no segment with marker 0xFFDA".
            message << "no segment with marker 0xFF" << std::hex << std::uppercase << int(marker);
            // Throwing instead of an ASSERT lets the method return a reference; gtest turns the
            // exception into a failure of the running test.
            throw std::runtime_error(message.str());
        }
        return *it;
    }

    // Every segment with this marker, as a cursor over its body.
    std::vector<ByteCursor> bodiesOf(uint8_t marker) const
    {
        // Bodies come out in file order, and each cursor reads on its own, so reading one to its
        // end leaves the others where they were.
        std::vector<ByteCursor> bodies;
        for (const Segment& s : segments_)
            if (s.marker == marker)
                bodies.push_back(bodyOf(s));
        return bodies;
    }

    std::vector<uint8_t> file_;
    std::vector<Segment> segments_;
};

// Nothing but these: no restart interval, no comment, no application segment beyond JFIF, and
// baseline coding in one scan.
TEST_P(CodingOf, HasExactlyTheExpectedSegments)
{
    std::vector<uint8_t> markers;
    for (const Segment& s : segments_)
        markers.push_back(s.marker);
    // SOI is the entry readSegments always puts first. Restart markers cannot appear in this list
    // because they stay inside the skipped scan data.
    EXPECT_EQ(markers, (std::vector<uint8_t>{SOI, APP0, DQT, DQT, SOF0, DHT, DHT, DHT, DHT, SOS, EOI}));
}

TEST_P(CodingOf, JfifHeaderRecords300DpiAndNoThumbnail)
{
    ByteCursor in = bodyOf(first(APP0));
    const auto id = in.bytes(5, "identifier");
    // The expected value is five bytes long, so the identifier must end in a zero byte, not just
    // begin with JFIF.
    EXPECT_EQ(std::string(id.begin(), id.end()), std::string("JFIF", 5));
    EXPECT_EQ(in.u8("major version"), 1);
    EXPECT_EQ(in.u8("minor version"), 1);
    EXPECT_EQ(in.u8("density unit"), 1) << "dots per inch";
    EXPECT_EQ(in.u16be("horizontal density"), 300);
    EXPECT_EQ(in.u16be("vertical density"), 300);
    // A thumbnail size of 0 by 0 means no pixel data follows, so the body is exactly 14 bytes: 5
    // for the identifier, 2 for the version, 1 for the unit, 4 for the densities and 2 for the
    // thumbnail size.
    EXPECT_EQ(in.u8("thumbnail width"), 0);
    EXPECT_EQ(in.u8("thumbnail height"), 0);
    EXPECT_TRUE(in.atEnd()) << "thumbnail or extra bytes in APP0";
}

// Quality 75 scales each entry q of the standard tables to (q * 50 + 50) / 100: half, rounded up.
TEST_P(CodingOf, QuantisationTablesAreTheStandardOnesHalvedRoundedUp)
{
    // Indexed by table id: entry 0 is compared with table 0, which SOF0 gives to luma, and entry 1
    // with table 1, which it gives to chroma.
    const std::array<std::array<uint8_t, 64>, 2> standard{jpegcheck::luminanceQuant,
                                                          jpegcheck::chrominanceQuant};
    std::map<int, std::array<uint8_t, 64>> found;  // by table id, in natural order
    for (ByteCursor in : bodiesOf(DQT)) {
        // One DQT segment may hold several tables back to back, so each body is read until it runs
        // out.
        while (!in.atEnd()) {
            const uint8_t pqTq = in.u8("precision and table id");
            // The high nibble is the precision, where 0 means one byte per entry as read below;
            // the low nibble is the table id.
            ASSERT_EQ(pqTq >> 4, 0) << "8-bit entries";
            ASSERT_LT(pqTq & 15, 2);
            ASSERT_FALSE(found.count(pqTq & 15)) << "table " << (pqTq & 15) << " defined twice";
            auto& table = found[pqTq & 15];
            // Entries are stored in zigzag order. zigzag[k] gives the row-major position of the
            // k-th stored entry, so table ends up in natural order like the standard arrays.
            for (uint8_t natural : jpegcheck::zigzag)
                table[natural] = in.u8("quantisation entry");
        }
    }
    // Duplicates and ids above 1 are rejected above, so a size of 2 means exactly tables 0 and 1,
    // and found[id] below never inserts.
    ASSERT_EQ(found.size(), 2u);
    for (int id = 0; id < 2; ++id) {
        SCOPED_TRACE("table " + std::to_string(id));
        // (q + 1) / 2 equals (q * 50 + 50) / 100 for every q: 16 becomes 8 and 11 becomes 6. Index
        // 10 is reported as row 1, column 2.
        for (size_t i = 0; i < 64; ++i)
            EXPECT_EQ(found[id][i], (standard[id][i] + 1) / 2) << "at row " << i / 8 << ", column " << i % 8;
    }
}

TEST_P(CodingOf, FrameIsBaseline8BitYCbCrWithLumaSampled2x2)
{
    ByteCursor in = bodyOf(first(SOF0));
    EXPECT_EQ(in.u8("precision"), 8);
    // SOF0 stores the height before the width; both must match the picture's entry.
    EXPECT_EQ(in.u16be("height"), picture().height);
    EXPECT_EQ(in.u16be("width"), picture().width);
    // This is an ASSERT because the loop below reads exactly three component records and would
    // misread any other count.
    ASSERT_EQ(in.u8("component count"), 3);
    // Component id, sampling factors (horizontal in the high nibble), quantisation table.
    const std::array<std::array<uint8_t, 3>, 3> expected{{{1, 0x22, 0}, {2, 0x11, 1}, {3, 0x11, 1}}};
    // Luma at 0x22 is sampled 2 by 2 against 1 by 1 for chroma, so chroma has half the resolution
    // each way. Luma uses quantisation table 0 and chroma table 1.
    for (const auto& component : expected) {
        EXPECT_EQ(in.u8("component id"), component[0]);
        EXPECT_EQ(in.u8("sampling factors"), component[1]) << "component " << int(component[0]);
        EXPECT_EQ(in.u8("quantisation table"), component[2]) << "component " << int(component[0]);
    }
    EXPECT_TRUE(in.atEnd());
}

TEST_P(CodingOf, HuffmanTablesAreTheStandardOnes)
{
    std::map<std::pair<int, int>, int> seen;  // (class, id) -> how often
    for (ByteCursor in : bodiesOf(DHT)) {
        // As with DQT, one DHT segment may carry several tables, each read in turn until the body
        // ends.
        while (!in.atEnd()) {
            const uint8_t tcTh = in.u8("table class and id");
            // The high nibble is the class (0 for DC, 1 for AC) and the low nibble the id. A
            // header with no standard table of that class and id stops the test, since there would
            // be nothing to compare its lengths with.
            const auto match = std::find_if(jpegcheck::standardHuffman.begin(), jpegcheck::standardHuffman.end(),
                [&](const auto& t) { return t.tableClass == tcTh >> 4 && t.id == (tcTh & 15); });
            ASSERT_NE(match, jpegcheck::standardHuffman.end()) << "unexpected table 0x" << std::hex << int(tcTh);
            SCOPED_TRACE(std::string(match->tableClass ? "AC" : "DC") + " table " + std::to_string(match->id));
            ++seen[{match->tableClass, match->id}];
            const auto counts = in.bytes(16, "code counts");
            // This is an ASSERT because the counts decide how many symbol bytes follow: counts
            // summing to 12 make the next 12 bytes the symbols.
            ASSERT_TRUE(std::equal(counts.begin(), counts.end(), match->counts.begin()));
            const int total = std::accumulate(counts.begin(), counts.end(), 0);
            const auto symbols = in.bytes(size_t(total), "symbols");
            EXPECT_TRUE(std::equal(symbols.begin(), symbols.end(), match->symbols.begin()));
        }
    }
    // DC 0, DC 1, AC 0 and AC 1 must each appear exactly once, so a missing table or a repeated
    // one fails here even when every table read matched.
    EXPECT_EQ(seen, (std::map<std::pair<int, int>, int>{{{0, 0}, 1}, {{0, 1}, 1}, {{1, 0}, 1}, {{1, 1}, 1}}));
}

TEST_P(CodingOf, ScanCoversAllThreeComponentsWithTheirTables)
{
    ByteCursor in = bodyOf(first(SOS));
    // This is an ASSERT because the loop reads exactly three component entries.
    ASSERT_EQ(in.u8("component count"), 3);
    // The second byte of each entry holds the DC table in its high nibble and the AC table in its
    // low one: luma uses 0 and 0, chroma 1 and 1.
    const std::array<std::array<uint8_t, 2>, 3> expected{{{1, 0x00}, {2, 0x11}, {3, 0x11}}};
    for (const auto& component : expected) {
        EXPECT_EQ(in.u8("component id"), component[0]);
        EXPECT_EQ(in.u8("DC and AC tables"), component[1]) << "component " << int(component[0]);
    }
    // Spectral 0 to 63 with no successive approximation covers every coefficient of each block in
    // this one scan.
    EXPECT_EQ(in.u8("spectral start"), 0);
    EXPECT_EQ(in.u8("spectral end"), 63);
    EXPECT_EQ(in.u8("successive approximation"), 0);
    EXPECT_TRUE(in.atEnd());
}

// Range excludes its end, so there is one instance per index from 0 to size - 1; pictureName gives
// each instance its name.
INSTANTIATE_TEST_SUITE_P(Committed, CodingOf, testing::Range(size_t{0}, formulas::pictures.size()),
                         formulatest::pictureName);

}  // namespace
