/*
 * Looks up component types, fields and operations by exact name with linear scans in stored order.
 * The first match wins, so a second type registered under the same name is never reached through
 * find. A miss gives null.
 */
#include "platform/scene/ComponentRegistry.h"

namespace dusk {

const FieldInfo* ComponentType::field(std::string_view n) const {
    for (const FieldInfo& f : fields) {
        if (f.name == n) return &f;
    }
    return nullptr;
}

const OperationInfo* ComponentType::operation(std::string_view n) const {
    for (const OperationInfo& o : operations) {
        if (o.name == n) return &o;
    }
    return nullptr;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    for (const auto& t : types_) {
        if (t->name == name) return t.get();
    }
    return nullptr;
}

bool ComponentRegistry::hasOperation(std::string_view name) const {
    for (const auto& t : types_) {
        if (t->operation(name) != nullptr) return true;
    }
    return false;
}

} // namespace dusk
