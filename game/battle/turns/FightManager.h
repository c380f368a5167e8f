#pragma once
// The live units of each side and the number of the round being fought (1 to 3). Spawners count
// every placed unit up, deaths count it down; the end of a round clears both counts and moves
// to the next round. A scene singleton of the battle scene.

#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class SectionManager;

class FightManager : public MonoSingleton<FightManager> {
public:
    int playerCharacterCount = 0;
    int enemyCharacterCount = 0;
    int FightCount = 1;

    void Start() override;
    void OnDestroy() override;

    void IncreasePlayerCharacterCount() { playerCharacterCount += 1; }
    void IncreaseEnemyCharacterCount() { enemyCharacterCount += 1; }
    // A count never goes below 0.
    void DecreasePlayerCharacterCount();
    void DecreaseEnemyCharacterCount();

private:
    void OnRoundFinished();

    engine::Ref<SectionManager> roundEvents_;
};

}  // namespace game
