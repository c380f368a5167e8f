/*
 * Keeps an integer count in step with a label, a stored value and its listeners, and animates
 * gains and losses. After Awake has loaded the count, changes made here go through SetResource,
 * which refreshes the label, marks the count for saving and raises the immediate event; Update
 * does the throttled write later and raises the delayed event. Gains shown with icons run from
 * clone to placement to flight and change the count in Collect at the landing, while a spend
 * changes it first and flies afterwards. Tween callbacks and the spend coroutine outlive the call
 * that starts them, so they hold Refs and test them before use.
 */
#include "game/framework/resources/ResourceController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Saturating.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/camera/CameraManager.h"

namespace game {

namespace {

constexpr float LABEL_FLASH_SECONDS = 0.5f;
constexpr float ICON_PRESSED_SCALE = 0.55f;
constexpr float ICON_PRESS_SECONDS = 0.05f;
constexpr float ICON_RELEASE_SECONDS = 0.2f;
constexpr float ICON_RELEASE_OVERSHOOT = 2.0f;
constexpr float COPY_GROW_SECONDS = 0.1f;
// The flight in runs from 0.25 s to 0.25 + 0.5 = 0.75 s, which is when the shrink starts; the copy
// has vanished by 0.85 s. The lifetime of 2 s has to stay above that sum, or the copy would be
// destroyed before it lands and collects.
constexpr float FLIGHT_IN_DELAY = 0.25f;
constexpr float FLIGHT_IN_SECONDS = 0.5f;
constexpr float FLIGHT_IN_SHRINK_DELAY = 0.75f;
constexpr float FLIGHT_IN_SHRINK_SECONDS = 0.1f;
constexpr float FLIGHT_IN_COPY_LIFETIME = 2.0f;
// Scatter distances are fractions of the screen width: on a screen 1000 pixels wide with a
// scatterScale of 1, an icon bursts 100 to 400 pixels away.
constexpr float SCATTER_MIN_DISTANCE = 0.1f;
constexpr float SCATTER_MAX_DISTANCE = 0.4f;
constexpr float SCATTER_SECONDS = 0.5f;
constexpr float SCATTER_SECONDS_JITTER = 0.1f;
// Counted from the start of SpendFlight, the flight covers about 0.25 s to 0.75 s and the shrink
// 0.7 s to 0.85 s, so the copy begins to shrink just before it reaches the target.
constexpr float SPEND_SHRINK_DELAY = 0.7f;
constexpr float SPEND_SHRINK_SECONDS = 0.15f;
constexpr float SPEND_START_DELAY = 0.25f;
constexpr float SPEND_FLIGHT_SECONDS = 0.5f;
constexpr float SPEND_COPY_LIFETIME = 1.0f;

// Copies a user-interface element with its layout, image and label, and its children likewise.
engine::RectTransform& CopyElement(const engine::RectTransform& source, engine::Transform* parent) {
    engine::GameObject& copy =
        engine::GameObject::CreateWith<engine::RectTransform>(source.gameObject().name, parent);
    auto& rect = static_cast<engine::RectTransform&>(copy.transform());
    rect.SetAnchors(source.anchorMin(), source.anchorMax());
    rect.SetPivot(source.pivot());
    rect.SetSizeDelta(source.sizeDelta());
    rect.SetAnchoredPosition3D(source.anchoredPosition3D());
    rect.SetLocalRotation(source.localRotation());
    rect.SetLocalScale(source.localScale());
    copy.layer = source.gameObject().layer;

    // Image and Text are the components carried over; anything else attached to the source element
    // is not recreated on the copy.
    if (const auto* image = source.gameObject().GetComponent<engine::Image>()) {
        auto& imageCopy = copy.AddComponent<engine::Image>();
        imageCopy.color = image->color;
        imageCopy.raycastTarget = image->raycastTarget;
        imageCopy.type = image->type;
        imageCopy.fillMethod = image->fillMethod;
        imageCopy.fillOrigin = image->fillOrigin;
        imageCopy.fillClockwise = image->fillClockwise;
        imageCopy.fillCenter = image->fillCenter;
        imageCopy.preserveAspect = image->preserveAspect;
        imageCopy.SetSprite(image->sprite());
        imageCopy.SetFillAmount(image->fillAmount());
    }
    if (const auto* text = source.gameObject().GetComponent<engine::Text>()) {
        auto& textCopy = copy.AddComponent<engine::Text>();
        textCopy.color = text->color;
        textCopy.raycastTarget = text->raycastTarget;
        textCopy.text = text->text;
        textCopy.fontSize = text->fontSize;
        textCopy.alignment = text->alignment;
        textCopy.wrapping = text->wrapping;
        textCopy.richText = text->richText;
        textCopy.font = text->font;
    }
    for (int i = 0; i < source.childCount(); ++i) {
        // A child without a RectTransform is skipped together with everything below it.
        if (const auto* child = dynamic_cast<const engine::RectTransform*>(&source.GetChild(i))) {
            CopyElement(*child, &rect);
        }
    }
    // Uses the element's own active flag, not its parents' state, so a part that is switched off
    // in the source stays off in the copy.
    copy.SetActive(source.gameObject().activeSelf());
    return rect;
}

// Both ends of the growth are given, so the result does not depend on the scale CopyElement took
// over, which may be a half-pressed one if the icon was being animated at that moment.
engine::Tweener<engine::Vector3>& GrowFromNothing(engine::Transform& transform, float scale) {
    return engine::TweenScale(transform, scale, COPY_GROW_SECONDS).From(engine::Vector3(0.0f));
}

}  // namespace

void ResourceController::Save::ResetForTests() {
    resources.Unload();
}

void ResourceController::Awake() {
    // The name is the key for both the read and the write below, so it has to be set before
    // either.
    saveName = std::string(ResourceTypeName(resourceType));
    if (resourceIcon) {
        if (const auto* image = resourceIcon->gameObject().GetComponent<engine::Image>())
            iconSprite = image->sprite();
        // The display's own label is blanked, so plain copies carry no text;
        // CloneResourceIconWithText writes the amount into its copy alone.
        if (auto* label = resourceIcon->gameObject().GetComponentInChildren<engine::Text>(true))
            label->text.clear();
    }
    resourceCount = Save::resources.Get(saveName, startingCount);
    // This write goes straight to the store without waiting for the throttle, and no change event
    // is raised for the loaded count.
    PerformSave();
    UpdateText();
}

void ResourceController::Update() {
    // Despite its name, lastSaveTimestamp holds the earliest time for the next write: after a
    // write at 5.0 s it is 5.1, and changes made in between are covered by one later write of the
    // newest count.
    if (!needsSave || !(lastSaveTimestamp < engine::Time::time())) return;
    // The flag is cleared before the event is raised, so a listener that changes the count again
    // sets it anew and gets its own write.
    needsSave = false;
    lastSaveTimestamp = engine::Time::time() + SAVE_INTERVAL_SECONDS;
    PerformSave();
    ResourceChangedDelayedEvent.Raise(*this);
}

// The event comes last, so listeners already see the new count and label. The store may still hold
// the old value at that point; code that needs the written one listens to the delayed event.
void ResourceController::SetResource(int count) {
    resourceCount = count;
    UpdateText();
    needsSave = true;
    ResourceChangedEvent.Raise(*this);
}

void ResourceController::AddResource(int amount) {
    // Zero skips SetResource, so there is no event and no save, just the flash.
    if (amount == 0) {
        AnimateIconAndText(FLASH_RED);
        return;
    }
    // Saturating: a count of 2147483640 plus 10 stops at 2147483647 instead of wrapping to a
    // negative number.
    SetResource(engine::SaturatingAdd(resourceCount, amount));
    AnimateIconAndText(amount > 0 ? FLASH_GREEN : FLASH_RED);
}

bool ResourceController::TrySpendResource(int amount) {
    // With a count of 7, an amount of 10 is refused and 7 is accepted, leaving 0. An accepted zero
    // flashes but raises no event.
    if (resourceCount < amount) return false;
    if (amount != 0) SetResource(engine::SaturatingSubtract(resourceCount, amount));
    AnimateIconAndText(FLASH_RED);
    return true;
}

void ResourceController::ModifyResource(int amount) {
    // Still goes through SetResource, so listeners and the save see the change although nothing
    // flashes.
    if (amount != 0) SetResource(engine::SaturatingAdd(resourceCount, amount));
}

void ResourceController::UpdateText() {
    if (resourceCountText) resourceCountText->text = std::to_string(resourceCount);
}

void ResourceController::PerformSave() {
    Save::resources.Set(saveName, resourceCount);
}

void ResourceController::AnimateIconAndText(const engine::Color& colour) {
    if (resourceCountText) {
        // The label starts at the given colour and fades to white, so white is its resting colour
        // after the first flash, whatever it was set to before.
        engine::TweenColor(*resourceCountText, engine::Color::WHITE, LABEL_FLASH_SECONDS).From(colour);
    }
    if (resourceIcon) {
        engine::Ref<engine::RectTransform> icon = resourceIcon;
        // The press takes the icon from 1 to 0.55 in 0.05 s, then the release brings it back in
        // 0.2 s, swinging past 1 on the way. Fixed start scales keep repeated presses from
        // shrinking the icon further and further.
        engine::TweenScale(*icon, ICON_PRESSED_SCALE, ICON_PRESS_SECONDS)
            .From(engine::Vector3(1.0f))
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([icon] {
                // The icon can be destroyed during the press, so it is tested again before the
                // release starts.
                if (!icon) return;
                engine::TweenScale(*icon, 1.0f, ICON_RELEASE_SECONDS)
                    .From(engine::Vector3(ICON_PRESSED_SCALE))
                    .SetEase(engine::Ease::OutBack, ICON_RELEASE_OVERSHOOT);
            });
    }
}

engine::RectTransform* ResourceController::CloneResourceIcon(float iconScale) {
    if (!resourceIcon) return nullptr;
    engine::RectTransform* copy = nullptr;
    {
        engine::ConstructionScope scope;
        // Sharing the icon's parent matters: MoveCloneAndCollect flies the copy to the icon's
        // local position, which means the same place only under the same parent.
        copy = &CopyElement(*resourceIcon, resourceIcon->parent());
    }
    GrowFromNothing(*copy, iconScale);
    return copy;
}

engine::RectTransform* ResourceController::CloneResourceIconWithText(int amount, float iconScale) {
    engine::RectTransform* copy = CloneResourceIcon(iconScale);
    // An amount of zero returns the copy with its label still blank.
    if (!copy || amount == 0) return copy;
    if (auto* label = copy->gameObject().GetComponentInChildren<engine::Text>(true)) {
        label->text = std::to_string(amount);
        // std::to_string writes a minus but no plus, so 250 becomes "+250" in green while -250 is
        // already "-250" and turns red.
        if (amount > 0) label->text.insert(label->text.begin(), '+');
        label->color = amount > 0 ? FLASH_GREEN : FLASH_RED;
    }
    return copy;
}

void ResourceController::MoveCloneAndCollect(int amount, engine::RectTransform& copy,
                                             ResourceAddCallbackDelegate callback) {
    // Scheduled before anything else, so the copy is also removed when the icon is gone and the
    // amount is collected at once.
    engine::Object::Destroy(copy.gameObject(), FLIGHT_IN_COPY_LIFETIME);
    if (!resourceIcon) {
        Collect(amount, callback);
        return;
    }
    // The destination is read once, just below, and is not followed during the flight, so the
    // layout must be current first or the copy would head for an outdated place.
    resourceIcon->EnsureLayoutUpToDate();
    engine::Ref<ResourceController> self(this);
    engine::TweenLocalPosition(copy, resourceIcon->localPosition(), FLIGHT_IN_SECONDS)
        .SetDelay(FLIGHT_IN_DELAY)
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([self, amount, callback = std::move(callback)] {
            // If the counter was destroyed during the flight, nothing is credited and the callback
            // does not run.
            if (self) self->Collect(amount, callback);
        });
    engine::TweenScale(copy, 0.0f, FLIGHT_IN_SHRINK_SECONDS).SetDelay(FLIGHT_IN_SHRINK_DELAY);
}

// Zero is a normal input: scattered icons that carry no amount land here and just flash. The
// callback runs last, so it can read the updated count.
void ResourceController::Collect(int amount, const ResourceAddCallbackDelegate& callback) {
    if (amount != 0) SetResource(resourceCount + amount);
    AnimateIconAndText(FLASH_GREEN);
    if (callback) callback();
}

engine::Vector3 ResourceController::GetDefaultIconPos() {
    const engine::Camera* camera = CameraManager::GetMainCamera();
    if (!camera) return engine::Vector3(0.0f);
    const engine::Transform& view = camera->transform();
    // A point straight ahead projects to the middle of the camera's view, so default flights start
    // from the screen centre.
    return view.position() + view.forward();
}

void ResourceController::PlaceAtScreenPointOf(engine::RectTransform& copy,
                                              const engine::Vector3& worldPos) const {
    // Without a camera there is no screen point: the copy starts where the icon is.
    const engine::Camera* camera = CameraManager::GetMainCamera();
    if (!camera) return;
    // Screen pixels are used directly as canvas positions, which requires a canvas whose world
    // units are screen pixels; the scatter distances rely on the same.
    const engine::Vector3 screenPoint = camera->WorldToScreenPoint(worldPos);
    // Keep the copy in the canvas plane; the screen point's depth is the camera distance.
    copy.SetPosition(engine::Vector3(screenPoint.x, screenPoint.y, copy.position().z));
}

void ResourceController::AddResourceWithIcon(int amount, float scale, bool showAmount,
                                             ResourceAddCallbackDelegate callback) {
    AddResourceWithIcon(amount, GetDefaultIconPos(), scale, showAmount, std::move(callback));
}

void ResourceController::AddResourceWithIcon(int amount, engine::Vector3 worldPos, float scale,
                                             bool showAmount, ResourceAddCallbackDelegate callback) {
    engine::RectTransform* copy =
        showAmount ? CloneResourceIconWithText(amount, scale) : CloneResourceIcon(scale);
    if (!copy) {
        // Nothing can fly without an icon; the gold must still arrive.
        Collect(amount, callback);
        return;
    }
    // The flight has no start value of its own and leaves from wherever the copy stands, so
    // placing comes first.
    PlaceAtScreenPointOf(*copy, worldPos);
    MoveCloneAndCollect(amount, *copy, std::move(callback));
}

void ResourceController::AddScatteredResource(int amount, int iconCount, float scatterScale, float iconScale,
                                              ResourceAddCallbackDelegate callback) {
    AddScatteredResource(amount, GetDefaultIconPos(), iconCount, scatterScale, iconScale,
                         std::move(callback));
}

void ResourceController::AddScatteredResource(int amount, engine::Vector3 worldPos, int iconCount,
                                              float scatterScale, float iconScale,
                                              ResourceAddCallbackDelegate callback) {
    const float screenWidth = static_cast<float>(engine::World::Current().platform().ScreenSize().x);
    const engine::Vector3 outOfScreen(0.0f, 0.0f, -1.0f);
    engine::Ref<ResourceController> self(this);
    // Handled before the loop because CloneResourceIcon returns nullptr just when the icon is
    // missing; past this test the loop can use its copies without checking them. The whole amount
    // is collected once, not per icon.
    if (iconCount >= 1 && !resourceIcon) {
        // Nothing can fly without an icon; the gold must still arrive.
        Collect(amount, callback);
        return;
    }
    for (int i = 0; i < iconCount; ++i) {
        engine::RectTransform* copy = CloneResourceIcon(iconScale);
        const float angle = engine::Random::Range(0.0f, 360.0f);
        // Turning the up vector about the depth axis gives a random direction within the canvas
        // plane.
        const engine::Vector3 direction = engine::AngleAxis(angle, outOfScreen) * engine::VECTOR3_UP;
        const float distance =
            engine::Random::Range(SCATTER_MIN_DISTANCE, SCATTER_MAX_DISTANCE) * screenWidth * scatterScale;
        PlaceAtScreenPointOf(*copy, worldPos);
        const float duration =
            SCATTER_SECONDS + engine::Random::Range(-SCATTER_SECONDS_JITTER, SCATTER_SECONDS_JITTER);
        // One icon carries the full amount, so nothing is split or rounded: with five icons, the
        // one with i == 4 brings everything and the other four bring 0. Burst times vary from 0.4
        // s to 0.6 s, so it need not be the last to land.
        const bool carriesAmount = i == iconCount - 1;
        engine::Ref<engine::RectTransform> copyRef(copy);
        // The callback is copied into each closure rather than moved, because the next pass of the
        // loop needs it again.
        engine::TweenPosition(*copy, copy->position() + direction * distance, duration)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([self, copyRef, carriesAmount, amount, callback] {
                if (!self || !copyRef) return;
                self->MoveCloneAndCollect(carriesAmount ? amount : 0, *copyRef,
                                          carriesAmount ? callback : ResourceAddCallbackDelegate{});
            });
    }
}

bool ResourceController::TrySpendResourceWithIcon(int amount, engine::Ref<engine::Transform> spendTarget,
                                                  float scale, ResourceSpendCallbackDelegate callback,
                                                  bool showAmount) {
    const bool spent = TrySpendResource(amount);
    // The amount is already deducted here. Without a target the result is still true, but no icon
    // flies and the callback is not called.
    if (!spent || !spendTarget) return spent;
    engine::RectTransform* copy =
        showAmount ? CloneResourceIconWithText(-amount, scale) : CloneResourceIcon(scale);
    if (copy) {
        StartCoroutine(
            SpendFlight(spendTarget, std::move(callback), engine::Ref<engine::RectTransform>(copy)));
    } else if (callback) {
        callback(spendTarget);  // no icon to fly: the caller still hears that the spend is done
    }
    return spent;
}

engine::Routine ResourceController::SpendFlight(engine::Ref<engine::Transform> target,
                                                ResourceSpendCallbackDelegate callback,
                                                engine::Ref<engine::RectTransform> copy) {
    engine::Ref<engine::Camera> camera(CameraManager::GetMainCamera());
    engine::TweenScale(*copy, 0.0f, SPEND_SHRINK_SECONDS).SetDelay(SPEND_SHRINK_DELAY);
    co_await engine::Seconds{SPEND_START_DELAY};

    // Read after the wait, so the flight leaves from where the icon is now; if the icon has gone,
    // the copy's own place serves instead.
    const engine::Vector3 start = resourceIcon ? resourceIcon->position()
                                  : copy       ? copy->position()
                                               : engine::Vector3(0);
    // Without a camera the target has no screen point; the copy then stays where it starts. The
    // copy keeps to the canvas plane.
    auto screenPointOfTarget = [&] {
        // The lambda dereferences target without a test, so its callers check target first. Its
        // captures by reference stay valid across the waits because they live in the coroutine's
        // frame.
        if (!camera) return start;
        const engine::Vector3 point = camera->WorldToScreenPoint(target->position());
        return engine::Vector3(point.x, point.y, start.z);
    };
    engine::Vector3 end = target ? screenPointOfTarget() : start;
    float elapsed = 0.0f;
    while (elapsed < SPEND_FLIGHT_SECONDS) {
        // The end point follows a moving target. If the target dies on the way, end keeps its last
        // value and the copy finishes its flight there.
        if (target) end = screenPointOfTarget();
        const float progress = elapsed / SPEND_FLIGHT_SECONDS;
        // Squaring makes the copy start slowly and speed up: at 0.25 s progress is 0.5 and t is
        // 0.25, a quarter of the way.
        const float t = std::min(progress * progress, 1.0f);
        if (copy) copy->SetPosition(start + (end - start) * t);
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The loop stops before t reaches 1, so the copy is put exactly on the target here, and the
    // wait that follows gives that position a frame on screen.
    if (target && copy) copy->SetPosition(screenPointOfTarget());
    co_await engine::NextFrame{};

    if (copy) {
        // Hidden at once and destroyed a second later, so the callback below runs with the copy
        // already out of sight.
        copy->gameObject().SetActive(false);
        engine::Object::Destroy(copy->gameObject(), SPEND_COPY_LIFETIME);
    }
    if (callback) callback(target);
}

}  // namespace game
