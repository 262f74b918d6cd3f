#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "platform/scene/Lifetime.h"

namespace dusk {

// Typed seams to the scene's one-of-a-kind managers. A link is an interface
// class whose virtual operations do nothing by default. The manager that
// implements it provides itself from its creation hook; callers reach it
// through get(). While no live implementation is provided (a scene or test
// without that manager, or a manager the game does not have yet) get()
// returns a shared instance of the interface itself, which does nothing.
class LinkTable {
public:
    // Held weakly: the implementation stops being reached once it is gone.
    // A later provider of the same link replaces an earlier one.
    template <class Link, class Impl>
        requires std::derived_from<Impl, Link> && std::derived_from<Impl, Lifetime>
    void provide(Impl& impl) {
        set(key<Link>(), static_cast<Link*>(&impl), impl.lifeToken());
    }

    template <class Link>
    Link& get() const {
        if (void* impl = find(key<Link>())) return *static_cast<Link*>(impl);
        static Link doNothing;
        return doNothing;
    }

    template <class Link>
    bool provided() const {
        return find(key<Link>()) != nullptr;
    }

private:
    struct Entry {
        const void* key;
        void* impl;
        std::weak_ptr<char> life;
    };

    template <class Link>
    static const void* key() {
        static const char k = 0;
        return &k;
    }
    void set(const void* key, void* impl, std::weak_ptr<char> life);
    void* find(const void* key) const;

    std::vector<Entry> entries_;
};

} // namespace dusk
