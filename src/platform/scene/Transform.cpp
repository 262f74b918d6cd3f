/*
 * Stores each pose relative to the parent and works out world values on demand by walking up the
 * parent links, with no cached matrices to refresh. World setters convert into the parent's space
 * and pass through the local setters, which mark the whole subtree as changed. Reparenting updates
 * both sides of the link before the owning object hears of it.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/MathUtil.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

std::weak_ptr<char> Transform::lifeToken() const { return owner_.lifeToken(); }

void Transform::markChanged() {
    hasChanged = true;
    // Moving a parent moves the world pose of everything below it, so descendants are flagged too.
    for (Transform* c : children_) c->markChanged();
}

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markChanged();
}

void Transform::setLocalRotation(const glm::quat& q) {
    // Kept at unit length because the matrix conversion assumes it and repeated products drift.
    localRotation_ = glm::normalize(q);
    markChanged();
}

void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markChanged();
}

glm::vec3 Transform::localEulerAngles() const { return math::toEuler(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& d) { setLocalRotation(math::fromEuler(d)); }

glm::mat4 Transform::localToWorld() const {
    // Applied right to left: scale, rotate, then move. With scale 2, no rotation and position
    // (1,0,0), the local point (1,0,0) lands at (3,0,0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ != nullptr ? parent_->localToWorld() * m : m;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const {
    // The local position is a point in the parent's space, so this object's own rotation and scale
    // play no part.
    return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::eulerAngles() const { return math::toEuler(rotation()); }

glm::vec3 Transform::lossyScale() const {
    // A product per axis that leaves rotation out, so it is only approximate when a rotated child
    // sits under an unevenly scaled parent.
    return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& p) {
    setLocalPosition(parent_ != nullptr ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const glm::quat& q) {
    // Removes the parent's turn: under a parent at 90 degrees about an axis, a world turn of 120
    // about it is stored as 30.
    setLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setEulerAngles(const glm::vec3& d) { setRotation(math::fromEuler(d)); }

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * math::kForward; }
glm::vec3 Transform::right() const { return rotation() * math::kRight; }
glm::vec3 Transform::up() const { return rotation() * math::kUp; }

glm::vec3 Transform::transformPoint(const glm::vec3& p) const { return glm::vec3(localToWorld() * glm::vec4(p, 1.0f)); }
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1.0f));
}
// Uses rotation only, so a direction keeps its length whatever the scale and position.
glm::vec3 Transform::transformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::translate(const glm::vec3& delta) { setPosition(position() + delta); }
// Multiplying on the right turns about the object's own axes; translate() above moves along world
// axes.
void Transform::rotate(const glm::vec3& eulerDegrees) { setLocalRotation(localRotation_ * math::fromEuler(eulerDegrees)); }

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // Compares a squared length, so a target within about 1e-6 units leaves the rotation alone: it
    // gives no usable direction.
    if (glm::dot(dir, dir) > 1e-12f) setRotation(math::lookRotation(dir, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return t;
}

void Transform::detachFromParent() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    // Relies on a transform with a parent being in that parent's child list; the two links must
    // change together.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuses a parent that is this transform or lies below it, as the loop would keep every walk
    // to the root from ending.
    if (newParent != nullptr && (newParent == this || newParent->isChildOf(*this))) return;
    // Read before relinking, since these values depend on the old parent.
    const glm::vec3 pos = position();
    const glm::quat rot = rotation();
    const glm::vec3 scale = lossyScale();
    detachFromParent();
    parent_ = newParent;
    if (newParent != nullptr) newParent->children_.push_back(this);
    if (worldPositionStays) {
        const glm::vec3 parentScale = newParent != nullptr ? newParent->lossyScale() : glm::vec3(1.0f);
        // Divides out the new parent's scale: a world scale of 6 under a parent of scale 2 becomes
        // 3.
        localScale_ = scale / parentScale;
        setPosition(pos);
        setRotation(rot);
    }
    // Needed even when the local values are kept, because the new parent changes the world pose.
    markChanged();
    owner_.onParentChanged();
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty and "." parts are skipped, so "Arm//Hand" equals "Arm/Hand" and an empty path
        // gives this transform.
        if (name.empty() || name == ".") continue;
        const Transform* next = nullptr;
        for (const Transform* c : current->children_) {
            if (c->object().name() == name) {
                next = c;
                // The first child of that name is taken with no backtracking: if two are called
                // "Arm", "Arm/Hand" searches only the first.
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

int Transform::siblingIndex() const {
    // A root has no sibling list here and reports 0.
    if (parent_ == nullptr) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

std::string Transform::path() const {
    std::string p = parent_ != nullptr ? parent_->path() : std::string();
    return p + "/" + owner_.name();
}

} // namespace dusk
