// Event tables answer for the base interface and for the events of their own control kind.
#include "EventTable.h"

namespace rt {

const Guid unknownInterface { 0x00000000, 0x0000, 0x0000, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } };

// The events interfaces of our runtime's control kinds; the last byte tells the kind apart.
Guid eventsInterfaceOf(uint8_t kindByte)
{
    return { 0x7D1E6A40, 0x51C2, 0x4B8E, { 0xA3, 0x0F, 0x6C, 0x92, 0x4E, 0x15, 0xB7, kindByte } };
}

EventTable::EventTable(uint8_t controlId, const Guid& events, Method click)
    : controlId_(controlId)
    , events_(events)
    , click_(click)
{
}

int32_t EventTable::EventSinkQueryInterface(const Guid& iid, EventTable** table)
{
    if (iid == unknownInterface || iid == events_) {
        EventSinkAddRef();
        *table = this;
        return 0;
    }
    *table = nullptr;
    return statusNoInterface;
}

}
