// The program's project description, and the stored description of Form1 that the build embeds.
#pragma once

#include "ProjectDescription.h"

#include <cstddef>

extern const unsigned char form1Description[];
extern const std::size_t form1DescriptionSize;

namespace app {

extern const rt::ProjectDescription project;

}
