/*
 * Translates between troop pointers and the catalogue positions saved as the player's deck. Edits
 * look up the index, change a local copy of the deck and hand it back to the shared dataFile with
 * Set; reads go through GetTroops, which both per-side lists build on. Because a saved index is a
 * position in assets, reordering the catalogue changes which troops an existing deck names.
 */
#include "game/battle/data/TroopDatabaseSO.h"

#include <algorithm>

namespace game {

void TroopDatabaseSO::ResetDataFileForTests() {
    dataFile = ValueFile<Data>("troopData", &Data::New);
}

int TroopDatabaseSO::IndexOf(const TroopSO* troopSO) const {
    // Without this test a null argument could match an empty slot in assets and return its index.
    if (troopSO == nullptr) return -1;
    auto found = std::find(assets.begin(), assets.end(), troopSO);
    return found != assets.end() ? static_cast<int>(found - assets.begin()) : -1;
}

void TroopDatabaseSO::SetTroopIndex(const TroopSO* troopSO) {
    const int index = IndexOf(troopSO);
    if (index < 0) return;
    Data deck = dataFile.Get();
    if (std::find(deck.troop.begin(), deck.troop.end(), index) == deck.troop.end())
        deck.troop.push_back(index);
    dataFile.Set(std::move(deck));
}

void TroopDatabaseSO::RemoveTroopIndex(const TroopSO* troopSO) {
    const int index = IndexOf(troopSO);
    if (index < 0) return;
    Data deck = dataFile.Get();
    auto found = std::find(deck.troop.begin(), deck.troop.end(), index);
    if (found != deck.troop.end()) deck.troop.erase(found);
    dataFile.Set(std::move(deck));
}

std::vector<TroopSO*> TroopDatabaseSO::GetTroops() const {
    std::vector<TroopSO*> troops;
    for (int index : dataFile.Get().troop) {
        TroopSO* troop = GetByIndex(index);
        if (troop != nullptr) troops.push_back(troop);
    }
    return troops;
}

std::vector<CharacterSO*> TroopDatabaseSO::GetCopCharacters() const {
    std::vector<CharacterSO*> characters;
    for (TroopSO* troop : GetTroops()) {
        // A skipped troop moves the later ones up, so the cop and pro lists need not line up by
        // position.
        if (troop->copCharacter != nullptr) characters.push_back(troop->copCharacter);
    }
    return characters;
}

std::vector<CharacterSO*> TroopDatabaseSO::GetProCharacters() const {
    std::vector<CharacterSO*> characters;
    for (TroopSO* troop : GetTroops()) {
        if (troop->proCharacter != nullptr) characters.push_back(troop->proCharacter);
    }
    return characters;
}

}  // namespace game
