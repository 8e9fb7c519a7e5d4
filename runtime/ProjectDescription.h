// The constant record a program hands to the runtime's start routine: what to start and how.
#pragma once

#include "EventTable.h"
#include "Guid.h"

#include <cstdint>
#include <span>

namespace rt {

// Which method handles each event of one control; -1 binds the event to nothing.
struct EventBinding {
    uint8_t controlId;
    int16_t click;
};

struct WindowEntry {
    Guid id;                       // must equal the identifier in the stored description
    uint32_t descriptionSize;
    const uint8_t* description;
    std::span<const Method> methods;
    std::span<const EventBinding> eventTables;  // one per control, the window's own included
};

struct ProjectDescription {
    const char* name;
    const char* productName;
    const char* helpFile;          // nullptr: none
    Method startupProcedure;       // nullptr: the start-up object is the first window
    uint32_t threads;
    std::span<const WindowEntry> windows;
};

}
