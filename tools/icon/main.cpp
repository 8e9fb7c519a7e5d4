// Draws the application icon and writes it as an .ico file: make_icon <output.ico>.
#include "IconPictures.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <output.ico>\n");
        return 2;
    }
    try {
        // The whole icon is built in memory first, so a drawing error throws before the output
        // file is opened or truncated.
        std::vector<uint8_t> bytes = rt::resources::writeIconFile(applicationIconImages());
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Closing before the check means that a failure while flushing the last buffered bytes
        // also sets the stream's failure state.
        out.close();
        if (!out) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
