#pragma once
// The round decision of the battle scene, on the round-result panel. Its two events carry the
// end of a round: RoundFinishedEvent resets every part of the battle's round state, and
// RoundStartEvent brings back the lineups the spawn areas recorded at the round's first turn.
// A scene singleton: it lives as long as the battle scene.

#include "engine/core/Event.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class SectionManager : public MonoSingleton<SectionManager> {
public:
    engine::Event<> RoundFinishedEvent;
    engine::Event<> RoundStartEvent;
};

}  // namespace game
