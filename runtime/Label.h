// A label: its caption broken into lines within its box, in its own font and colours.
#pragma once

#include "Control.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace rt {

class Label final : public QWidget, public Control {
public:
    Label(const ControlRecord& record, Probe& probe, QWidget* parent);
    QWidget* widget() override { return this; }

    const QString& caption() const { return caption_; }
    // The caption's lines as they are drawn in the box.
    std::vector<QString> lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    uint32_t backColor_;
    uint32_t foreColor_;
    uint8_t alignment_;
};

}
