// Draws a formula picture: every element set in Liberation Serif and fitted onto its ink box.
#pragma once

#include "FormulaLayout.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>

#include <map>

namespace formulas {

class FormulaPainter {
public:
    // Resolves the faces up front; throws std::runtime_error when Liberation Serif is not installed.
    FormulaPainter();

    // Black on white, anti-aliased; throws std::runtime_error when an element cannot be fitted.
    QImage paint(const Picture& picture) const;

private:
    QPainterPath outline(const Element& element) const;

    std::map<Role, QFont> fonts_;
};

}  // namespace formulas
