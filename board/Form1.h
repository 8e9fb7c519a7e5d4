// The window Form1: its identifier, its 22 Click handlers and the event tables that bind them.
#pragma once

#include "EventTable.h"
#include "Guid.h"
#include "ProjectDescription.h"

#include <array>

namespace board {

// Form1's identifier; the stored description begins with it too.
extern const rt::Guid form1WindowId;

// Command1_Click to Command22_Click, in number order.
extern const std::array<rt::Method, 22> form1Methods;

// One event table for the window and one for each of its 49 controls; only the buttons' Click is bound.
extern const std::array<rt::EventBinding, 50> form1EventTables;

}
