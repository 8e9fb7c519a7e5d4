// A push button whose click is delivered to its event table.
#pragma once

#include "Control.h"

#include <QPushButton>

namespace rt {

class CommandButton final : public QPushButton, public Control {
public:
    CommandButton(const ControlRecord& record, Probe& probe, QWidget* parent);
    QWidget* widget() override { return this; }
};

}
