#pragma once
// The profile button of the home scene: shows the player's name and opens the profile.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UserInfoPopupOpener : public engine::Component {
public:
    engine::Ref<engine::Button> infoOpener;
    engine::Ref<engine::Text> nameLabel;

    void Awake() override;
    void Start() override;

    void OnTap();
    void OnNameChanged();
};

}  // namespace game
