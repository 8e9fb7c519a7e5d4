// The process entry: hands the project description to the runtime, which never returns.
#include "Project.h"
#include "Start.h"

int main()
{
    rt::start(app::project);
}
