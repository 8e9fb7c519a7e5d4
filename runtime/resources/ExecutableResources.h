// The resource file that the running executable carries in its .rsrc section.
#pragma once

#include <cstdint>
#include <span>

namespace rt::resources {

// The bytes of a .res file; empty when the executable was linked without its resources (tests, tools).
std::span<const uint8_t> executableResources();

}
