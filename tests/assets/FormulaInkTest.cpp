// Each committed formula picture decodes to its size, grey on white, with every element's ink in its box.
#include "FormulaFiles.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using formulas::InkBox;

constexpr int inkBelow = 160;      // luminance under this is ink, anti-aliased fringes are not
constexpr int whiteFrom = 208;     // JPEG's ringing beside an edge darkens white by up to about 35
constexpr int maxChroma = 12;      // JPEG may tint a grey pixel this far
constexpr int edgeTolerance = 2;   // pixels each measured ink edge may stray from its box

// Rows that must stay blank: under the question label, and below the formula.
struct BlankRows {
    // Index of the picture, compared with the test parameter.
    size_t picture;
    // Rows first to last, both included.
    int first;
    int last;
};
// Picture 1 has two bands and picture 3 has none.
constexpr BlankRows blankBands[] = {
    {0, 0, 8},
    {1, 0, 8},
    {1, 99, 117},
    {2, 183, 201},
};

// Widens every side by `by` pixels: columns 10 to 20 grown by 2 become 8 to 22.
InkBox grown(const InkBox& b, int by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

bool contains(const InkBox& outer, const InkBox& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

// Edges are inclusive, hence the +1: columns 0 to 4 against 3 to 9 overlap in 2 columns; disjoint
// boxes give 0.
int overlapArea(const InkBox& a, const InkBox& b)
{
    const int w = std::min(a.right, b.right) - std::max(a.left, b.left) + 1;
    const int h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1;
    return w > 0 && h > 0 ? w * h : 0;
}

// The first box is taken as it is; later ones widen it to the smallest box holding both.
void extend(std::optional<InkBox>& box, const InkBox& by)
{
    if (!box) {
        box = by;
        return;
    }
    box = InkBox{std::min(box->left, by.left), std::min(box->top, by.top), std::max(box->right, by.right),
                 std::max(box->bottom, by.bottom)};
}

std::string describe(const InkBox& b)
{
    return "columns " + std::to_string(b.left) + " to " + std::to_string(b.right) + ", rows "
        + std::to_string(b.top) + " to " + std::to_string(b.bottom);
}

class InkOf : public formulatest::EachPicture {
protected:
    void SetUp() override
    {
        const auto bytes = formulatest::readCommitted(picture());
        QImage decoded;
        // A failed decode ends SetUp, and Google Test then skips the test body.
        ASSERT_TRUE(decoded.loadFromData(bytes.data(), int(bytes.size()), "JPEG")) << picture().file;
        // RGB32 gives every picture the same pixel format, so pixel() and qGray read them alike.
        image_ = decoded.convertToFormat(QImage::Format_RGB32);
    }

    int luminance(int x, int y) const { return qGray(image_.pixel(x, y)); }

    // Bounding boxes of the 8-connected groups of ink pixels.
    std::vector<InkBox> inkComponents() const
    {
        const int w = image_.width();
        const int h = image_.height();
        // One flag per pixel, indexed y * w + x, so each ink pixel joins exactly one component.
        std::vector<char> seen(size_t(w) * size_t(h), 0);
        std::vector<InkBox> components;
        // An explicit stack replaces recursion, so a large stroke cannot exhaust the call stack.
        std::vector<std::pair<int, int>> stack;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Already-labelled pixels and pixels at or above inkBelow start no component.
                if (seen[size_t(y) * w + x] || luminance(x, y) >= inkBelow)
                    continue;
                InkBox box{x, y, x, y};
                // Pixels are marked when pushed rather than when popped, so none is pushed twice.
                seen[size_t(y) * w + x] = 1;
                stack.push_back({x, y});
                while (!stack.empty()) {
                    const auto [px, py] = stack.back();
                    stack.pop_back();
                    box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px),
                           std::max(box.bottom, py)};
                    // The 3 by 3 neighbourhood clamped to the image; the centre is already marked
                    // and is passed over.
                    for (int ny = std::max(py - 1, 0); ny <= std::min(py + 1, h - 1); ++ny)
                        for (int nx = std::max(px - 1, 0); nx <= std::min(px + 1, w - 1); ++nx)
                            if (!seen[size_t(ny) * w + nx] && luminance(nx, ny) < inkBelow) {
                                seen[size_t(ny) * w + nx] = 1;
                                stack.push_back({nx, ny});
                            }
                }
                components.push_back(box);
            }
        }
        return components;
    }

    QImage image_;
};

