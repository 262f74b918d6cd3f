/*
 * Cuts a leading bracketed tag from an exception's text; text without one comes back whole.
 */
#include "platform/base/JsonErrorText.h"

namespace dusk {

std::string jsonErrorText(const std::exception& e) {
    std::string text = e.what();
    const size_t tagEnd = text.find("] ");
    if (!text.empty() && text.front() == '[' && tagEnd != std::string::npos) text.erase(0, tagEnd + 2);
    return text;
}

} // namespace dusk
