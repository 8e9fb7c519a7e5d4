// The drawing of the carried icon: where the window and its shadow lie, the colours used, and the masks.
#include "CarriedFiles.h"
#include "IconPictures.h"

#include "resources/IconBitmap.h"
#include "resources/IconDirectory.h"

#include <set>

using namespace rt::resources;
using resourcetest::carriedData;

namespace {

// Indexes into the 16-colour palette: 0 is 0x000000, 7 is 0x808080, 8 is 0xC0C0C0, 14 is 0x00FFFF
// and 15 is 0xFFFFFF.
constexpr uint8_t black = 0, grey = 7, lightGrey = 8, cyan = 14, white = 15;

IconBitmap carriedImage(uint16_t id)
{
    return readIconBitmap(carriedData(typeIcon, id));
}

struct Box {
    // The starting values lie outside any image, so the first picked pixel sets all four sides; a
    // box with no picked pixel keeps them and matches no real span.
    int left = 1000, top = 1000, right = -1, bottom = -1;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << "columns " << box.left << "-" << box.right << ", rows " << box.top << "-" << box.bottom;
}

// The smallest box around the pixels that `pick` chooses.
template <typename Pick>
Box boxOf(const IconBitmap& image, Pick pick)
{
    Box box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Pixels are held row by row, so pixel (x, y) is at y × width + x.
            if (pick(image, size_t(y * image.width + x))) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

bool windowPixel(const IconBitmap& image, size_t i)
{
    // A set mask value lies outside the drawing; inside it, every colour but grey belongs to the
    // window.
    return !image.mask[i] && image.pixels[i] != grey;
}

bool shadowPixel(const IconBitmap& image, size_t i)
{
    return !image.mask[i] && image.pixels[i] == grey;
}

TEST(IconDrawing, TheCommittedIconIsWhatTheGeneratorDraws)
{
    // Compares the committed file byte for byte with the generator's images written as an icon
    // file, so a change to the drawing must come with a new file.
    EXPECT_EQ(files::readBytes(ICON_FILE), writeIconFile(applicationIconImages()));
}

TEST(IconDrawing, WindowAndShadowSpans)
{
    struct Row {
        uint16_t id;
        Box window;
        Box shadow;
        int shadowTipRow;
    };
    // Boxes read left, top, right, bottom: in image 30002 the window spans columns 5-22 and rows
    // 6-26, and the shadow columns 23-28 and rows 21-25.
    const Row rows[] = {
        {30002, {5, 6, 22, 26}, {23, 21, 28, 25}, 23},
        {30003, {2, 3, 11, 13}, {12, 10, 14, 12}, 11},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("image " + std::to_string(row.id));
        IconBitmap image = carriedImage(row.id);
        EXPECT_EQ(boxOf(image, windowPixel), row.window);
        EXPECT_EQ(boxOf(image, shadowPixel), row.shadow);
        // The wedge narrows to one pixel in its last column.
        auto tip = [&](const IconBitmap& img, size_t i) {
            // i % width is the pixel's column.
            return shadowPixel(img, i) && int(i % size_t(img.width)) == row.shadow.right;
        };
        // Only one shadow pixel may lie in that last column: row 23 in the larger image, row 11 in
        // the smaller.
        EXPECT_EQ(boxOf(image, tip), (Box{row.shadow.right, row.shadowTipRow, row.shadow.right, row.shadowTipRow}));
    }
}

TEST(IconDrawing, SixteenColourImagesUseFiveColoursAndBlackBehindTheMask)
{
    for (uint16_t id : {uint16_t(30002), uint16_t(30003)}) {
        SCOPED_TRACE("image " + std::to_string(id));
        IconBitmap image = carriedImage(id);
        std::set<uint8_t> used;
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            if (image.mask[i])
                EXPECT_EQ(image.pixels[i], black) << "pixel " << i;
            else
                used.insert(image.pixels[i]);
        }
        // Outside the mask exactly these five indexes are used, no more and no fewer.
        EXPECT_EQ(used, (std::set<uint8_t>{black, grey, lightGrey, cyan, white}));
    }
}

TEST(IconDrawing, TheBandRunsCyanThenBlackThenLightGreyUnderTheTopEdge)
{
    IconBitmap image = carriedImage(30002);
    // Columns inside the window, with the row of the top edge in each of the four steps.
    for (auto [column, edgeRow] : {std::pair{6, 6}, {10, 7}, {14, 8}, {21, 9}}) {
        SCOPED_TRACE("column " + std::to_string(column));
        auto at = [&](int row) { return image.pixels[size_t(row * image.width + column)]; };
        EXPECT_EQ(at(edgeRow), black);
        EXPECT_EQ(at(edgeRow + 1), cyan);
        EXPECT_EQ(at(edgeRow + 2), black);
        EXPECT_EQ(at(edgeRow + 3), lightGrey);
        EXPECT_EQ(at(edgeRow + 4), white);
    }
}

TEST(IconDrawing, LightGreyPixelsSitInTheInnerCornersOfTheSteppedBottomEdge)
{
    struct Corner {
        uint16_t id;
        int column;
        int row;
    };
    // Each corner is light grey, with black to its left and below it where the bottom edge steps.
    const Corner corners[] = {{30002, 10, 23}, {30002, 14, 24}, {30002, 18, 25}, {30003, 5, 11}, {30003, 9, 12}};
    for (const Corner& corner : corners) {
        IconBitmap image = carriedImage(corner.id);
        auto at = [&](int column, int row) { return image.pixels[size_t(row * image.width + column)]; };
        SCOPED_TRACE("image " + std::to_string(corner.id) + " column " + std::to_string(corner.column));
        EXPECT_EQ(at(corner.column, corner.row), lightGrey);
        EXPECT_EQ(at(corner.column - 1, corner.row), black);  // the step before
        EXPECT_EQ(at(corner.column, corner.row + 1), black);  // the step below
    }
}

TEST(IconDrawing, TheMonochromeImageIsTheSameDrawingInTwoColours)
{
    IconBitmap mono = carriedImage(30001);
    IconBitmap colour = carriedImage(30002);
    ASSERT_EQ(mono.pixels.size(), colour.pixels.size());
    // Both images must share one mask, so only the colours differ.
    EXPECT_EQ(mono.mask, colour.mask);
    for (size_t i = 0; i < mono.pixels.size(); ++i) {
        uint8_t c = colour.pixels[i];
        // Outline, lines and shadow black; window, band and light-grey lines white; white behind the mask.
        uint8_t want = !colour.mask[i] && (c == black || c == grey) ? 0 : 1;
        EXPECT_EQ(mono.pixels[i], want) << "pixel " << i;
    }
}

}
