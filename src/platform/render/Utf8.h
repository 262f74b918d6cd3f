#pragma once

#include <cstddef>
#include <string_view>

namespace dusk {

// The code point starting at byte `i`, advancing `i` past it. Malformed
// bytes read as U+FFFD one byte at a time, so a bad string still draws.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

} // namespace dusk
