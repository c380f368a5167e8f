#pragma once
// Switches on one of the battle backgrounds by the number of levels won: the second on odd
// counts, the first on even ones. The other is left as the scene has it.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class BackgroundManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> backgrounds;

    void Start() override;
};

}  // namespace game
