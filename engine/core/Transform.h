#pragma once
// Position, rotation and scale in a hierarchy. A transform owns its children's GameObjects; the
// order of its children is their sibling order.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;
    // The World marks non-behaviours awoken when they are added and gives them no Start or Update.
    bool IsBehaviour() const override { return false; }

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless `worldPositionStays` is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return int(children_.size()); }
    // Throws std::out_of_range for an index outside 0 to childCount() - 1.
    Transform& GetChild(int index) const;
    Transform* Find(const std::string& childName) const;  // direct children only
    // True for the transform itself as well.
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    // Clamped to the sibling list; the index is the position after the move.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;

    // Unit axes in world space; scale has no effect on them.
    Vector3 forward() const { return rotation() * VECTOR3_FORWARD; }
    Vector3 right() const { return rotation() * VECTOR3_RIGHT; }
    Vector3 up() const { return rotation() * VECTOR3_UP; }
    void SetForward(const Vector3& direction);

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    // Directions ignore both scale and position; the vector versions below ignore position only.
    Vector3 TransformDirection(const Vector3& localDirection) const;
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    Vector3 TransformVector(const Vector3& localVector) const;
    Vector3 InverseTransformVector(const Vector3& worldVector) const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Moves along world axes, whatever the rotation.
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    void Rotate(const Vector3& eulerDegrees);  // in local space
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = VECTOR3_UP);

    // True when neither this transform nor any above it moved, turned, rescaled or changed parent
    // since `stamp` (a value of ChangeClock()), so that values derived from the chain still hold.
    bool UnchangedSince(uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->parent_) {
            if (t->changedAt_ > stamp) return false;
        }
        return true;
    }
    static uint64_t ChangeClock() { return changeClock_; }

    // Ownership of children, used by GameObject and World.
    std::vector<std::unique_ptr<GameObject>>& OwnedChildren() { return children_; }

protected:
    // A changed local transform; RectTransform recomputes its layout here.
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class World;

    void MarkChanged() { changedAt_ = ++changeClock_; }

    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    uint64_t changedAt_ = 0;  // the change clock at the last change of the values above

    static inline uint64_t changeClock_ = 0;
};

}  // namespace engine
