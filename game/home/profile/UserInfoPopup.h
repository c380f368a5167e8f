#pragma once
// The profile: the player's name, point total (pending points included) and the rank the
// leaderboard shows, with a button that opens the name popup over it.

#include "engine/core/Ref.h"
#include "game/framework/ui/BasePopup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UserInfoPopup : public BasePopup<UserInfoPopup> {
public:
    engine::Ref<engine::Button> nameChangeOpener;
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> pointText;
    engine::Ref<engine::Text> rankingText;

    void Awake() override;
    void Start() override;
    void Show() override;

    void OnNameChanged();
    void OnTapNameChangeButton();
};

}  // namespace game
