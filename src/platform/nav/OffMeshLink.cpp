/*
 * Puts one link between two authored points into the navigation mesh and takes it out again. awake
 * hands the component to the NavSystem, attach adds the link once there is a world and the
 * component is active, and detach removes it. world_ and id_ are set and cleared together, so a
 * non-null world_ means that the link is in the mesh.
 */
#include "platform/nav/OffMeshLink.h"

#include "platform/base/Log.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Runtime.h"

namespace dusk {

void OffMeshLink::describe(TypeBuilder<OffMeshLink>& t) {
    t.field("startTransform", &OffMeshLink::startTransform)
        .field("endTransform", &OffMeshLink::endTransform)
        .field("biDirectional", &OffMeshLink::biDirectional)
        .field("activated", &OffMeshLink::activated_)
        .operation("setActivated", &OffMeshLink::setActivated);
}

void OffMeshLink::awake() {
    if (NavSystem* system = runtime().service<NavSystem>())
        system->add(*this);
    else
        Log::warning("OffMeshLink on " + transform().path() + ": no navigation system is running");
}

void OffMeshLink::onEnable() {
    if (system_ && system_->world()) attach(*system_->world());
}

void OffMeshLink::onDisable() { detach(); }

void OffMeshLink::onDestroy() {
    if (system_) system_->remove(*this);
}

void OffMeshLink::setActivated(bool on) {
    activated_ = on;
    // Without a world only the flag is kept; attach passes it on in desc.enabled.
    if (world_) world_->setLinkEnabled(id_, on);
}

void OffMeshLink::attach(NavWorld& world) {
    if (world_ || !isActiveAndEnabled()) return;
    const Transform* start = startTransform.get();
    const Transform* end = endTransform.get();
    if (!start || !end) {
        Log::error("OffMeshLink on " + transform().path() + ": " + (start ? "endTransform" : "startTransform") +
                   " is not set");
        return;
    }
    NavLinkDesc desc;
    // Positions are read once, here: transforms that move later leave the link where it is until
    // it is detached and attached again.
    desc.start = start->position();
    desc.end = end->position();
    desc.startNetwork = world.locate(desc.start, world.settings().queryExtents).network;
    desc.endNetwork = world.locate(desc.end, world.settings().queryExtents).network;
    desc.bidirectional = biDirectional;
    desc.ownerId = static_cast<std::uint64_t>(object().instanceId());
    desc.ownerTag = object().tag();
    desc.enabled = activated_;
    id_ = world.addLink(desc);
    world_ = &world;
}

void OffMeshLink::detach() {
    if (!world_) return;
    world_->removeLink(id_);
    world_ = nullptr;
    id_ = kNoNavLink;
}

} // namespace dusk
