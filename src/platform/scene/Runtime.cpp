/*
 * Drives the frame and takes components from waking to destruction. A component enters the hook
 * lists when it wakes, gets its start hook in a later round of pending starts, and only then
 * receives updates. Destruction has two halves: destroy marks and queues, and processDestroys runs
 * the last hooks, blanks the list entries and frees the memory. While a build is under way nothing
 * wakes or gets enabled, so the builder calls awakeTree after its build scope has closed.
 */
#include "platform/scene/Runtime.h"

#include <algorithm>
#include <unordered_set>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RuntimeSystem.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

Runtime::Runtime(const ComponentRegistry& registry)
    : registry_(registry),
      active_(std::make_unique<Scene>(*this, "Untitled")),
      loader_(std::make_unique<SceneLoader>(*this)) {}

// The scenes are emptied in the body, while the other members are still alive, because onDisable
// and onDestroy may still reach the clock, the routines or the services.
Runtime::~Runtime() {
    loader_.reset();
    destroyScene(*active_);
    destroyScene(persistent_);
}

// Systems are not owned, and each phase calls them in the order they were added. A system's hook
// must not add or remove systems, since frame is walking this vector.
void Runtime::addSystem(RuntimeSystem* system) { systems_.push_back(system); }
void Runtime::removeSystem(RuntimeSystem* system) { std::erase(systems_, system); }

void Runtime::frame(float unscaledDelta) {
    inFrame_ = true;
    time_.beginFrame(unscaledDelta);
    for (RuntimeSystem* s : systems_) s->pollInput();
    input_.beginFrame();

    runPendingStarts();
    while (time_.nextFixedStep()) {
        runHook(fixedList_, &Component::fixedUpdate);
        for (RuntimeSystem* s : systems_) s->fixedStep(time_.fixedDeltaTime());
        runPendingStarts();
    }
    time_.endFixedSteps();

    for (RuntimeSystem* s : systems_) s->uiEvents();
    runPendingStarts();
    runHook(updateList_, &Component::update);
    routines_.resumeFramePhase();
    for (RuntimeSystem* s : systems_) s->afterUpdate();
    for (RuntimeSystem* s : systems_) s->animate();
    // Active objects created by an update, a routine or a system above start here, so they get
    // this frame's lateUpdate although they missed its update.
    runPendingStarts();
    runHook(lateList_, &Component::lateUpdate);
    for (RuntimeSystem* s : systems_) s->render();
    routines_.resumeEndOfFramePhase();
    processDestroys();
    inFrame_ = false;
    loader_->finishPending();
}

void Runtime::runHook(std::vector<Component*>& list, void (Component::*hook)()) {
    // Index loop: hooks may add components (appended, not yet started).
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c != nullptr && c->started_ && c->isActiveAndEnabled()) (c->*hook)();
    }
}

// The two vectors swap roles each round: startBatch_ is walked while start hooks append to the
// emptied pendingStart_. Say A is active and B disabled: round one starts A and queues B again,
// round two starts nothing, and the progress flag ends the loop with B still waiting.
void Runtime::runPendingStarts() {
    // A start hook may create objects whose components join the next round.
    while (!pendingStart_.empty()) {
        std::swap(startBatch_, pendingStart_);
        bool progressed = false;
        for (Component* c : startBatch_) {
            if (c == nullptr) continue;
            if (!c->isActiveAndEnabled()) {
                pendingStart_.push_back(c);
                continue;
            }
            c->started_ = true;
            progressed = true;
            c->start();
        }
        startBatch_.clear();
        if (!progressed) break;
    }
}

SceneObject* Runtime::createObject(std::string name, Transform* parent) {
    SceneObject* o = active_->createObject(std::move(name));
    if (parent != nullptr) o->transform().setParent(parent, false);
    return o;
}

SceneObject* Runtime::instantiate(const ObjectTemplate& source, Transform* parent) {
    return SceneBuilder::instantiate(*this, source, parent);
}

void Runtime::attach(Component& c) {
    if (building_ > 0) return;
    SceneObject& o = c.object();
    if (!o.activeInHierarchy() || o.destroyRequested()) return;
    awakeComponent(c);
    // The awake hook may have disabled or destroyed the component, or switched its object off, so
    // the conditions are tested again after it.
    if (c.enabled_ && !c.destroyRequested_ && o.activeInHierarchy()) enableComponent(c);
}

