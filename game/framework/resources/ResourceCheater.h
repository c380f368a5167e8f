#pragma once
// A development-build button that adds gold to the counter above it. In other builds a press
// does nothing.

#include "engine/core/Component.h"

namespace game {

class ResourceCheater : public engine::Component {
public:
    int amount = 0;

    void Awake() override;

private:
    void OnPressed();
};

}  // namespace game
