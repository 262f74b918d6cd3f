/*
 * Looks the name up once, at construction; a null library or unknown name leaves the template
 * invalid.
 */
#include "platform/scene/ObjectTemplate.h"

namespace dusk {

ObjectTemplate::ObjectTemplate(std::string name, std::shared_ptr<const TemplateLibrary> library)
    : name_(std::move(name)), library_(std::move(library)) {
    if (library_) entry_ = library_->find(name_);
}

} // namespace dusk
