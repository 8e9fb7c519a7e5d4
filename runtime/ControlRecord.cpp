// Names of the control kinds, for messages.
#include "ControlRecord.h"

namespace rt {

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Form: return "Form";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::Label: return "Label";
    case ControlKind::Image: return "Image";
    }
    return "?";
}

}
