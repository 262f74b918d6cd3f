#pragma once

#include "platform/render/MeshData.h"
#include "platform/render/RenderHandles.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace dusk {

class MeshFilter;

// GPU copies of the meshes that MeshFilters describe. Primitives of the same
// shape and size share one copy (a house is mostly boxes of a few sizes);
// custom meshes get their own, replaced when their filter changes. Made and
// freed through callbacks, so the CPU side runs on fake handles in tests.
class MeshCache {
public:
    using MakeMesh = std::function<MeshHandle(const MeshData&, const std::string& name)>;
    using FreeMesh = std::function<void(MeshHandle)>;

    MeshCache(MakeMesh make, FreeMesh free);
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // An empty handle for a malformed custom mesh.
    MeshHandle get(MeshFilter& filter);

    std::size_t meshCount() const { return shared_.size() + custom_.size(); }
    // Frees the copies of custom meshes (a scene switch leaves them unused).
    void releaseCustom();

private:
    using Key = std::tuple<int, int, int, int>; // shape, size in millimetres

    MakeMesh make_;
    FreeMesh free_;
    std::map<Key, MeshHandle> shared_;
    std::map<const MeshFilter*, MeshHandle> custom_;
};

} // namespace dusk
