// A control's event table: the interface query and reference counting at its head, then its entries.
#pragma once

#include "Guid.h"

#include <cstdint>

namespace rt {

class Form;

// A method of a window: an event handler. It gets the window the event happened on and returns a status.
using Method = int32_t (*)(Form& window);

enum class Event { Click };

class EventTable {
public:
    EventTable(uint8_t controlId, const Guid& events, Method click);

    // Only the runtime calls these three.
    int32_t EventSinkQueryInterface(const Guid& iid, EventTable** table);
    uint32_t EventSinkAddRef() { return ++references_; }
    uint32_t EventSinkRelease() { return references_ ? --references_ : 0; }

    uint8_t controlId() const { return controlId_; }
    Method entry(Event event) const { return event == Event::Click ? click_ : nullptr; }
    uint32_t references() const { return references_; }

private:
    uint8_t controlId_;
    Guid events_;
    Method click_;
    uint32_t references_ = 0;
};

// The identifier of the events interface of each control kind, and of the base interface.
extern const Guid unknownInterface;
Guid eventsInterfaceOf(uint8_t kindByte);

constexpr int32_t statusNoInterface = static_cast<int32_t>(0x80004002);

}
