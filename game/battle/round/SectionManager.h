#pragma once
// The round decision of the battle scene, on the round-result panel. Its two events carry the
// end of a round: RoundFinishedEvent resets every part of the battle's round state, and
// RoundStartEvent brings back the lineups the spawn areas recorded at the round's first turn.
// A scene singleton: it lives as long as the battle scene.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace game {

class SectionManager : public MonoSingleton<SectionManager> {
public:
    engine::Event<> RoundFinishedEvent;
    engine::Event<> RoundStartEvent;
    engine::Ref<CanvasVisibilityController> canvasVisibility;  // the panel's fader, when it has one

    void Awake() override;

    // Settles a round: FightManager calls it 0.5 s after a side's live count reached 0, once per
    // round (true when the player's count did). The panel shows and RoundFinishedEvent resets the
    // round state.
    void ShowPanel(bool isPlayerLoosing);
};

}  // namespace game
