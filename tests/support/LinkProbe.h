#pragma once

#include "platform/scene/Runtime.h"

namespace dusk::test {

// A test's own implementation of a link to a manager the game does not have
// yet: a component that provides itself as the link when it is created.
template <class Link>
struct LinkProbe : Component, Link {
    void awake() override { runtime().links().provide<Link>(*this); }
};

} // namespace dusk::test
