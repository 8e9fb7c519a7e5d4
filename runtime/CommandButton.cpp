// Command buttons: caption, box and font from the record; everything else is a plain push button.
#include "CommandButton.h"

#include "Cp1251.h"
#include "Fonts.h"
#include "Geometry.h"

namespace rt {

CommandButton::CommandButton(const ControlRecord& record, Probe& probe, QWidget* parent)
    : QPushButton(parent)
    , Control(record, probe)
{
    setObjectName(QString::fromStdString(record.name));
    setText(QString::fromStdString(cp1251::toUtf8(record.caption.value_or(""))));
    setFont(toQFont(record.font.value_or(defaultFont())));
    setGeometry(toPixels(record.rect.value_or(Rect {})));
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    if (record.visible && *record.visible == 0)
        setVisible(false);
}

}
