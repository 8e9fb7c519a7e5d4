// What every control of a window has: identity, counted references and a Visible flag with status.
#pragma once

#include "ControlRecord.h"

#include <cstdint>
#include <string>

class QWidget;

namespace rt {

class Probe;

constexpr int16_t visibleTrue = -1;
constexpr int16_t visibleFalse = 0;

class Control {
public:
    Control(const ControlRecord& record, Probe& probe);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    uint8_t id() const { return id_; }
    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    virtual QWidget* widget() = 0;

    // The window owns its controls for the whole run; counted references only track who holds one.
    uint32_t addRef() { return ++references_; }
    uint32_t release();
    uint32_t references() const { return references_; }

    // True is -1, False 0. Each returns a status: negative is a failure, zero or positive a success.
    int32_t getVisible(int16_t* value);
    int32_t putVisible(int16_t value);

private:
    uint8_t id_;
    std::string name_;
    ControlKind kind_;
    uint32_t references_ = 0;
    Probe& probe_;
};

}
