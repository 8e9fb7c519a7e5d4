// The 32-bit alignment that the resource file and the version record both keep.
#pragma once

#include <cstddef>

namespace rt::resources {

// Bytes of padding that bring `offset` to the next multiple of 4.
constexpr size_t paddingTo4(size_t offset)
{
    return (4 - offset % 4) % 4;
}

}
