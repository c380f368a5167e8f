#pragma once
// The registry of debug buttons. Any component adds a button at run time through the static
// calls (a label, a tap action and optionally a predicate that says whether it can be tapped
// now) and keeps the handle to relabel or remove it. Outside development builds, or without a
// live registry, the calls do nothing and hand out `DebugControlRef::Invalid`, so callers need
// no checks of their own.
//
// It lives in the debug overlay, which survives scene loads, so handles stay valid for the whole
// run; a button stays until its caller removes it. Its creation step runs before every other
// component's, so components may register from their own creation or first-frame steps.

#include <map>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/debug/controls/DebugControlButton.h"
#include "game/debug/controls/DebugControlRef.h"
#include "game/framework/core/MonoSingleton.h"

namespace game::KaltoDebugUtils {

class DebugControlsManager : public MonoSingleton<DebugControlsManager> {
public:
    static constexpr int EXECUTION_ORDER = -9999;

    engine::Ref<engine::RectTransform> controlParent;
    engine::Prefab controlButtonTemplate;  // its root carries a DebugControlButton
    DebugControlRef cachedReference = DebugControlRef::Invalid;
    // Ordered by handle, which is registration order.
    std::map<DebugControlRef, engine::Ref<DebugControlButton>> buttonDict;

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void Awake() override;
    // Refreshes every button's interactable state at the physics rate.
    void FixedUpdate() override;

    static DebugControlRef RegisterControl(const std::string& label,
                                           DebugControlButton::TapCallback tapCallback,
                                           DebugControlButton::RefreshCallback refreshCallback = {});
    static void UpdateLabel(DebugControlRef reference, const std::string& label);
    static void RemoveControl(DebugControlRef reference);
    // True outside development builds or without a live registry.
    static bool IsInvalid();

    DebugControlRef CreateControl(const std::string& label, DebugControlButton::TapCallback tapCallback,
                                  DebugControlButton::RefreshCallback refreshCallback);
    void DestroyControl(DebugControlRef reference);
    void UpdateControlLabel(DebugControlRef reference, const std::string& label);

private:
    DebugControlRef GetNewReference();
    DebugControlButton* Find(DebugControlRef reference) const;
};

}  // namespace game::KaltoDebugUtils
