#pragma once
// The lineup a spawn area held at the first turn of a round: what it brings back when the next
// round starts.

namespace game {

class CharacterSO;

class SavedOwnedChars {
public:
    CharacterSO* characterSO = nullptr;
    int charCount = 0;
};

}  // namespace game
