#pragma once
// Paints what marks the player's side and the opponent's (fields, bars, plates, banners) in the
// colours of the sides they stand for: the player's graphics take the chosen side's colour, the
// opponent's the other side's. It paints once it starts, from the side kept for the run (the
// Cops before any choice), and again whenever the side screen reports a choice. Only the
// colours' red, green and blue change; their opacity stays with whatever fades them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "game/battle/sides/CharType.h"

namespace game {

class ChoosingSideUIManager;

class SideColouring : public engine::Component {
public:
    struct Entry {
        engine::Ref<engine::Graphic> graphic;
        engine::Color cops;
        engine::Color pros;
        bool opponent = false;  // stands for the side the player did not choose
    };

    std::vector<Entry> graphics;

    // The side a graphic stands for, given the player's.
    static CharType SideOf(const Entry& entry, CharType playerSide);

    void Start() override;
    void OnDestroy() override;

    void Paint(CharType playerSide);

private:
    engine::Ref<ChoosingSideUIManager> sides_;
};

}  // namespace game
