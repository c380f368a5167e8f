#pragma once
// One button of the home menu bar. Selected, it grows to its target size, its icon pops from a
// third of its selected scale while it rises, and its background and highlight change;
// deselected, it goes back to the sizes it had at creation, the icon twice as fast. A new
// animation kills the one still running, so the last call always decides where it ends.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Sprite.h"
#include "game/home/menu/MenuType.h"

namespace engine {
class Button;
class Image;
class LayoutElement;
class RectTransform;
}  // namespace engine

namespace game {

class MenuButtonController : public engine::Component {
public:
    MenuType menuType = MenuType::Troop;
    float targetButtonWidth = 0.0f;
    float targetButtonHeight = 0.0f;
    float buttonAnimationTime = 0.25f;
    engine::Ease buttonEaseType = engine::Ease::OutBack;
    float targetIconHeight = 0.0f;
    float targetIconSize = 1.0f;
    float iconAnimationTime = 0.3f;
    engine::Ease iconEaseType = engine::Ease::OutBack;
    engine::Ref<engine::GameObject> highlight;
    engine::Ref<engine::Image> assignedIcon;
    engine::Ref<engine::Image> bg;
    engine::Sprite activeBG;
    engine::Sprite passiveBG;
    engine::Color activeColor = engine::Color::WHITE;
    engine::Color passiveColor = engine::Color::WHITE;

    bool isButtonSelected = false;
    float firstButtonHeight = 0.0f;
    float firstButtonWidht = 0.0f;
    engine::Vector2 firstIconPosition{0.0f, 0.0f};
    engine::Vector2 firstIconSize{1.0f, 1.0f};
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RectTransform> buttonRect;
    engine::Ref<engine::LayoutElement> buttonLayoutelement;
    engine::Ref<engine::RectTransform> iconRect;
    engine::TweenHandle buttonSequence;
    engine::TweenHandle iconSequence;

    void Awake() override;
    void OnDestroy() override;

    void SetToSelected();
    void SetToDeselected();
    engine::RectTransform* GetButtonRect() const { return buttonRect.Get(); }
    void SetButtonBG(bool isActive);
    void AnimateButton(float height, float width, float duration);
    void AnimateIcon(float sizeTo, float sizeFrom, float iconHeight, float duration);

    float GetButtonHeight() const;
    void SetButtonHeight(float height);
    float GetButtonWidth() const;
    void SetButtonWidth(float widht);
};

}  // namespace game
