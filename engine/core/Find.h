/*
 * Walks the roots of each loaded scene and collects matches down their hierarchies, so results
 * follow scene order, then root order, then depth first.
 */
#pragma once
// Looks up components across every loaded scene (the persistent one included).

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> result;
    for (Scene* scene : World::Current().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (T* found : root->GetComponentsInChildren<T>(includeInactive)) result.push_back(found);
        }
    }
    return result;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    // Builds the whole list before taking its first entry, so a single hit costs as much as
    // finding them all.
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
