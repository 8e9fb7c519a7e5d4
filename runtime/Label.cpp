// Labels paint their box opaquely in their back colour and their caption from the top edge down.
// Colours are resolved on every paint, so a change of the palette redraws them in the new scheme.
#include "Label.h"

#include "Cp1251.h"
#include "Fonts.h"
#include "Geometry.h"
#include "LineBreaker.h"
#include "SystemColors.h"

#include <QFontMetrics>
#include <QPainter>

namespace rt {

Label::Label(const ControlRecord& record, Probe& probe, QWidget* parent)
    : QWidget(parent)
    , Control(record, probe)
    , caption_(QString::fromStdString(cp1251::toUtf8(record.caption.value_or(""))))
    , backColor_(record.backColor.value_or(colorButtonFace))
    , foreColor_(record.foreColor.value_or(colorButtonText))
    , alignment_(record.alignment.value_or(0))
{
    setObjectName(QString::fromStdString(record.name));
    setFont(toQFont(record.font.value_or(defaultFont())));
    setGeometry(toPixels(record.rect.value_or(Rect {})));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (record.visible && *record.visible == 0)
        setVisible(false);
}

std::vector<QString> Label::lines() const
{
    const QFontMetrics metrics(font());
    return breakLines(caption_, width(), [&](const QString& s) { return metrics.horizontalAdvance(s); });
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), resolveColor(backColor_, palette()));
    painter.setPen(resolveColor(foreColor_, palette()));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    int top = 0;
    for (const QString& line : lines()) {
        if (top >= height())
            break;
        int left = 0;
        if (alignment_ == 1)
            left = width() - metrics.horizontalAdvance(line);
        else if (alignment_ == 2)
            left = (width() - metrics.horizontalAdvance(line)) / 2;
        painter.drawText(left, top + metrics.ascent(), line);
        top += metrics.height();
    }
}

}
