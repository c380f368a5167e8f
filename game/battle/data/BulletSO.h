#pragma once
// One bullet kind: the damage a player's bullet deals, how many units it may hit and how far
// round the impact point it reaches.
//
// Data assets are plain objects owned by the asset store (content::Assets) for the whole run;
// links between them are non-owning raw pointers, and nothing changes them after loading.

#include <string>

#include "engine/core/Prefab.h"

namespace game {

class BulletSO {
public:
    std::string name;
    float damage = 0.0f;
    int characterHitCount = 0;
    float maxHitDistance = 0.0f;
    engine::Prefab bulletTemplate;   // bound by content from bulletTemplateName
    std::string bulletTemplateName;  // the object template the data names
};

}  // namespace game
