#pragma once
// The burst of gold stars the home scene plays on an upgrade and at the end of a leaderboard
// climb.

#include "content/prefabs/HomeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIParticleEffect.h"

namespace content::home {

struct StarBurstDef {
    int count = 30;
    float spread = 260.0f;
    float starSize = 24.0f;
    float seconds = 0.8f;
};

inline engine::UIParticleEffect& AddStarBurst(engine::GameObject& object, const StarBurstDef& def) {
    auto& burst = object.AddComponent<engine::UIParticleEffect>();
    burst.particleCount = def.count;
    burst.spread = def.spread;
    burst.particleSize = def.starSize;
    burst.duration = def.seconds;
    burst.color = GOLD_TEXT;
    burst.sprite = engine::Sprite("icon_star");
    return burst;
}

}  // namespace content::home
