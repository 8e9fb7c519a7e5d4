// An image control: its picture drawn one pixel to one pixel from the box's top-left corner.
#pragma once

#include "Control.h"

#include <QImage>
#include <QWidget>

namespace rt {

class Image final : public QWidget, public Control {
public:
    // `picture` is the decoded stored picture (null when the record stores none).
    Image(const ControlRecord& record, const QImage& picture, Probe& probe, QWidget* parent);
    QWidget* widget() override { return this; }
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}
