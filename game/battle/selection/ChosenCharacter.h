#pragma once
// The badge of the latest pick: it pops in with the unit kind's picture in the deal's colours
// and stays until the pick's units start to spawn. Created by the selection popup 0.25 s after
// the pick and destroyed by itself 0.1 s after it closes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace game {

class CharacterSO;
class PlayerCharacterSpawner;

class ChosenCharacter : public engine::Component {
public:
    static constexpr float GROW_SCALE = 1.2f;
    static constexpr float GROW_SECONDS = 0.3f;
    static constexpr float SETTLE_SECONDS = 0.2f;
    static constexpr float CLOSE_DELAY = 0.1f;

    engine::Ref<engine::Image> charIcon;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> border;
    CharacterSO* characterSO = nullptr;  // non-owning
    engine::TweenHandle tween;

    void Start() override;
    void OnDestroy() override;

    void SetCharData(CharacterSO* character);
    void PlayAnim();
    void CloseChoosenCharacter();

private:
    engine::Ref<PlayerCharacterSpawner> spawner_;
    bool closing_ = false;
};

}  // namespace game
