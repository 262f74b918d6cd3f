/*
 * Reads the options once at start and again from a store listener, whose id is kept so that stop
 * can remove it.
 */
#include "core/OptionsWatch.h"

#include "platform/base/SettingsStore.h"
#include "platform/scene/Runtime.h"

void OptionsWatch::start(dusk::Runtime& runtime, Apply apply) {
    // Drops an earlier listener first, so a second start doesn't leave two calling.
    stop();
    dusk::SettingsStore* store = runtime.settings();
    if (store == nullptr) {
        apply(AccessOptions{});
        return;
    }
    runtime_ = &runtime;
    // Has to come before apply is moved into the listener.
    apply(AccessOptions::read(*store));
    listener_ = store->addChangeListener(
        [store, apply = std::move(apply)](std::string_view) { apply(AccessOptions::read(*store)); });
}

void OptionsWatch::stop() {
    if (runtime_ != nullptr && listener_ != 0) {
        if (dusk::SettingsStore* store = runtime_->settings()) store->removeChangeListener(listener_);
    }
    runtime_ = nullptr;
    listener_ = 0;
}
