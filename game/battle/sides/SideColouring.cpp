/*
 * Resolves each entry to a side and tints its graphic, first from the stored side in Start, then
 * through the side screen's event until OnDestroy.
 */
#include "game/battle/sides/SideColouring.h"

#include "game/battle/sides/ChoosingSideManager.h"
#include "game/battle/sides/ChoosingSideUIManager.h"

namespace game {

CharType SideColouring::SideOf(const Entry& entry, CharType playerSide) {
    // Anything but Pros counts as Cops, so with None an opponent entry resolves to Pros.
    const CharType mine = playerSide == CharType::Pros ? CharType::Pros : CharType::Cops;
    if (!entry.opponent) return mine;
    return mine == CharType::Pros ? CharType::Cops : CharType::Pros;
}

void SideColouring::Start() {
    Paint(ChoosingSideManager::GetCurrentCharType());
    sides_ = ChoosingSideUIManager::instance;
    if (sides_) sides_->CharSellectedEvent.AddListener(this, &SideColouring::Paint);
}

void SideColouring::OnDestroy() {
    // Uses the reference kept by Start, so removal targets the same object that was subscribed to.
    if (sides_) sides_->CharSellectedEvent.RemoveListener(this, &SideColouring::Paint);
}

void SideColouring::Paint(CharType playerSide) {
    for (const Entry& entry : graphics) {
        if (!entry.graphic) continue;
        const engine::Color& side = SideOf(entry, playerSide) == CharType::Pros ? entry.pros : entry.cops;
        entry.graphic->color = {side.r, side.g, side.b, entry.graphic->color.a};
    }
}

}  // namespace game
