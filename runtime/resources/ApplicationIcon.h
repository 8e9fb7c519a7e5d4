// The application icon, taken from the resources that the executable carries.
#pragma once

#include <QIcon>

#include <cstdint>
#include <span>

namespace rt::resources {

// Every image of the first icon group in `resourceFile` (the bytes of a .res file), decoded by Qt.
// A null icon when the file holds no icon group or cannot be read; needs a QGuiApplication.
QIcon applicationIcon(std::span<const uint8_t> resourceFile);

}
