// A window built from its stored description: it owns its controls and delivers their events.
#pragma once

#include "Control.h"
#include "EventTable.h"
#include "Probe.h"
#include "ProjectDescription.h"
#include "description/FormDescription.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Form final : public QWidget, public Control {
public:
    // Builds the window and all of its controls; on bad data gives nullptr and says why in `error`.
    static std::unique_ptr<Form> build(const FormDescription& description, std::span<const Method> methods,
        std::span<const EventBinding> eventTables, std::string& error);
    ~Form() override;

    QWidget* widget() override { return this; }

    // The control accessor: a counted reference to the control with this id, owned by the caller.
    // A missing control raises a run-time error.
    Control* control(int id);

    // Delivers an event of a control to its event table's entry, if one is bound. No error leaves it.
    void fire(uint8_t controlId, Event event);

    // Controls in stored order, for the runtime and for tests.
    const std::vector<Control*>& controls() const { return ordered_; }
    Control* find(const QString& name) const;

    Probe& probe() { return probe_; }
    // References held on the window and its controls beyond the window's own.
    uint32_t liveReferences() const;

private:
    Form(const ControlRecord& record);
    std::optional<std::string> addControl(const ControlRecord& record);
    std::optional<std::string> bindEvents(std::span<const Method> methods, std::span<const EventBinding> tables);
    void applyTabOrder();

    Probe probe_;
    std::array<Control*, 256> byId_ {};
    std::vector<Control*> ordered_;
    std::vector<std::pair<uint16_t, QWidget*>> tabOrder_;
    std::array<std::unique_ptr<EventTable>, 256> events_;
};

}
