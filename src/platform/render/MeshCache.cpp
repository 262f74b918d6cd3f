/*
 * Turns mesh filters into GPU handles. A lookup first tries the handle stored on the filter, good
 * while this cache wrote it and the revision is unchanged; otherwise primitives are found or made
 * by shape and size, and a custom mesh is rebuilt for its filter alone.
 */
#include "platform/render/MeshCache.h"

#include "platform/render/MeshFilter.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace dusk {

namespace {
// Whole numbers let nearly equal sizes share a key: 1.0004 and 1.0 metres both give 1000.
int millimetres(float metres) { return static_cast<int>(std::lround(metres * 1000.0f)); }
} // namespace

MeshCache::MeshCache(MakeMesh make, FreeMesh free) : make_(std::move(make)), free_(std::move(free)) {}

MeshCache::~MeshCache() {
    for (auto& [key, mesh] : shared_) free_(mesh);
    releaseCustom();
}

void MeshCache::releaseCustom() {
    for (auto& [filter, mesh] : custom_) {
        if (mesh) free_(mesh);
    }
    custom_.clear();
}

MeshHandle MeshCache::get(MeshFilter& filter) {
    if (filter.cachedBy_ == this && filter.cachedRevision_ == filter.revision_) return filter.cached_;
    MeshHandle handle;
    if (filter.shape == MeshShape::Custom) {
        auto it = custom_.find(&filter);
        if (it != custom_.end()) {
            if (it->second) free_(it->second);
            custom_.erase(it);
        }
        MeshData data = filter.meshData();
        // Without indices nothing is made, but the empty handle is still stored, so the filter is
        // not rebuilt until its revision changes.
        if (!data.indices.empty()) handle = make_(data, filter.transform().path());
        custom_[&filter] = handle;
    } else {
        Key key{static_cast<int>(filter.shape), millimetres(filter.size.x), millimetres(filter.size.y),
                millimetres(filter.size.z)};
        auto it = shared_.find(key);
        if (it == shared_.end()) {
            MeshData data = filter.meshData();
            it = shared_.emplace(key, make_(data, std::string(EnumTraits<MeshShape>::names[static_cast<int>(filter.shape)])))
                     .first;
        }
        handle = it->second;
    }
    filter.cachedBy_ = this;
    filter.cachedRevision_ = filter.revision_;
    filter.cached_ = handle;
    return handle;
}

} // namespace dusk
