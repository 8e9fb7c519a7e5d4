// Splits an .ico file into icon resources and joins them back.
#include "IconResources.h"

#include "IconDirectory.h"
#include "description/ByteCursor.h"

#include <stdexcept>
#include <string>

namespace rt::resources {

namespace {

// The flags that resource compilers give icons; the group is also marked pure.
constexpr uint16_t imageFlags = flagMoveable | flagDiscardable;
constexpr uint16_t groupFlags = flagMoveable | flagPure | flagDiscardable;

}

std::vector<ResourceEntry> iconResources(std::span<const uint8_t> iconFile, uint16_t groupId, uint16_t firstImageId)
{
    std::vector<IconFileImage> images = readIconFile(iconFile);
    // Counting in size_t keeps the sum from wrapping; every id must fit 16 bits, so firstImageId
    // 65534 allows two images (65534 and 65535), while a third makes the sum 65537 and throws.
    if (size_t(firstImageId) + images.size() > 0x10000)
        throw std::invalid_argument("icon image ids from " + std::to_string(firstImageId) + " run past 65535");

    std::vector<ResourceEntry> entries;
    std::vector<IconGroupEntry> group;
    for (size_t i = 0; i < images.size(); ++i) {
        uint16_t id = uint16_t(firstImageId + i);
        // The three zeros fill dataVersion, version and characteristics, following ResourceEntry's
        // field order.
        entries.push_back({typeIcon, id, languageNeutral, imageFlags, 0, 0, 0, images[i].bytes});
        // The group records each image's directory entry beside the id just given to it, so the
        // group can name that image resource.
        group.push_back({images[i].entry, id});
    }
    // The group comes after all its images in the returned list.
    entries.push_back({typeGroupIcon, groupId, languageNeutral, groupFlags, 0, 0, 0, writeIconGroup(group)});
    return entries;
}

std::vector<uint8_t> iconFileFromGroup(std::span<const ResourceEntry> entries, const ResourceEntry& group)
{
    std::string context = "icon group " + std::to_string(group.id);
    std::vector<IconFileImage> images;
    try {
        std::vector<IconGroupEntry> directory = readIconGroup(group.data);
        for (size_t i = 0; i < directory.size(); ++i) {
            const ResourceEntry* image = findResource(entries, typeIcon, directory[i].id);
            if (!image) {
                ByteCursor::failAt(iconGroupIdOffset(i),
                    "image " + std::to_string(i + 1) + " names icon " + std::to_string(directory[i].id)
                        + ", which the resources do not hold");
            }
            images.push_back({directory[i].entry, image->data});
        }
    } catch (const FormatError& error) {
        throw error.within(context);
    }
    return writeIconFile(images);
}

}
