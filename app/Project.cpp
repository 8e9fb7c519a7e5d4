// What the runtime starts: no start-up procedure, one thread, one window Form1 built from its bytes.
#include "Project.h"

#include "Form1.h"

#include <array>

namespace app {
namespace {

const std::array<rt::WindowEntry, 1> windows { {
    {
        .id = board::form1WindowId,
        .descriptionSize = static_cast<uint32_t>(form1DescriptionSize),
        .description = form1Description,
        .methods = board::form1Methods,
        .eventTables = board::form1EventTables,
    },
} };

}

// The names are those of the version record the executable carries.
const rt::ProjectDescription project {
    .name = "Зорелин",
    .productName = "Тальвина",
    .helpFile = nullptr,
    .startupProcedure = nullptr,
    .threads = 1,
    .windows = windows,
};

}
