// Filling and emptying a handler's holder.
#include "Holder.h"

#include "Control.h"

namespace rt {

// Takes over the caller's counted reference without adding one, after releasing whatever the
// holder held before.
Control* ObjSet(Holder& holder, Control* reference)
{
    FreeObj(holder);
    holder.control = reference;
    return reference;
}

void FreeObj(Holder& holder)
{
    if (holder.control)
        holder.control->release();
    holder.control = nullptr;
}

}
