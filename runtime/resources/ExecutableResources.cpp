// Finds the carried resources through symbols that only the executable's resource object defines.
#include "ExecutableResources.h"

#if !defined(_WIN32)
// Weak, so that a program linked without the resource object still links and sees null addresses.
extern "C" {
extern const uint8_t zorelin_rsrc_begin __attribute__((weak));
extern const uint8_t zorelin_rsrc_end __attribute__((weak));
}
#endif

namespace rt::resources {

std::span<const uint8_t> executableResources()
{
#if defined(_WIN32)
    // Windows keeps them in the image's own resource directory, which the shell reads directly.
    return {};
#else
    if (&zorelin_rsrc_begin == nullptr || &zorelin_rsrc_end == nullptr)
        return {};
    return {&zorelin_rsrc_begin, &zorelin_rsrc_end};
#endif
}

}
