// The version values of the program, kept as a plain "name = value" table in assets/.
#pragma once

#include "resources/VersionRecord.h"

#include <string_view>

// Throws std::runtime_error naming the line and what was wrong.
rt::resources::VersionValues parseVersionTable(std::string_view text);
