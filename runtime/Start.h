// The runtime's start routine and the loading of a window from its entry in the project description.
#pragma once

#include "Form.h"
#include "ProjectDescription.h"

#include <memory>
#include <string>

namespace rt {

// Style, fonts and names that every window of the runtime relies on. Needs a QApplication.
void prepareApplication(const ProjectDescription& project);

// Reads the window's stored description and builds it; on failure gives nullptr and the reason.
std::unique_ptr<Form> loadWindow(const WindowEntry& entry, std::string& error);

// Starts the program: loads its start-up window, shows it and runs the message loop until the last
// window closes, then ends the process. Never returns. Command-line arguments are not read.
[[noreturn]] void start(const ProjectDescription& project);

}
