/*
 * Turns a prefab into an object by creating the root, running its build function and only then
 * parenting it, with a construction scope open throughout.
 */
#include "engine/core/Prefab.h"

#include "engine/core/World.h"

namespace engine {

GameObject& Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    ConstructionScope scope;
    std::unique_ptr<Transform> transform = prefab.makeTransform ? prefab.makeTransform() : std::make_unique<Transform>();
    GameObject& root = GameObject::CreateWithTransform(prefab.name + "(Clone)", nullptr, std::move(transform));
    if (prefab.build) prefab.build(root);
    if (parent) root.transform().SetParent(parent, worldPositionStays);
    return root;
}

GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    // Outlasts the scope inside the nested call, so position and rotation are set while
    // construction is still open.
    ConstructionScope scope;
    GameObject& root = Instantiate(prefab, parent, false);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

void DontDestroyOnLoad(GameObject& object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace engine
