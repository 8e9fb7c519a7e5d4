// Draws a formula picture: every element set in Liberation Serif and fitted onto its ink box.
#include "FormulaPainter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTransform>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace formulas {
namespace {

constexpr const char* family = "Liberation Serif";

// Pixel sizes at which each role's glyphs come out at their boxes' size, so fitting an element to
// its box only nudges it. Fences, bars and dots fill their boxes whatever their natural size.
struct RoleFace {
    Role role;
    bool italic;
    int pixelSize;
};
constexpr RoleFace roleFaces[] = {
    {MainItalic, true, 78},
    {MainUpright, false, 78},
    {Operator, false, 78},
    {FractionUpright, false, 78},
    {SubscriptItalic, true, 46},
    {SubscriptUpright, false, 46},
    {Fence, false, 100},
};

// How far fitting may scale a text element before it is no longer the same size of type. Some
// Liberation Serif glyphs are drawn narrower (italic S and d, by up to a sixth) or wider (the 1's
// foot serif, by a quarter) than those the boxes were measured from; anything beyond is a mistake.
constexpr double maxFitChange = 0.25;

std::string describe(const Element& element)
{
    return std::string(element.name) + " at column " + std::to_string(element.box.left) + ", row "
        + std::to_string(element.box.top);
}

QFont resolveFont(const RoleFace& face)
{
    QFont font(family);
    font.setPixelSize(face.pixelSize);
    font.setItalic(face.italic);
    font.setWeight(QFont::Normal);
    // A glyph borrowed from another face would silently change the look; missing ones are errors.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    const QFontInfo info(font);
    if (info.family() != family || info.italic() != face.italic)
        throw std::runtime_error("font \"" + std::string(family) + (face.italic ? " Italic" : "")
            + "\" not found (resolved to \"" + info.family().toStdString()
            + "\"); install fonts-liberation2");
    return font;
}

// The row text of this role stands on, if it stands on one; the others simply fill their box.
std::optional<int> baselineOf(const Picture& picture, Role role)
{
    switch (role) {
    case MainItalic:
    case MainUpright:
        return picture.baseline;
    case SubscriptItalic:
    case SubscriptUpright:
        return picture.subscriptBaseline;
    case Operator:
    case FractionUpright:
    case Fence:
    case Bar:
    case Dot:
        break;
    }
    return std::nullopt;
}

// Maps an element whose outline has this ink onto its box, standing text on the picture's baselines.
QTransform fitToBox(const Element& element, const Picture& picture, const QRectF& ink)
{
    if (ink.isEmpty())
        throw std::runtime_error(describe(element) + ": no ink to draw");
    // The box names whole pixels, so its ink reaches from the left edge of its first column to the
    // right edge of its last, and likewise down the rows.
    const InkBox& box = element.box;
    const QRectF target(box.left, box.top, box.width(), box.height());
    const Role role = element.runs[0].role;

    const double sx = target.width() / ink.width();
    double sy = target.height() / ink.height();
    double dy = target.top() - ink.top() * sy;
    if (const std::optional<int> row = baselineOf(picture, role)) {
        // Text stands on its baseline (y = 0 in the outline): the ink's top goes to the box's top and
        // the baseline to the bottom edge of the baseline row, so round letters overshoot it as in print.
        const double baseEdge = *row + 1;
        sy = (baseEdge - target.top()) / -ink.top();
        dy = baseEdge;
        const double inkBottom = dy + ink.bottom() * sy;
        if (std::abs(inkBottom - target.bottom()) > 1)
            throw std::runtime_error(describe(element) + ": standing on row " + std::to_string(*row)
                + " its ink ends at " + std::to_string(inkBottom) + ", not at row " + std::to_string(box.bottom));
    }
    if (role != Bar && role != Dot && role != Fence
        && (std::abs(sx - 1) > maxFitChange || std::abs(sy - 1) > maxFitChange))
        throw std::runtime_error(describe(element) + ": its glyphs would be scaled by " + std::to_string(sx)
            + " x " + std::to_string(sy) + " to fit the box");
    return QTransform(sx, 0, 0, sy, target.left() - ink.left() * sx, dy);
}

}  // namespace

FormulaPainter::FormulaPainter()
{
    for (const RoleFace& face : roleFaces)
        fonts_.emplace(face.role, resolveFont(face));
}

QPainterPath FormulaPainter::outline(const Element& element) const
{
    QPainterPath path;
    const Role role = element.runs[0].role;
    if (role == Bar) {
        path.addRect(0, 0, 1, 1);
        return path;
    }
    if (role == Dot) {
        path.addEllipse(0, 0, 1, 1);
        return path;
    }
    qreal x = 0;
    for (const Run& run : element.runs) {
        if (run.text.empty())
            continue;
        const QFont& font = fonts_.at(run.role);
        const QString text = QString::fromUtf8(run.text.data(), qsizetype(run.text.size()));
        const QRawFont raw = QRawFont::fromFont(font);
        for (const QChar c : text)
            if (!raw.supportsCharacter(c))
                throw std::runtime_error(describe(element) + ": " + family + " has no glyph for U+"
                    + QString::number(c.unicode(), 16).toUpper().toStdString());
        path.addText(x, 0, font, text);
        x += QFontMetricsF(font).horizontalAdvance(text);
    }
    return path;
}

QImage FormulaPainter::paint(const Picture& picture) const
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);

    for (const Element& element : picture.elements) {
        const QPainterPath path = outline(element);
        painter.drawPath(fitToBox(element, picture, path.boundingRect()).map(path));
    }
    return image;
}

}  // namespace formulas
