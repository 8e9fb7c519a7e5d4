// Writes the executable's resource file from the icon and the version table:
// make_resources <icon.ico> <version table> <output.res>.
#include "FileBytes.h"
#include "VersionTable.h"

#include "description/ByteCursor.h"
#include "resources/IconResources.h"
#include "resources/ResourceFile.h"

#include <cstdio>
#include <stdexcept>
#include <string>

using namespace rt::resources;

namespace {

// The program's resource ids.
constexpr uint16_t iconGroupId = 1;
// Passed to iconResources with the group id, as the first id for the icon images.
constexpr uint16_t firstIconImageId = 30001;
// Version id 1 can match the icon group id because the version entry is filed under typeVersion.
constexpr uint16_t versionId = 1;

}

int main(int argc, char** argv)
{
    // Exit status 2 means wrong usage, and 1 means a failure while working.
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_resources <icon.ico> <version table> <output.res>\n");
        return 2;
    }
    try {
        const std::vector<uint8_t> icon = files::readBytes(argv[1]);
        std::vector<ResourceEntry> entries;
        try {
            entries = iconResources(icon, iconGroupId, firstIconImageId);
        } catch (const rt::FormatError& error) {
            throw std::runtime_error(std::string(argv[1]) + ": " + error.what());
        }

        const std::vector<uint8_t> tableBytes = files::readBytes(argv[2]);
        // The bytes are copied unchanged into a string, which parseVersionTable reads as a
        // string_view.
        const std::string table(tableBytes.begin(), tableBytes.end());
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

        files::writeBytes(argv[3], writeResourceFile(entries));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_resources: %s\n", error.what());
        // Deletes the output so a failed run leaves neither a partial file nor an older one. The
        // result of remove is ignored, so a missing file is fine.
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
