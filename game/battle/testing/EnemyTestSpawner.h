#pragma once
// A test widget kept as a placeholder for a scene's opposing test spawns; it does nothing.

#include "engine/core/Component.h"

namespace game {

class EnemyTestSpawner : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace game
