/*
 * Creates the tutorial object and points it at the side buttons and the player's spawn areas, so
 * the field and side screens must be built first.
 */
#include "content/scenes/battle/BattleTutorial.h"

#include "engine/core/GameObject.h"
#include "game/tutorial/TutorialManager.h"

namespace content {

void BuildBattleTutorial(const BattleField& field, const SideButtons& sides) {
    game::TutorialManager& tutorial =
        engine::GameObject::Create("TutorialManager").AddComponent<game::TutorialManager>();
    tutorial.copButton = sides.cops;
    tutorial.proButton = sides.pros;
    tutorial.characterAreaControllers = field.playerAreas;
}

}  // namespace content
