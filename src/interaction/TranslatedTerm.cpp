/*
 * Looks a term up only when the term or the language differs from the last call, and falls back to
 * the term itself when there is no localization.
 */
#include "interaction/TranslatedTerm.h"

#include "platform/base/Localization.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

const std::string& TranslatedTerm::of(const dusk::Runtime& runtime, const std::string& term) const {
    const dusk::Localization* texts = runtime.localization();
    static const std::string kNoLanguage;
    const std::string& language = texts != nullptr ? texts->language() : kNoLanguage;
    if (!filled_ || term_ != term || language_ != language) {
        term_ = term;
        language_ = language;
        text_ = texts != nullptr ? texts->translate(term) : term;
        filled_ = true;
    }
    // The reference points into this object, so a later call with another term changes the text
    // behind it.
    return text_;
}

} // namespace veldrift
