// Writes the executable's resource file from the icon and the version table:
// make_resources <icon.ico> <version table> <output.res>.
#include "VersionTable.h"

#include "description/ByteCursor.h"
#include "resources/IconResources.h"
#include "resources/ResourceFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

using namespace rt::resources;

namespace {

// The program's resource ids.
constexpr uint16_t iconGroupId = 1;
constexpr uint16_t firstIconImageId = 30001;
constexpr uint16_t versionId = 1;

std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(std::string("cannot open ") + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_resources <icon.ico> <version table> <output.res>\n");
        return 2;
    }
    try {
        std::string icon = readFile(argv[1]);
        std::vector<ResourceEntry> entries;
        try {
            entries = iconResources(
                {reinterpret_cast<const uint8_t*>(icon.data()), icon.size()}, iconGroupId, firstIconImageId);
        } catch (const rt::FormatError& error) {
            throw std::runtime_error(std::string(argv[1]) + ": " + error.what());
        }

        std::string table = readFile(argv[2]);
        VersionValues version;
        try {
            version = parseVersionTable(table);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(std::string(argv[2]) + ": " + error.what());
        }
        // The record is filed under the language of its one translation.
        constexpr uint16_t versionFlags = flagMoveable | flagPure;
        entries.push_back(
            {typeVersion, versionId, version.translation.language, versionFlags, 0, 0, 0, writeVersionRecord(version)});

        std::vector<uint8_t> bytes = writeResourceFile(entries);
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.close();
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_resources: %s\n", error.what());
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
