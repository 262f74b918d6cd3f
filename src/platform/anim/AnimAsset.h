#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimAssets.h"
#include "platform/scene/FieldCodec.h"
#include "platform/base/LoadError.h"
#include "platform/scene/Runtime.h"

namespace dusk {

// A component field naming an animation content file. Scene loading reads
// the file through the runtime's AnimAssets, so a broken file stops the
// scene load with the file's own message.
template <class T>
struct AnimAsset {
    std::string file;
    std::shared_ptr<const T> asset;

    const T* get() const { return asset.get(); }
    const T* operator->() const { return asset.get(); }
    explicit operator bool() const { return asset != nullptr; }
};

template <class T>
struct FieldCodec<AnimAsset<T>> {
    static void read(const nlohmann::json& v, AnimAsset<T>& out, BuildContext& ctx) {
        out = {};
        if (v.is_null()) return;
        expectKind(v.is_string(), "a content file path or null", v, ctx);
        out.file = v.get<std::string>();
        AnimAssets* assets = ctx.runtime().template service<AnimAssets>();
        if (assets == nullptr) ctx.fail("no animation system runs to load '" + out.file + "'");
        try {
            out.asset = assets->template load<T>(out.file);
        } catch (const LoadError& e) {
            ctx.fail(e.what());
        }
    }
};

} // namespace dusk
