#pragma once

#include "platform/nav/NavTypes.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {

class NavSystem;
class NavWorld;

// An off-mesh link between two authored points, each on whichever network
// (floor or ceiling) lies nearest to it. The object carrying the component
// owns the link: agents standing on it report that object, whose tag says
// how the link is crossed. While the component is enabled the link is in
// the mesh; `activated` switches it without removing it (a switched-off link
// is never planned through, and switching it on acts at once).
class OffMeshLink : public Component {
    DUSK_COMPONENT(OffMeshLink)
public:
    static void describe(TypeBuilder<OffMeshLink>& t);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    bool activated() const { return activated_; }
    void setActivated(bool on);
    NavLinkId linkId() const { return id_; }

    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    bool biDirectional = true;

private:
    friend class NavSystem;
    void attach(NavWorld& world);
    void detach();

    bool activated_ = true;
    NavSystem* system_ = nullptr;
    NavWorld* world_ = nullptr;
    NavLinkId id_ = kNoNavLink;
};

} // namespace dusk
