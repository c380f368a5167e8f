#pragma once
// Sound and haptics switches over the stored settings. Opening sets the toggles from what is
// stored before it listens to them, so opening changes nothing; each flip is applied and stored
// at once. The listeners exist only while the popup is shown.

#include "engine/core/Ref.h"
#include "game/framework/ui/BasePopup.h"

namespace engine {
class Toggle;
}

namespace game {

class SettingsPopup : public BasePopup<SettingsPopup> {
public:
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> hapticToggle;

    void Show() override;
    void Hide() override;

    void OnSoundToggled(bool state);
    void OnHapticToggled(bool state);

private:
    void StopListening();
};

}  // namespace game
