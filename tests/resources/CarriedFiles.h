// The resource bytes the tests look at: taken back from the built executable, and the files they came from.
#pragma once

#include "resources/ResourceFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include "FileBytes.h"
#include <string>
#include <vector>

namespace resourcetest {


// The .res bytes dumped from the executable's .rsrc section.
inline const std::vector<uint8_t>& carriedBytes()
{
    static const std::vector<uint8_t> bytes = files::readBytes(CARRIED_RES);
    return bytes;
}

inline const std::vector<rt::resources::ResourceEntry>& carriedEntries()
{
    static const std::vector<rt::resources::ResourceEntry> entries = rt::resources::readResourceFile(carriedBytes());
    return entries;
}

inline const std::vector<uint8_t>& carriedData(uint16_t type, uint16_t id)
{
    static const std::vector<uint8_t> none;
    const rt::resources::ResourceEntry* entry = rt::resources::findResource(carriedEntries(), type, id);
    if (!entry) {
        ADD_FAILURE() << "no resource of type " << type << " and id " << id;
        return none;
    }
    return entry->data;
}

// The three icon images in the order of the icon group.
inline constexpr uint16_t iconImageIds[] = {30001, 30002, 30003};

}
