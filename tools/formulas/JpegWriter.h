// Writes a picture as a baseline JFIF file coded the way every formula picture is coded.
#pragma once

#include <QImage>

#include <string>

namespace formulas {

// Throws std::runtime_error naming the file and libjpeg's message; a partly written file is removed.
void writeJpeg(const QImage& image, const std::string& path);

}  // namespace formulas
