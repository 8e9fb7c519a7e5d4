// Visible reads and writes go through the window's probe, so tests can see them and make them fail.
#include "Control.h"

#include "Probe.h"

#include <QWidget>
#include <cassert>

namespace rt {

Control::Control(const ControlRecord& record, Probe& probe)
    : id_(record.id)
    , name_(record.name)
    , kind_(record.kind)
    , probe_(probe)
{
}

uint32_t Control::release()
{
    // Debug builds stop on an unbalanced release. Otherwise the guard returns 0 instead of
    // wrapping the count below zero.
    assert(references_ > 0 && "released a control reference that was never taken");
    return references_ ? --references_ : 0;
}

int32_t Control::getVisible(int16_t* value)
{
    int32_t status = 0;
    // isHidden reflects only an explicit hide. A child never hidden reads True even before its
    // window is shown.
    int16_t flag = widget()->isHidden() ? visibleFalse : visibleTrue;
    // A result injected for this control and member replaces the status and, when it carries one,
    // the value.
    if (auto injected = probe_.take(id_, Member::VisibleRead)) {
        status = injected->status;
        if (injected->value)
            flag = *injected->value;
    }
    // On failure *value stays untouched, so the caller keeps its initial value. flipVisible starts
    // from visibleFalse.
    if (status >= 0)
        *value = flag;
    probe_.record({ ProbeCall::What::VisibleRead, id_, status >= 0 ? flag : int16_t(0), status });
    return status;
}

int32_t Control::putVisible(int16_t value)
{
    int32_t status = 0;
    if (auto injected = probe_.take(id_, Member::VisibleWrite))
        status = injected->status;
    // Any value other than visibleFalse shows the widget. On failure the widget is left as it was,
    // but the call is still recorded.
    if (status >= 0)
        widget()->setVisible(value != visibleFalse);
    probe_.record({ ProbeCall::What::VisibleWrite, id_, value, status });
    return status;
}

}
