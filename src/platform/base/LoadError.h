#pragma once

#include <stdexcept>
#include <string>

namespace dusk {

// A content file that cannot be used as it stands. The message names the
// file, the place in it and what is wrong; loaders catch it at their edge.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace dusk
