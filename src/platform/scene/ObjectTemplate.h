/*
 * Ties a template name to its entry in a shared library, so the description is read without
 * another lookup.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/scene/ObjectDesc.h"

namespace dusk {

// An authored object tree that can be instantiated many times (a prefab).
class ObjectTemplate {
public:
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, std::shared_ptr<const TemplateLibrary> library);

    bool valid() const { return entry_ != nullptr; }
    const std::string& name() const { return name_; }
    // Call only when valid() is true, as entry_ is dereferenced unchecked; the same holds for
    // file().
    const ObjectDesc& desc() const { return *entry_->desc; }
    const std::string& file() const { return entry_->file; }
    const std::shared_ptr<const TemplateLibrary>& library() const { return library_; }

private:
    std::string name_;
    // Shared ownership keeps the map alive that entry_ points into.
    std::shared_ptr<const TemplateLibrary> library_;
    const TemplateLibrary::Entry* entry_ = nullptr;
};

} // namespace dusk
