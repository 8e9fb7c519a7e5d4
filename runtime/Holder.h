// A handler's one place for a control reference.
#pragma once

namespace rt {

class Control;

struct Holder {
    Control* control = nullptr;
};

// Stores the reference an accessor returned (releasing any it held) and returns it for the call.
Control* ObjSet(Holder& holder, Control* reference);

// Releases the reference in the holder, if any, and leaves it empty.
void FreeObj(Holder& holder);

}
