#pragma once
// The troop catalogue (a troop's index is its position in `assets`) and the player's saved battle
// deck, kept as catalogue indices in the value file "troopData" in the order they were assigned.
//
// Data assets are plain objects owned by the asset store (content::Assets) for the whole run;
// links between them are non-owning raw pointers.

#include <vector>

#include "engine/io/Json.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/TroopSO.h"
#include "game/framework/save/SaveUtility.h"
#include "game/framework/save/SavedValueRule.h"
#include "game/framework/save/ValueFile.h"
#include "game/framework/utilities/BaseCollectionSO.h"

namespace game {

class TroopDatabaseSO : public BaseCollectionSO<TroopSO> {
public:
    // The whole body of the deck file, e.g. {"troop":[0,1,2]}.
    struct Data {
        std::vector<int> troop;

        static Data New() { return Data{{0, 1, 2}}; }

        friend void to_json(engine::Json& json, const Data& data) {
            json = engine::Json::object();
            json["troop"] = data.troop;
        }
        // A troop index is never negative; an entry that can't be read is skipped alone.
        static void ReadSkippingBadItems(const engine::Json& json, Data& data,
                                         SaveUtility::ReadReport& report) {
            SaveUtility::ReadListSkippingBadItems(json, "troop", data.troop, report, SavedRange(0));
            SaveUtility::ReportUnknownMembers(json, {"troop"}, report);
        }
    };

    // One deck for the whole run, read on first use; a missing or unusable file gives [0, 1, 2].
    static inline ValueFile<Data> dataFile{"troopData", &Data::New};

    // Tests: forget the deck in memory so the next use reads the current data folder.
    static void ResetDataFileForTests();

    // Appends the troop unless the deck holds it; the file is rewritten either way. A troop that
    // is not in the catalogue changes nothing.
    void SetTroopIndex(const TroopSO* troopSO);
    // Drops the troop's first occurrence and rewrites the file. A troop that is not in the
    // catalogue changes nothing.
    void RemoveTroopIndex(const TroopSO* troopSO);

    // The deck in saved order; saved indices outside the catalogue are skipped (they stay saved).
    std::vector<TroopSO*> GetTroops() const;
    // The deck's unit kinds for one side; troops without a kind for that side are skipped.
    std::vector<CharacterSO*> GetCopCharacters() const;
    std::vector<CharacterSO*> GetProCharacters() const;

private:
    int IndexOf(const TroopSO* troopSO) const;  // -1 when absent
};

}  // namespace game
