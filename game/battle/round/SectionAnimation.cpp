/*
 * Animates a lost heart. OnHealthLost claims the loser's next heart and starts a coroutine that
 * throws the stones at intervals; each stone then runs its own chain of tweens: spread, flight,
 * and a shrink that ends in the heart's dissolve. The chains outlive the coroutine, so their
 * callbacks test the stone and the heart again before using them.
 */
#include "game/battle/round/SectionAnimation.h"

#include "engine/core/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDissolve.h"

namespace game {

void SectionAnimation::OnHealthLost(bool isPlayerLosing) {
    HealthUI& winner = isPlayerLosing ? opponentUI : playerUI;
    HealthUI& loser = isPlayerLosing ? playerUI : opponentUI;
    // Claiming the heart advances the loser's index, so call this once per lost round; a second
    // call would aim at the following heart.
    engine::RectTransform* to = loser.GetTargetHeart();
    if (!to) return;
    StartCoroutine(PlayStoneAnimation(winner.origin, engine::Ref<engine::RectTransform>(to),
                                      isPlayerLosing ? -TURN_DEGREES : TURN_DEGREES));
}

engine::Routine SectionAnimation::PlayStoneAnimation(engine::Ref<engine::RectTransform> from,
                                                     engine::Ref<engine::RectTransform> to, float zRotation) {
    for (int i = 0; i < stoneCount; ++i) {
        // Tested before each throw, since either rectangle may be gone after the wait.
        if (!from || !to) co_return;
        ThrowStone(*from, to, i, zRotation);
        co_await engine::Seconds{STONE_INTERVAL};
    }
}

void SectionAnimation::ThrowStone(const engine::RectTransform& from,
                                  const engine::Ref<engine::RectTransform>& to, int index, float zRotation) {
    if (!stoneTemplate) return;
    const engine::Vector3 start = from.position();
    engine::GameObject& object =
        engine::Instantiate(stoneTemplate, start, engine::Euler({0, 0, zRotation}), &transform());
    engine::Ref<engine::GameObject> stone(&object);
    // Fans the stones out sideways: indexes 0, 1 and 2 go 0, 100 and 200 to the right of the
    // start, all 5 up.
    const engine::Vector3 spread = start + engine::Vector3(SPREAD_STEP * float(index), SPREAD_RISE, 0.0f);
    engine::TweenPosition(object.transform(), spread, SPREAD_SECONDS)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, stone, to] {
            if (!stone || !to) return;
            // Flight times differ per stone, from 1.0 to 1.6 s at the default flyDuration, so
            // stones may land out of throwing order.
            const float seconds = engine::Random::Range(flyDuration, FLY_STRETCH * flyDuration);
            engine::TweenPosition(stone->transform(), to->position(), seconds)
                .SetEase(engine::Ease::InOutQuad)
                .OnComplete([stone, to] {
                    if (!stone) return;
                    if (auto* image = stone->GetComponent<engine::Image>())
                        engine::TweenAlpha(*image, 0.0f, LAND_SECONDS);
                    // Shrinks alongside the fade, both 0.3 s; the stone is destroyed only once the
                    // shrink is done. The heart plays even if the stone is already gone.
                    engine::TweenScale(stone->transform(), 0.0f, LAND_SECONDS).OnComplete([stone, to] {
                        if (stone) engine::Object::Destroy(*stone);
                        if (!to) return;
                        if (auto* heart = to->GetComponent<engine::UIDissolve>()) heart->Play();
                    });
                });
        });
}

}  // namespace game
