// libFuzzer target: the description reader on arbitrary bytes, and the writer on whatever the reader accepts.
#include "description/FormDescription.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    auto read = rt::readDescription(bytes);
    if (!read) {
        if (read.error.empty()) {
            std::fputs("rejected without an error message\n", stderr);
            std::abort();
        }
        return 0;
    }
    // The format has one encoding for each layout, so an accepted description must be written back unchanged.
    auto again = rt::writeDescription(*read.description);
    if (!std::ranges::equal(again, bytes)) {
        std::fputs("accepted description does not write back to the same bytes\n", stderr);
        std::abort();
    }
    return 0;
}
