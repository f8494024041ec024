#pragma once

#include <string>

// The full path of an executable program of that name in a folder of PATH
// (/usr/bin:/bin when PATH is unset), the first in PATH's order; empty when
// none is found.
std::string FindInPath(const char* program);
