#pragma once
// The spinning picture of a troop card: it steps through the deal's unit pictures on real time
// until the reveal stops it on the card's own.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace game {

class SlotMachineDynamic : public engine::Component {
public:
    static constexpr const char* EMPTY_LIST_LINE = "SlotMachine: Sprite listesi boş olamaz!";

    engine::Ref<engine::Image> slotImage;
    float spinInterval = 0.1f;
    bool isSpinning = false;
    int currentIndex = 0;
    engine::TweenHandle spinTween;
    std::vector<std::string> currentSprites;  // sprite names

    void OnDestroy() override;

    void StartSpin(const std::vector<std::string>& sprites);
    // Does nothing unless a spin runs.
    void StopSpin(const std::string& finalSprite);
    void SpinStep();

private:
    void ShowSprite(const std::string& sprite);
};

}  // namespace game
