// The application icon's three images, drawn from their pixel descriptions.
#pragma once

#include "resources/IconDirectory.h"

#include <vector>

// 32 x 32 in two colours, 32 x 32 in sixteen, 16 x 16 in sixteen: the order of the .ico file.
std::vector<rt::resources::IconFileImage> applicationIconImages();
