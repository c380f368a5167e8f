#pragma once
// The side the player chose and the opposing side's icon, kept for the whole run across scene
// loads. Before the first choice of a run the side is None.

#include <string>

#include "game/battle/sides/CharType.h"

namespace game {

class ChoosingSideManager {
public:
    static inline CharType currentCharType = CharType::None;
    static inline std::string selectedCharSprite;  // sprite name; empty until a side is chosen

    static void SetSide(CharType side, const std::string& opposingIcon) {
        currentCharType = side;
        selectedCharSprite = opposingIcon;
    }
    static CharType GetCurrentCharType() { return currentCharType; }
    static const std::string& GetSelectedCharSprite() { return selectedCharSprite; }
};

}  // namespace game
