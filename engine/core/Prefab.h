#pragma once
// An object template: a function that fills a fresh root object with components and children.
// Instantiate runs it inside a construction scope, so the copy's Awake calls run together once it
// is complete (at once under an active parent, on first activation otherwise).

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

struct Prefab {
    Prefab() = default;
    Prefab(std::string prefabName, std::function<void(GameObject&)> buildRoot,
           std::function<std::unique_ptr<Transform>()> rootTransform = {})
        : name(std::move(prefabName)), build(std::move(buildRoot)), makeTransform(std::move(rootTransform)) {}

    std::string name;
    std::function<void(GameObject& root)> build;
    // The root's transform; a plain Transform when empty (UI prefabs give a RectTransform).
    std::function<std::unique_ptr<Transform>()> makeTransform;

    explicit operator bool() const { return bool(build); }
};

GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// The copy's component of type T (the prefab's root must carry one).
template <class T>
T& Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    return *Instantiate(prefab, parent).template GetComponent<T>();
}
template <class T>
T& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    return *Instantiate(prefab, position, rotation, parent).template GetComponent<T>();
}

void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
