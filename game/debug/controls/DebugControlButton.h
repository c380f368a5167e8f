#pragma once
// One button of the debug-button panel, made from the panel's template. It runs its tap action
// on a click, and its refresh predicate (when it has one) decides whether it can be tapped; the
// registry asks it on every physics step.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::KaltoDebugUtils {

class DebugControlButton : public engine::Component {
public:
    using TapCallback = std::function<void()>;
    using RefreshCallback = std::function<bool()>;

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button;  // the one on this object, found at creation
    TapCallback tapCallback;
    RefreshCallback refreshCallback;

    void Awake() override;

    void Initialize(const std::string& text, TapCallback tap, RefreshCallback refresh);
    void UpdateLabel(const std::string& text);
    // Interactable while the predicate holds; always without one.
    void UpdateState();
    void OnTap();
};

}  // namespace game::KaltoDebugUtils
