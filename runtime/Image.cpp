// Image controls paint only their picture and leave the rest of their box transparent.
#include "Image.h"

#include "Geometry.h"

#include <QPainter>

namespace rt {

Image::Image(const ControlRecord& record, const QImage& picture, Probe& probe, QWidget* parent)
    : QWidget(parent)
    , Control(record, probe)
    , picture_(picture)
{
    setObjectName(QString::fromStdString(record.name));
    setGeometry(toPixels(record.rect.value_or(Rect {})));
    setFocusPolicy(Qt::NoFocus);
    if (record.visible && *record.visible == 0)
        setVisible(false);
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // Drawn at its own size, never stretched to the box; the density a file records plays no part.
    painter.drawImage(QPoint(0, 0), picture_);
}

}
