#pragma once

#include <string>

// The typed entry lower-cased (ASCII letters), as the code lock and the
// computer compare it.
std::string lowerCase(std::string text);
