/*
 * Cycles an image through a list of sprite names. StartSpin shows the first and starts an endless
 * sequence that calls SpinStep after each interval; StopSpin ends it on a given sprite.
 */
#include "game/battle/selection/SlotMachineDynamic.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

void SlotMachineDynamic::OnDestroy() {
    // The endless sequence calls back into this object, so it must not outlive it.
    spinTween.Kill();
}

void SlotMachineDynamic::ShowSprite(const std::string& sprite) {
    if (slotImage) slotImage->SetSprite(sprite);
}

void SlotMachineDynamic::StartSpin(const std::vector<std::string>& sprites) {
    if (sprites.empty()) {
        engine::Log::Warning(EMPTY_LIST_LINE);
        return;
    }
    // A sequence left running would step the same index alongside the new one.
    spinTween.Kill();
    currentSprites = sprites;
    currentIndex = 0;
    isSpinning = true;
    ShowSprite(currentSprites.front());
    engine::Sequence& step = engine::Tweens::Sequence();
    step.AppendInterval(spinInterval).AppendCallback([this] { SpinStep(); });
    step.SetTarget(this).SetUpdate(true).SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart);
    spinTween = step;
}

void SlotMachineDynamic::SpinStep() {
    if (currentSprites.empty()) return;
    // Wraps at the end: three sprites go 0, 1, 2, 0.
    currentIndex = (currentIndex + 1) % int(currentSprites.size());
    ShowSprite(currentSprites[size_t(currentIndex)]);
}

void SlotMachineDynamic::StopSpin(const std::string& finalSprite) {
    if (!isSpinning) return;
    isSpinning = false;
    spinTween.Kill();
    ShowSprite(finalSprite);
}

}  // namespace game
