#pragma once

#include <string_view>

#include "platform/base/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

// The managers' singleton convention: one live instance per class, read
// through Instance(). A second one created while the first lives destroys
// its whole scene object (optionally logging a warning) and the first stays.
// The reference is weak, so it reads null once the owning scene is gone.
template <class T>
class Singleton {
public:
    static T* Instance() { return instance_.get(); }

protected:
    // Call from the creation hook. Returns false when this copy was refused.
    bool claimInstance(T* self, std::string_view duplicateWarning = {}) {
        if (T* live = instance_.get(); live != nullptr && live != self) {
            if (!duplicateWarning.empty()) Log::warning(duplicateWarning);
            self->runtime().destroy(&self->object());
            return false;
        }
        instance_ = Ref<T>(self);
        return true;
    }
    // For classes where the newest instance always wins.
    void takeInstance(T* self) { instance_ = Ref<T>(self); }

private:
    static inline Ref<T> instance_;
};

} // namespace dusk
