// describe-form: writes Form1's stored description, as bytes and as a C++ array the program is built with.
#include "FileBytes.h"
#include "Layout.h"

#include "description/FormDescription.h"

#include <cstdio>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds C++ source that defines form1Description with one "0x%02x," entry per byte, sixteen to a
// line, and form1DescriptionSize from sizeof, so the count always matches the bytes written; for
// example, byte 10 becomes "0x0a,".
std::string cppSource(const std::vector<uint8_t>& bytes)
{
    std::ostringstream out;
    out << "// Form1's stored description, written by describe-form from the layout table and the formula pictures.\n"
           "#include <cstddef>\n\n"
           "extern const unsigned char form1Description[] = {";
    // "0x%02x," takes five characters plus the terminating null, so eight leave room.
    char hex[8];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(hex, sizeof hex, "0x%02x,", bytes[i]);
        // A new indented line starts at bytes 0, 16, 32 and so on; other bytes follow the previous
        // one after a space.
        out << (i % 16 == 0 ? "\n    " : " ") << hex;
    }
    out << "\n};\n"
           "extern const std::size_t form1DescriptionSize = sizeof(form1Description);\n";
    return out.str();
}

}

int main(int argc, char** argv)
{
    // Seven arguments are the program name plus six paths: the two outputs first, then the
    // pictures read from argv[3] onward.
    if (argc != 7) {
        std::fputs("usage: describe-form OUT.frm OUT.cpp IMAGE1.jpg IMAGE2.jpg IMAGE3.jpg IMAGE4.jpg\n", stderr);
        return 2;
    }
    try {
        board::Pictures pictures;
        for (size_t i = 0; i < pictures.size(); ++i)
            pictures[i] = files::readBytes(argv[3 + i]);

        std::vector<uint8_t> bytes = rt::writeDescription(board::form1Layout(pictures));
        // Whatever the program is built with must also be what the runtime can read back.
        if (auto check = rt::readDescription(bytes); !check)
            throw std::logic_error("the written description does not read back: " + check.error);

        // The .frm file is written before the .cpp file, so a failure writing the source can leave
        // a new .frm beside the old .cpp.
        files::writeBytes(argv[1], bytes);
        const std::string source = cppSource(bytes);
        files::writeBytes(argv[2], std::span(reinterpret_cast<const uint8_t*>(source.data()), source.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "describe-form: %s\n", e.what());
        // Exit code 2 means wrong usage, 1 means any thrown failure, and 0 means both files were
        // written.
        return 1;
    }
    return 0;
}
