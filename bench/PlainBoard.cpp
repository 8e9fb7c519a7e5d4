// The baseline board: the records go straight into stock Qt widgets, with no reader and no runtime
// controls in between, so the difference in cost is what the stored description and the runtime add.
#include "PlainBoard.h"

#include "Cp1251.h"
#include "Fonts.h"
#include "Geometry.h"
#include "SystemColors.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <stdexcept>

namespace bench {
namespace {

// An absent caption becomes an empty string. Stored captions are Windows-1251, so they are
// converted to UTF-8 before becoming a QString.
QString text(const std::optional<std::string>& stored)
{
    return QString::fromStdString(rt::cp1251::toUtf8(stored.value_or("")));
}

// The widget is created as a child of window, which then owns and deletes it.
QWidget* plainControl(const rt::ControlRecord& record, QWidget* window)
{
    QWidget* widget = nullptr;
    switch (record.kind) {
    case rt::ControlKind::CommandButton:
        widget = new QPushButton(text(record.caption), window);
        break;
    case rt::ControlKind::Label: {
        auto* label = new QLabel(text(record.caption), window);
        label->setWordWrap(true);
        // Alignment 2 centres horizontally and any other value aligns left. Both keep the text at
        // the top.
        label->setAlignment(record.alignment == 2 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        QPalette palette = label->palette();
        // Absent colours fall back to button text and button face. The label's palette is passed
        // in to resolve each colour value.
        palette.setColor(QPalette::WindowText, rt::resolveColor(record.foreColor.value_or(rt::colorButtonText), palette));
        palette.setColor(QPalette::Window, rt::resolveColor(record.backColor.value_or(rt::colorButtonFace), palette));
        label->setPalette(palette);
        // Without auto-fill the Window colour set above would not be painted behind the text.
        label->setAutoFillBackground(true);
        widget = label;
        break;
    }
    case rt::ControlKind::Image: {
        auto* label = new QLabel(window);
        // value() throws std::bad_optional_access for an image record without a picture.
        const std::vector<uint8_t>& bytes = record.picture.value();
        label->setPixmap(QPixmap::fromImage(QImage::fromData(bytes.data(), static_cast<int>(bytes.size()))));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    // The window's own record is never passed here, because buildPlainBoard skips it.
    case rt::ControlKind::Form:
        throw std::invalid_argument("a window inside a window");
    }
    if (record.font)
        widget->setFont(rt::toQFont(*record.font));
    // A record without a box gets an empty Rect.
    widget->setGeometry(rt::toPixels(record.rect.value_or(rt::Rect {})));
    // Only an explicit 0 hides the widget; an absent Visible leaves it shown.
    if (record.visible == 0)
        widget->hide();
    return widget;
}

}

// Resources are read as image1.jpg to image4.jpg into slots 0 to 3. A missing one throws, naming
// its number.
board::Pictures formulaPictures()
{
    board::Pictures pictures;
    for (size_t i = 0; i < pictures.size(); ++i) {
        QFile file(QStringLiteral(":/formulas/image%1.jpg").arg(i + 1));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("formula picture " + std::to_string(i + 1) + " is not among the resources");
        const QByteArray bytes = file.readAll();
        pictures[i].assign(bytes.begin(), bytes.end());
    }
    return pictures;
}

std::unique_ptr<QWidget> buildPlainBoard(const rt::FormDescription& layout)
{
    // The controls must be non-empty, with the window record first as form1Layout builds them. The
    // reverse loop below stops before this record.
    const rt::ControlRecord& form = layout.controls.front();
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(text(form.caption));
    // The Button role with auto-fill paints the window in the button face colour.
    window->setBackgroundRole(QPalette::Button);
    window->setAutoFillBackground(true);
    const QRect client = rt::toPixels(form.rect.value_or(rt::Rect {}));
    window->move(client.topLeft());
    window->resize(client.size());
    // Qt draws a later child above an earlier one, and the layout wants the earlier placed on top.
    for (auto record = layout.controls.rbegin(); record + 1 != layout.controls.rend(); ++record)
        plainControl(*record, window.get());
    return window;
}

}
