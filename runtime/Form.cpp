// Building a window from its records, stacking and tab order, and delivering events to handlers.
#include "Form.h"

#include "CommandButton.h"
#include "Cp1251.h"
#include "Geometry.h"
#include "Image.h"
#include "Label.h"
#include "SystemColors.h"

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <exception>

namespace rt {

// Control keeps a reference to this window's probe, which every child control is also given.
Form::Form(const ControlRecord& record)
    : QWidget(nullptr)
    , Control(record, probe_)
{
    setObjectName(QString::fromStdString(record.name));
    // A window without a stored caption gets an empty title.
    setWindowTitle(QString::fromStdString(cp1251::toUtf8(record.caption.value_or(""))));
    // A window's face is the same system colour as a button's.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Without a stored rectangle the window keeps Qt's default position and size.
    if (record.rect) {
        const QRect client = toPixels(*record.rect);
        move(client.topLeft());
        resize(client.size());
    }
}

Form::~Form()
{
    // Controls are Qt children and go with the window; clear our raw view of them first.
    byId_.fill(nullptr);
    ordered_.clear();
}

// Steps run in a fixed order: the window record, then the controls in stored order, then event
// binding (which looks up byId_), then stacking and tab order. On any failure the unique_ptr
// destroys the half-built window along with its Qt children.
std::unique_ptr<Form> Form::build(const FormDescription& description, std::span<const Method> methods,
    std::span<const EventBinding> eventTables, std::string& error)
{
    if (description.controls.empty() || description.controls.front().kind != ControlKind::Form) {
        error = "the description does not begin with a window";
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Form> form(new Form(description.controls.front()));
    // Id 0 is the window's own slot, so an event table may name the window. addControl refuses id
    // 0 for every other control.
    form->byId_[0] = form.get();
    for (size_t i = 1; i < description.controls.size(); ++i) {
        if (auto problem = form->addControl(description.controls[i])) {
            error = *problem;
            return nullptr;
        }
    }
    if (auto problem = form->bindEvents(methods, eventTables)) {
        error = *problem;
        return nullptr;
    }
    // A control placed earlier is drawn above one placed later.
    for (auto it = form->ordered_.rbegin(); it != form->ordered_.rend(); ++it)
        (*it)->widget()->raise();
    form->applyTabOrder();
    return form;
}

std::optional<std::string> Form::addControl(const ControlRecord& record)
{
    if (record.kind == ControlKind::Form)
        return "control " + record.name + " is a window inside a window";
    // The id is a uint8_t, so it always indexes inside the 256-slot array. A second control with
    // the same id is refused.
    if (record.id == 0 || byId_[record.id])
        return "control " + record.name + " has control id " + std::to_string(record.id) + ", which is taken";
    Control* control = nullptr;
    switch (record.kind) {
    case ControlKind::CommandButton:
        control = new CommandButton(record, probe_, this);
        break;
    case ControlKind::Label:
        control = new Label(record, probe_, this);
        break;
    case ControlKind::Image: {
        QImage picture;
        // A record with no picture gives a null image and is accepted; stored bytes that Qt cannot
        // decode fail the build.
        if (record.picture && !picture.loadFromData(record.picture->data(), static_cast<int>(record.picture->size())))
            return "the picture of " + record.name + " cannot be decoded";
        control = new Image(record, picture, probe_, this);
        break;
    }
    // Already refused above; listed so that the switch names every kind.
    case ControlKind::Form:
        break;
    }
    byId_[record.id] = control;
    ordered_.push_back(control);
    // Controls without a tab index stay out of the explicit tab chain.
    if (record.tabIndex)
        tabOrder_.emplace_back(*record.tabIndex, control->widget());
    return std::nullopt;
}

std::optional<std::string> Form::bindEvents(std::span<const Method> methods, std::span<const EventBinding> tables)
{
    for (const EventBinding& binding : tables) {
        Control* control = byId_[binding.controlId];
        const std::string where = "event table of control id " + std::to_string(binding.controlId);
        if (!control)
            return where + ": no such control";
        if (events_[binding.controlId])
            return where + ": bound twice";
        Method click = nullptr;
        // A negative method index binds no Click. A table is still created, so the control counts
        // as bound.
        if (binding.click >= 0) {
            if (static_cast<size_t>(binding.click) >= methods.size())
                return where + ": method " + std::to_string(binding.click) + " does not exist";
            if (control->kind() != ControlKind::CommandButton)
                return where + ": a " + kindName(control->kind()) + " has no Click to bind";
            click = methods[binding.click];
        }
        // The kind's enum value (0 to 3) becomes the last byte of its events interface.
        const Guid events = eventsInterfaceOf(static_cast<uint8_t>(control->kind()));
        auto table = std::make_unique<EventTable>(binding.controlId, events, click);
        EventTable* sink = nullptr;
        if (table->EventSinkQueryInterface(events, &sink) < 0)
            return where + ": does not serve its control's events";
        // The query added one reference. Releasing it brings the count back to zero, so
        // liveReferences counts only references held while events run.
        sink->EventSinkRelease();
        events_[binding.controlId] = std::move(table);
        if (click) {
            // A Click is only set after the kind was checked to be CommandButton, so this cast
            // matches the object.
            auto* button = static_cast<CommandButton*>(control);
            const uint8_t id = binding.controlId;
            // The id is captured by value. Because the window is the connection's context, the
            // connection ends when the window is destroyed.
            QObject::connect(button, &QPushButton::clicked, this, [this, id] { fire(id, Event::Click); });
        }
    }
    return std::nullopt;
}

void Form::applyTabOrder()
{
    // The sort is stable, so equal tab indexes keep their stored order. For example, buttons with
    // indexes 2, 0 and 1 are chained second, third, first, and the second one gets the focus.
    std::stable_sort(tabOrder_.begin(), tabOrder_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QWidget* previous = nullptr;
    for (const auto& [index, widget] : tabOrder_) {
        // Labels and images set Qt::NoFocus and are left out of the chain.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus(Qt::OtherFocusReason);  // the first in the tab order starts with the focus
        previous = widget;
    }
}

Control* Form::control(int id)
{
    // The reach is recorded before the id is checked, so a failed lookup also shows in the probe.
    probe_.record({ ProbeCall::What::Reach, static_cast<uint8_t>(id) });
    // Id 0 (the window itself) and ids past the table both count as missing.
    Control* found = id > 0 && id < static_cast<int>(byId_.size()) ? byId_[id] : nullptr;
    // raiseRunTimeError throws, so only a found control gets its reference added.
    if (!found)
        raiseRunTimeError(statusInvalidArgument, name() + " has no control with id " + std::to_string(id));
    // The caller now holds this reference and must release it, for example through ObjSet and
    // FreeObj.
    found->addRef();
    return found;
}

void Form::fire(uint8_t controlId, Event event)
{
    EventTable* table = events_[controlId].get();
    if (!table)
        return;
    Method method = table->entry(event);
    if (!method)
        return;
    // The table's count includes the handler while it runs. The catches below make sure the
    // release always follows.
    table->EventSinkAddRef();
    // Handlers report their own run-time errors; anything else must still not cross the event loop.
    try {
        // The status the handler returns is not used.
        method(*this);
    } catch (const std::exception& e) {
        reportRunTimeError({ statusFail, nullptr, {}, {}, {}, e.what() });
    } catch (...) {
        reportRunTimeError({ statusFail, nullptr, {}, {}, {}, "unexpected failure in an event handler" });
    }
    table->EventSinkRelease();
}

// This is a linear search and the first name that matches wins. The window itself is not in
// ordered_, so its own name never matches.
Control* Form::find(const QString& name) const
{
    for (Control* c : ordered_)
        if (QString::fromStdString(c->name()) == name)
            return c;
    return nullptr;
}

uint32_t Form::liveReferences() const
{
    uint32_t total = references();
    for (Control* c : ordered_)
        total += c->references();
    for (const auto& table : events_)
        if (table)
            total += table->references();
    return total;
}

}
