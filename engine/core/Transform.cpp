/*
 * Stores placement relative to the parent and works out world values by walking the parent chain
 * on each call. World-space setters convert their argument into the parent's space and pass it to
 * the local setters, which stamp the change clock and call OnTransformChanged. Reparenting and
 * sibling moves shift the GameObject's owning pointer between or within lists, a parent's children
 * or a scene's roots. SetParent tells the World last, once links and placement are final.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"

namespace engine {

namespace {

// A zero scale flattens its axis and has no inverse, so that axis yields 0 instead of infinity or
// NaN.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 SafeDivide(const Vector3& value, const Vector3& by) {
    return Vector3(SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z));
}

// The list that holds the owning pointer of t's GameObject. It follows parent_, so SetParent must
// fetch the old list before it relinks.
std::vector<std::unique_ptr<GameObject>>& OwnerList(Transform& t) {
    if (Transform* parent = t.parent()) return parent->OwnedChildren();
    return t.gameObject().scene().OwnedRoots();
}

}  // namespace

Transform::~Transform() = default;

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform& Transform::GetChild(int index) const {
    // A negative index turns into a huge size_t, so at() throws std::out_of_range for it just as
    // for one past the end.
    return children_.at(size_t(index))->transform();
}

Transform* Transform::Find(const std::string& childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return &child->transform();
    }
    return nullptr;
}

// A transform counts as a child of itself; SetParent relies on this to refuse itself as its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Can't parent '" + GetName() + "' under its own descendant '" + newParent->GetName() +
                   "'");
        return;
    }
    const bool wasActive = gameObject().activeInHierarchy();
    // These come from the old parent chain, so they must be read before parent_ changes.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Scene& ownScene = gameObject().scene();

    auto& from = OwnerList(*this);
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == &gameObject(); });
    // Taking the pointer out before the erase keeps the GameObject alive; erasing a full slot
    // would delete it together with this transform.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    if (newParent) {
        owned->scene_ = nullptr;
        newParent->children_.push_back(std::move(owned));
    } else {
        owned->scene_ = &ownScene;
        ownScene.OwnedRoots().push_back(std::move(owned));
    }
    MarkChanged();
    ++GameObject::structureClock_;
    gameObject().RefreshActiveInHierarchy();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Undoes the new parent's scale per axis: a world scale of 6 under a parent scaled by 2
        // gives a local 3. The field is written directly, hence the MarkChanged after it.
        localScale_ = newParent ? SafeDivide(worldScale, newParent->lossyScale()) : worldScale;
        MarkChanged();
    }
    OnTransformChanged();
    const bool isActive = gameObject().activeInHierarchy();
    if (isActive != wasActive && World::HasCurrent())
        World::Current().OnActiveInHierarchyChanged(gameObject(), isActive);
}

int Transform::GetSiblingIndex() const {
    auto& list = OwnerList(const_cast<Transform&>(*this));
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &gameObject()) return int(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = OwnerList(*this);
    const int current = GetSiblingIndex();
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (index == current) return;
    std::unique_ptr<GameObject> owned = std::move(list[size_t(current)]);
    list.erase(list.begin() + current);
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    list.insert(list.begin() + index, std::move(owned));
    ++GameObject::structureClock_;
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(int(OwnerList(*this).size()) - 1);
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkChanged();
    OnTransformChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Keeps the stored rotation at unit length, so rounding from repeated products, as in Rotate,
    // can't build up.
    localRotation_ = glm::normalize(rotation);
    MarkChanged();
    OnTransformChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkChanged();
    OnTransformChanged();
}

Vector3 Transform::localEulerAngles() const {
    return EulerAngles(localRotation_);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Euler(degrees.x, degrees.y, degrees.z));
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const {
    return EulerAngles(rotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Euler(degrees.x, degrees.y, degrees.z));
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), a child
    // turned 90 degrees about Y still reports (2, 1, 1), though the stretch lies along its own z.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetForward(const Vector3& direction) {
    // A vector shorter than about a millionth has no usable direction, so the rotation stays as it
    // was.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), VECTOR3_UP));
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    // Scale, then rotate, then move. With scale 2, no rotation and position (1, 0, 0), the point
    // (3, 0, 0) becomes (7, 0, 0) in the parent's space.
    const Vector3 inParent = localRotation_ * (localScale_ * localPoint) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    // The recursion reaches the root first; each level on the way down then undoes its move,
    // rotation and scale, in that order.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    return SafeDivide(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& localDirection) const {
    return rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(const Vector3& localVector) const {
    // No position is added, so this suits differences between points; scale still changes the
    // length, unlike in TransformDirection.
    const Vector3 inParent = localRotation_ * (localScale_ * localVector);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& worldVector) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformVector(worldVector) : worldVector;
    return SafeDivide(glm::inverse(localRotation_) * inParent, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    SetLocalRotation(localRotation_ * Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

}  // namespace engine
