#pragma once

#include <string>

namespace dusk {
class Runtime;
}

namespace veldrift {

// The text of a term in the current language, kept until the term or the
// language changes, so prompts read every frame cost no allocation.
class TranslatedTerm {
public:
    const std::string& of(const dusk::Runtime& runtime, const std::string& term) const;

private:
    mutable std::string term_;
    mutable std::string language_;
    mutable std::string text_;
    mutable bool filled_ = false;
};

} // namespace veldrift
