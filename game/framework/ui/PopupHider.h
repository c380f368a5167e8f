#pragma once
// A close button: a tap hides the popup on or above its object.

#include "engine/core/Component.h"

namespace game {

class IBasePopup;

class PopupHider : public engine::Component {
public:
    IBasePopup* popup = nullptr;  // on this object or an ancestor, so it lives as long as this

    void Awake() override;
    void OnTap();
};

}  // namespace game
