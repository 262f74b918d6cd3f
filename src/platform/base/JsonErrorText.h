#pragma once

#include <exception>
#include <string>

namespace dusk {

// nlohmann's exception text without its "[json.exception.parse_error.101] "
// tag: "parse error at line 3, column 14: syntax error ...".
std::string jsonErrorText(const std::exception& e);

} // namespace dusk
