/*
 * Draws random letters for an object's identifier, redrawing while the full form is already in
 * use. Only the bare letters are stored; the prefix is joined on at each read, so a change of
 * prefix type, custom prefix or active scene changes the full identifier without a new draw.
 */
#include "game/framework/save/PersistentIdentifier.h"

#include <algorithm>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace game {

void PersistentIdentifier::GenerateRandomIdentifier() {
    if (lockIdentifier || idLength <= 0) return;  // an empty identifier could never become unique
    // Holds full identifiers, so a draw must be prefixed before it is compared.
    std::vector<std::string> taken;
    for (const PersistentIdentifier* other : engine::FindObjectsOfType<PersistentIdentifier>(true)) {
        taken.push_back(other->GetIdentifier());
    }
    const int charCount = static_cast<int>(validIdentifierChars.size());
    std::string drawn;
    do {
        drawn.clear();
        for (int i = 0; i < idLength; ++i)
            drawn.push_back(validIdentifierChars[engine::Random::Range(0, charCount)]);
    } while (std::find(taken.begin(), taken.end(), WithPrefix(drawn)) != taken.end());
    identifier = drawn;
}

std::string PersistentIdentifier::GetIdentifier() const {
    return WithPrefix(identifier);
}

std::string PersistentIdentifier::WithPrefix(const std::string& id) const {
    switch (prependType) {
        case PrependType::Custom:
            // With customPrefix "door", "abc" reads as "door_abc"; an empty prefix still leaves
            // the underscore, "_abc".
            return customPrefix + "_" + id;
        case PrependType::SceneName:
            return engine::SceneManager::GetActiveScene().name() + "_" + id;
        case PrependType::None:
            break;
    }
    return id;
}

}  // namespace game
