// Between an .ico file and the resources that carry it: one icon image resource per image plus an icon group.
#pragma once

#include "ResourceFile.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rt::resources {

// The icon images numbered from `firstImageId`, then the icon group `groupId` naming them; all language-neutral.
// Throws FormatError when the .ico file is damaged.
std::vector<ResourceEntry> iconResources(std::span<const uint8_t> iconFile, uint16_t groupId, uint16_t firstImageId);

// The .ico file that `group` and the icon images it names make up again.
// Throws FormatError when the group is damaged or names an image that `entries` lacks.
std::vector<uint8_t> iconFileFromGroup(std::span<const ResourceEntry> entries, const ResourceEntry& group);

}
