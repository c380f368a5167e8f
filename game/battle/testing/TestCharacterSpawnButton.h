#pragma once
// A test widget: a button that starts a round's card selection and the opposing lineup without
// the side choice and the VS panel. It expects the popup's unit kinds loaded already and refuses
// a tap, with one log line, while fewer than three are. A scene singleton of the battle scene.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class TestCharacterSpawnButton : public MonoSingleton<TestCharacterSpawnButton> {
public:
    static constexpr size_t MIN_UNIT_KINDS = 3;

    engine::Ref<engine::Button> button;

    void Start() override;

    void OnTap();
};

}  // namespace game
