#pragma once
// A burst of small sprites spreading out from its element's centre and fading over the run.

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEffect.h"

namespace engine {

class UIParticleEffect : public UIEffect {
public:
    int particleCount = 20;
    float spread = 200.0f;       // canvas units the particles travel
    float particleSize = 16.0f;  // canvas units
    Color color = Color::WHITE;
    Sprite sprite;  // a plain square when empty
};

}  // namespace engine
