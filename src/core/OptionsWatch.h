#pragma once

#include "core/AccessOptions.h"

#include <functional>

namespace dusk {
class Runtime;
}

// Hands the player's options to its owner now and again whenever a setting
// changes, for as long as it lives (a component holds one as a member).
class OptionsWatch {
public:
    using Apply = std::function<void(const AccessOptions&)>;

    OptionsWatch() = default;
    OptionsWatch(const OptionsWatch&) = delete;
    OptionsWatch& operator=(const OptionsWatch&) = delete;
    ~OptionsWatch() { stop(); }

    // Without a settings store the defaults are handed over once.
    void start(dusk::Runtime& runtime, Apply apply);
    void stop();

private:
    dusk::Runtime* runtime_ = nullptr;
    int listener_ = 0;
};
