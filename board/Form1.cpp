// The show/hide handlers: one procedure that every number button runs with its own question row.
#include "Form1.h"

#include "Control.h"
#include "Form.h"
#include "Holder.h"
#include "QuestionSlots.h"
#include "RunTimeError.h"

#include <utility>

namespace board {
namespace {

// Reads a control's Visible through one reach and writes the opposite back through a fresh one.
// The new value comes from this control's own flag: 0 becomes True, anything else False.
void flipVisible(rt::Form& window, rt::Holder& holder, uint8_t controlId, rt::Interface iface)
{
    int16_t visible = rt::visibleFalse;
    rt::Control* control = rt::ObjSet(holder, window.control(controlId));
    int32_t status = control->getVisible(&visible);
    if (status < 0)
        rt::HresultCheckObj(status, control, iface, rt::Member::VisibleRead);
    const int16_t next = visible == rt::visibleFalse ? rt::visibleTrue : rt::visibleFalse;
    rt::FreeObj(holder);

    control = rt::ObjSet(holder, window.control(controlId));
    status = control->putVisible(next);
    if (status < 0)
        rt::HresultCheckObj(status, control, iface, rt::Member::VisibleWrite);
    rt::FreeObj(holder);
}

// Shows or hides one question: its label, then its formula picture where it has one.
int32_t showOrHide(rt::Form& window, const QuestionSlot& slot)
{
    rt::Holder holder;
    const rt::FrameRecord frame {
        .cleanup = [&holder] { rt::FreeObj(holder); },
        .exit = [&window] { window.release(); },
    };
    return rt::ExceptHandler(frame, [&] {
        window.addRef();
        flipVisible(window, holder, slot.labelId, rt::Interface::Label);
        if (slot.pictureId)
            flipVisible(window, holder, slot.pictureId, rt::Interface::Image);
        return 0;
    });
}

template <size_t Row>
int32_t commandClick(rt::Form& window)
{
    return showOrHide(window, questionSlots[Row]);
}

template <size_t... Rows>
constexpr std::array<rt::Method, sizeof...(Rows)> clickHandlers(std::index_sequence<Rows...>)
{
    return { &commandClick<Rows>... };
}

// Each button's Click runs the handler of its own row; every other event is bound to nothing.
std::array<rt::EventBinding, 50> eventTables()
{
    std::array<rt::EventBinding, 50> tables {};
    for (int id = 0; id < 50; ++id)
        tables[id] = { static_cast<uint8_t>(id), -1 };
    for (const QuestionSlot& slot : questionSlots)
        tables[slot.buttonId].click = static_cast<int16_t>(slot.number - 1);
    return tables;
}

}

const rt::Guid form1WindowId { 0x5A0C7E21, 0x3B94, 0x4F6D, { 0x9A, 0x51, 0x2E, 0x70, 0xC4, 0x18, 0x6B, 0xD3 } };

const std::array<rt::Method, 22> form1Methods = clickHandlers(std::make_index_sequence<22>());

const std::array<rt::EventBinding, 50> form1EventTables = eventTables();

}