void Runtime::awakeComponent(Component& c) {
    // Only woken components take part in the frame, so a refused or never
    // activated object leaves nothing behind in the hook lists.
    c.awoken_ = true;
    if (c.hooks_ & Component::kFixedUpdate) fixedList_.push_back(&c);
    if (c.hooks_ & Component::kUpdate) updateList_.push_back(&c);
    if (c.hooks_ & Component::kLateUpdate) lateList_.push_back(&c);
    pendingStart_.push_back(&c);
    c.awake();
}

void Runtime::activateObject(SceneObject& o) {
    if (building_ > 0) return;
    // Index loop: a creation hook may add components to its own object.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!o.activeInHierarchy() || o.destroyRequested()) return;
        if (c.destroyRequested_) continue;
        if (!c.awoken_) awakeComponent(c);
        if (c.enabled_ && !c.destroyRequested_ && o.activeInHierarchy()) enableComponent(c);
    }
}

// Switching an object off ends the routines of all its components, disabled ones included, whereas
// disableComponent stops none.
void Runtime::deactivateObject(SceneObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        routines_.stopAll(&c);
        if (c.live_) {
            c.live_ = false;
            c.onDisable();
        }
    }
}

// live_ holds from just before onEnable until just before the matching onDisable, so a repeated or
// nested call does nothing and the two hooks stay paired.
void Runtime::enableComponent(Component& c) {
    if (building_ > 0 || c.live_ || !c.awoken_ || !c.isActiveAndEnabled()) return;
    c.live_ = true;
    c.onEnable();
}

void Runtime::disableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    c.onDisable();
}

// Parents wake before their children. An inactive object cuts off its whole branch, which is left
// for activateObject.
void Runtime::awakeTree(SceneObject& root) {
    if (!root.activeInHierarchy() || root.destroyRequested()) return;
    activateObject(root);
    Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) awakeTree(t.child(i)->object());
}

// Flags the whole tree but queues only its top. After destroy(P), a call for its child C returns
// at once; if C was asked for first, both are queued and processDestroys drops C in favour of P.
void Runtime::destroy(SceneObject* object) {
    if (object == nullptr || object->destroyRequested_) return;
    std::vector<SceneObject*> tree{object};
    for (size_t i = 0; i < tree.size(); ++i) {
        tree[i]->destroyRequested_ = true;
        Transform& t = tree[i]->transform();
        for (int k = 0; k < t.childCount(); ++k) tree.push_back(&t.child(k)->object());
    }
    pendingObjectDestroys_.push_back(object);
}

void Runtime::destroy(Component* component) {
    // A component of an object on its way out goes with the object.
    if (component == nullptr || component->destroyRequested_ || component->object().destroyRequested()) return;
    component->destroyRequested_ = true;
    pendingComponentDestroys_.push_back(component);
}

void Runtime::processDestroys() {
    // Destruction hooks may ask for more destructions; keep going until done.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // Swapping into a local lets hooks queue more while this batch is walked. Components go
        // before objects: one that was queued before its object must be freed while that object
        // still exists, or its pointer would dangle.
        std::vector<Component*> components;
        components.swap(pendingComponentDestroys_);
        for (Component* c : components) destroyNow(*c);
        std::vector<SceneObject*> objects;
        objects.swap(pendingObjectDestroys_);
        // Decided before anything is freed: an object whose ancestor is in
        // the same batch goes with that ancestor.
        const std::unordered_set<const SceneObject*> batch(objects.begin(), objects.end());
        std::vector<SceneObject*> roots;
        for (SceneObject* o : objects) {
            bool underAnother = false;
            for (const Transform* t = o->transform().parent(); t != nullptr && !underAnother; t = t->parent()) {
                underAnother = batch.contains(&t->object());
            }
            if (!underAnother) roots.push_back(o);
        }
        destroyTrees(roots);
    }
    if (listsDirty_) {
        listsDirty_ = false;
        // startBatch_ is left out because runPendingStarts may be walking it, and it clears that
        // list itself.
        for (auto* list : {&fixedList_, &updateList_, &lateList_, &pendingStart_}) std::erase(*list, nullptr);
    }
}

