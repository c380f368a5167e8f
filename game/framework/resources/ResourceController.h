#pragma once
// One currency counter on a screen's display: it owns the count, shows it on a label, flashes the
// display on changes and keeps the count in the "Resources" store, at most one write per 0.1 s
// of game time. Sums stop at the int limits, so no saved count can wrap. Every scene's counter of a type
// shares the count through that store.
//
// Icon flights: copies of the display's icon fly in from a world position (crediting the amount
// when they arrive) or out to a target when gold is spent.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"
#include "game/framework/resources/ResourceType.h"
#include "game/framework/save/ValueDatabase.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ResourceController : public engine::Component {
public:
    using ResourceChangedDelegate = engine::Event<ResourceController&>;
    using DelayedResourceChangedDelegate = engine::Event<ResourceController&>;
    // Called once an added amount has arrived.
    using ResourceAddCallbackDelegate = std::function<void()>;
    // Called with the target once a spent icon has arrived (also when the target died meanwhile).
    using ResourceSpendCallbackDelegate = std::function<void(engine::Ref<engine::Transform>)>;

    // The store every counter reads at creation and writes through the throttle.
    class Save {
    public:
        static inline ValueDatabase<int> resources{"Resources", SavedRange(0)};  // counts
        // Tests: forget the store in memory so the next use reads the current data folder.
        static void ResetForTests();
    };

    static constexpr float SAVE_INTERVAL_SECONDS = 0.1f;
    static inline const engine::Color FLASH_RED{1, 0, 0, 1};
    static inline const engine::Color FLASH_GREEN{0, 1, 0, 1};

    ResourceChangedDelegate ResourceChangedEvent;
    DelayedResourceChangedDelegate ResourceChangedDelayedEvent;
    int startingCount = 0;
    ResourceType resourceType = ResourceType::Gold;
    // Carries an image and, inside it, a label used only by the flying copies.
    engine::Ref<engine::RectTransform> resourceIcon;
    engine::Ref<engine::Text> resourceCountText;
    bool needsSave = false;
    int resourceCount = 0;
    float lastSaveTimestamp = 0.0f;  // game time after which the next write may happen
    std::string saveName;
    engine::Sprite iconSprite;

    void Awake() override;
    void Update() override;

    int GetResource() const { return resourceCount; }
    // Shows and marks the count for saving; the write waits for the throttle.
    void SetResource(int count);
    // Adds with a flash: green for a gain, red for a loss or for nothing at all.
    void AddResource(int amount);
    // Takes the amount (any amount not above the count, negative ones included) with a red flash;
    // false, with no change and no flash, when the count is too small.
    bool TrySpendResource(int amount);
    // Adds without animation.
    void ModifyResource(int amount);
    void QueueSave() { needsSave = true; }

    // One icon flies from the world position (default: in front of the main camera) into the
    // display; the amount is credited on arrival.
    void AddResourceWithIcon(int amount, float scale, bool showAmount,
                             ResourceAddCallbackDelegate callback = {});
    void AddResourceWithIcon(int amount, engine::Vector3 worldPos, float scale, bool showAmount,
                             ResourceAddCallbackDelegate callback = {});
    // Icons burst out from the world position, then fly in; the amount is credited when the icon
    // made last arrives. Fewer than one icon does nothing.
    void AddScatteredResource(int amount, int iconCount, float scatterScale, float iconScale,
                              ResourceAddCallbackDelegate callback = {});
    void AddScatteredResource(int amount, engine::Vector3 worldPos, int iconCount, float scatterScale,
                              float iconScale, ResourceAddCallbackDelegate callback = {});
    // TrySpendResource, then, on success with a live target, an icon flies out to it.
    bool TrySpendResourceWithIcon(int amount, engine::Ref<engine::Transform> spendTarget, float scale,
                                  ResourceSpendCallbackDelegate callback = {}, bool showAmount = false);

    // One unit in front of the main camera.
    static engine::Vector3 GetDefaultIconPos();

private:
    void UpdateText();
    void PerformSave();
    void AnimateIconAndText(const engine::Color& colour);
    // A copy of the icon under the same parent, at the same place, growing from nothing to
    // `iconScale`; nullptr without an icon.
    engine::RectTransform* CloneResourceIcon(float iconScale);
    engine::RectTransform* CloneResourceIconWithText(int amount, float iconScale);
    void MoveCloneAndCollect(int amount, engine::RectTransform& copy, ResourceAddCallbackDelegate callback);
    // An arrival: credits the amount, flashes green and calls back.
    void Collect(int amount, const ResourceAddCallbackDelegate& callback);
    void PlaceAtScreenPointOf(engine::RectTransform& copy, const engine::Vector3& worldPos) const;
    engine::Routine SpendFlight(engine::Ref<engine::Transform> target, ResourceSpendCallbackDelegate callback,
                                engine::Ref<engine::RectTransform> copy);
};

}  // namespace game
