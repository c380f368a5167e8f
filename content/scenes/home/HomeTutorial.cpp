#include "content/scenes/home/HomeParts.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/battle/hand/TutorialHand.h"
#include "game/tutorial/TutorialManager.h"

namespace content::home {

using namespace engine;

namespace {

// Over the button's lower right, pointing up at its icon; within the button's width, so the next tab
// does not cover it.
constexpr Vector2 HAND_OFFSET{80, -15};
constexpr Vector2 HAND_SIZE{150, 150};

}  // namespace

void BuildHomeTutorial(const MenuBar& bar, Button& play) {
    RectTransform& slot =
        ui::MakeRect(*bar.troop, {.name = "TutorialHand", .position = HAND_OFFSET, .size = HAND_SIZE});
    Image& picture = ui::MakeImage(
        slot, {.name = "Hand", .anchors = Anchors::Stretch(), .sprite = "icon_hand", .raycastTarget = false});
    game::TutorialHand& hand = slot.gameObject().AddComponent<game::TutorialHand>();
    hand.img = &picture;

    game::TutorialManager& tutorial =
        GameObject::Create("TutorialManager").AddComponent<game::TutorialManager>();
    tutorial.tutorialHand = &hand;
    tutorial.deActivedButtons = {&play, bar.play, bar.leaderboard};
}

}  // namespace content::home
