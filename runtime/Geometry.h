// Twips to pixels: the layout is designed at 96 dots per inch, 15 twips to a pixel.
#pragma once

#include "ControlRecord.h"

#include <QRect>

namespace rt {

constexpr int twipsPerPixel = 15;

inline int toPixels(int32_t twips)
{
    return (twips >= 0 ? twips + twipsPerPixel / 2 : twips - twipsPerPixel / 2) / twipsPerPixel;
}

inline QRect toPixels(const Rect& r)
{
    return QRect(toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height));
}

}