// Must run before the components are freed. Entries become null in place, also in startBatch_, so
// a start hook that leads to destructions cannot leave a freed component in the running batch.
void Runtime::unregister(const std::unordered_set<const Component*>& doomed) {
    for (const Component* c : doomed) routines_.stopAll(c);
    const auto isDoomed = [&](const Component* c) { return doomed.contains(c); };
    for (auto* list : {&fixedList_, &updateList_, &lateList_, &pendingStart_, &startBatch_}) {
        std::replace_if(list->begin(), list->end(), isDoomed, static_cast<Component*>(nullptr));
    }
    listsDirty_ = true;
}

void Runtime::destroyNow(Component& c) {
    SceneObject& o = c.object();
    if (c.live_) {
        c.live_ = false;
        c.onDisable();
    }
    if (c.awoken_) c.onDestroy();
    unregister({&c});
    auto& list = o.components_;
    ++componentChanges_;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }));
}

// Works in separate passes, so the onDisable hooks of the whole batch run before its first
// onDestroy, and nothing is freed until both passes are over.
void Runtime::destroyTrees(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> tree(roots.begin(), roots.end());
    for (size_t i = 0; i < tree.size(); ++i) {
        Transform& t = tree[i]->transform();
        for (int k = 0; k < t.childCount(); ++k) tree.push_back(&t.child(k)->object());
    }
    for (SceneObject* o : tree) {
        for (auto& c : o->components_) {
            if (c->live_) {
                c->live_ = false;
                c->onDisable();
            }
        }
    }
    std::unordered_set<const Component*> doomed;
    for (SceneObject* o : tree) {
        for (auto& c : o->components_) {
            if (c->awoken_) c->onDestroy();
            doomed.insert(c.get());
        }
    }
    // One pass over the hook lists for the whole batch, so the cost follows
    // what is destroyed and not the square of it.
    unregister(doomed);
    // No root may lie below another one, since erasing a root frees its descendants too. Each is
    // asked for its own scene because a batch can mix the active and the persistent one.
    for (SceneObject* root : roots) root->scene().erase(*root);
}

void Runtime::destroyScene(Scene& scene) {
    // Everything here goes now: requests still pending for these objects
    // are answered, and destruction hooks cannot queue them again.
    for (const auto& o : scene.objects()) o->destroyRequested_ = true;
    // Has to come before destroyTrees: the test reads the queued objects, and afterwards their
    // pointers would dangle.
    std::erase_if(pendingObjectDestroys_, [&](SceneObject* o) { return &o->scene() == &scene; });
    std::erase_if(pendingComponentDestroys_, [&](Component* c) { return &c->object().scene() == &scene; });
    destroyTrees(scene.roots());
    processDestroys();
}

void Runtime::replaceActiveScene(std::unique_ptr<Scene> scene) {
    destroyScene(*active_);
    active_ = std::move(scene);
    time_.markLevelLoaded();
    // roots() returns a copy, so a hook that creates objects or moves a root to the persistent
    // scene does not disturb this loop.
    for (SceneObject* root : active_->roots()) awakeTree(*root);
    // Creation hooks may have refused duplicates; they are gone before the first frame.
    processDestroys();
}

void Runtime::dontDestroyOnLoad(SceneObject* object) {
    if (object == nullptr || &object->scene() == &persistent_) return;
    // A scene holds whole trees, so the object leaves its parent first. Its components stay in the
    // hook lists and do not wake again.
    if (object->transform().parent() != nullptr) object->transform().setParent(nullptr);
    active_->transferTree(*object, persistent_);
}

SceneObject* Runtime::find(std::string_view path) const {
    if (SceneObject* o = active_->find(path)) return o;
    return persistent_.find(path);
}

Component* Runtime::findComponent(std::string_view typeName) const {
    return firstInScenes([typeName](const SceneObject& o) { return o.getComponent(typeName); });
}

std::shared_ptr<SceneLoadOperation> Runtime::loadScene(std::string_view name) { return loader_->load(name, false); }
std::shared_ptr<SceneLoadOperation> Runtime::loadSceneAsync(std::string_view name) { return loader_->load(name, true); }

} // namespace dusk
