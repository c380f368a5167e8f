#pragma once
// A test control of the battle scene: its button shows the side-choice panels again.

#include "engine/core/Component.h"

namespace game {

class PanelTestOpener : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
