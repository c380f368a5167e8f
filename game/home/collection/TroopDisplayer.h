#pragma once
// One troop card: the troop's level ("LV.{0}"), the names and pictures of its cop and pro unit
// kinds, an in-deck tick and the level background shown for unlocked troops. The same card
// serves the collection grid (troop set by the scene), the deck row and the assign popup's list
// (troop set by SetData).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TroopSO;

class TroopDisplayer : public engine::Component {
public:
    TroopSO* troopSO = nullptr;  // non-owning; assets live for the run
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> copIcon;
    engine::Ref<engine::Image> proIcon;
    engine::Ref<engine::GameObject> checkIcon;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> copNameText;
    engine::Ref<engine::Text> proNameText;
    engine::Ref<engine::GameObject> levelBG;
    engine::Ref<engine::RectTransform> cardRect;

    void Awake() override;
    void Start() override;

    void SetData(TroopSO* currentTroopSO);
    void UpdateLevel();
    void SetCheckState(bool state);
    engine::RectTransform* GetCardRect() const { return cardRect.Get(); }

private:
    void ShowPictures();
};

}  // namespace game