TEST_P(InkOf, HasItsPixelSize)
{
    EXPECT_EQ(image_.width(), picture().width);
    EXPECT_EQ(image_.height(), picture().height);
}

TEST_P(InkOf, IsGreyOnly)
{
    int tinted = 0;
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x) {
            const QRgb p = image_.pixel(x, y);
            if (std::abs(qRed(p) - qGreen(p)) > maxChroma || std::abs(qGreen(p) - qBlue(p)) > maxChroma) {
                // Every tinted pixel is counted but only the first is reported, keeping the output
                // short.
                if (tinted++ == 0)
                    ADD_FAILURE() << "first tinted pixel at column " << x << ", row " << y;
            }
        }
    EXPECT_EQ(tinted, 0);
}

// Away from every element, the picture is white.
TEST_P(InkOf, BackgroundIsWhite)
{
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x) {
            const InkBox pixel{x, y, x, y};
            // A pixel counts as near when it lies in some element's box grown by edgeTolerance.
            const bool nearElement = std::any_of(picture().elements.begin(), picture().elements.end(),
                [&](const formulas::Element& e) { return contains(grown(e.box, edgeTolerance), pixel); });
            if (!nearElement) {
                // ASSERT ends the test at the first dark pixel rather than failing once per pixel.
                ASSERT_GE(luminance(x, y), whiteFrom) << "at column " << x << ", row " << y;
            }
        }
}

TEST_P(InkOf, BlankBandsStayWhite)
{
    for (const BlankRows& band : blankBands) {
        // Bands listed for other pictures are passed over.
        if (band.picture != GetParam())
            continue;
        for (int y = band.first; y <= band.last; ++y)
            for (int x = 0; x < image_.width(); ++x)
                ASSERT_GE(luminance(x, y), whiteFrom) << "at column " << x << ", row " << y;
    }
}

// Each group of ink belongs to the element whose box holds it; together they must fill each box.
TEST_P(InkOf, EveryElementFillsItsBox)
{
    const auto elements = picture().elements;
    std::vector<std::optional<InkBox>> measured(elements.size());
    for (const InkBox& component : inkComponents()) {
        std::optional<size_t> owner;
        for (size_t i = 0; i < elements.size(); ++i) {
            // A component belongs only to elements whose grown box holds all of it.
            if (!contains(grown(elements[i].box, edgeTolerance), component))
                continue;
            // Among those, the one whose own box overlaps it most wins; on a tie the earlier
            // element keeps it.
            if (!owner || overlapArea(elements[i].box, component) > overlapArea(elements[*owner].box, component))
                owner = i;
        }
        if (!owner) {
            ADD_FAILURE() << "ink outside every element's box: " << describe(component);
            continue;
        }
        // An element's measured ink is the union of the components it owns.
        extend(measured[*owner], component);
    }
    for (size_t i = 0; i < elements.size(); ++i) {
        const formulas::Element& e = elements[i];
        SCOPED_TRACE(std::string(e.name) + ", expected at " + describe(e.box));
        // An element owning no ink stops the test there, since its edges cannot be measured.
        ASSERT_TRUE(measured[i].has_value()) << "no ink";
        const InkBox& m = *measured[i];
        // Each of the four measured edges may differ from the expected box by at most
        // edgeTolerance pixels.
        EXPECT_LE(std::abs(m.left - e.box.left), edgeTolerance) << "found " << describe(m);
        EXPECT_LE(std::abs(m.right - e.box.right), edgeTolerance) << "found " << describe(m);
        EXPECT_LE(std::abs(m.top - e.box.top), edgeTolerance) << "found " << describe(m);
        EXPECT_LE(std::abs(m.bottom - e.box.bottom), edgeTolerance) << "found " << describe(m);
    }
}

// One instance per committed picture, numbered 0 up to pictures.size() and named after its file.
INSTANTIATE_TEST_SUITE_P(Committed, InkOf, testing::Range(size_t{0}, formulas::pictures.size()),
                         formulatest::pictureName);

}  // namespace
