#pragma once
// A button that opens the settings.

#include "engine/core/Component.h"

namespace game {

class SettingsPopupOpener : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
