#pragma once
// The game's authored data assets: bullets, unit kinds, troops (the catalogue), the rarity table,
// the level table, the leaderboard table and the handles it is authored from, read from the JSON
// files of a data folder and linked by asset name.
//
// Assets owns every data asset; the rest of the game holds non-owning raw pointers to them, which
// stay valid for the whole run (a later Load keeps the earlier set alive). A file that is missing,
// unparsable or wrong in any field refuses the whole load with one error line naming the file and
// the field; the store is then empty but usable. Nothing here throws.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/battle/data/BulletSO.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/RarityDatabaseSO.h"
#include "game/battle/data/TroopDatabaseSO.h"
#include "game/battle/data/TroopSO.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/home/leaderboard/LeaderboardDataSO.h"

namespace content {

class Assets {
public:
    static constexpr const char* BULLETS_FILE = "bullets.json";
    static constexpr const char* CHARACTERS_FILE = "characters.json";
    static constexpr const char* TROOPS_FILE = "troops.json";
    static constexpr const char* RARITIES_FILE = "rarities.json";
    static constexpr const char* LEVELS_FILE = "levels.json";
    static constexpr const char* LEADERBOARD_FILE = "leaderboard.json";
    // The handles of NameList; a load hands them to it.
    static constexpr const char* NAMES_FILE = "names.json";
    // The opposing side's spawn areas: lineups and damage shares are authored for this many.
    static constexpr int OPPOSING_AREA_COUNT = 3;

    using TemplateResolver = std::function<engine::Prefab(const std::string& templateName)>;

    Assets();
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // The shared instance, loaded from DefaultFolder() on first use.
    static Assets& Get();
    // The shipped data: the assets folder's "data".
    static std::string DefaultFolder();

    // Replaces the assets with those of `folder`. False, with the store left empty, when any file
    // is broken.
    bool Load(const std::string& folder);
    bool IsLoaded() const { return loaded_; }

    game::TroopDatabaseSO& TroopDatabase();
    game::RarityDatabaseSO& RarityDatabase();
    const std::vector<game::LevelStatusManager::LevelInfo>& LevelTable() const;
    game::LeaderboardDataSO& Leaderboard();

    // nullptr when no asset has that name.
    game::BulletSO* FindBullet(const std::string& name) const;
    game::CharacterSO* FindCharacter(const std::string& name) const;
    game::TroopSO* FindTroop(const std::string& name) const;

    // In file order.
    std::vector<game::BulletSO*> Bullets() const;
    std::vector<game::CharacterSO*> Characters() const;

    // Fills every unit kind's visual template and every bullet's template from the names the data
    // gives. Returns how many names the resolver had no template for (each is logged).
    int BindTemplates(const TemplateResolver& resolve);
    // The same for the unit kinds' visual templates only, or the bullets' templates only.
    int BindVisualTemplates(const TemplateResolver& resolve);
    int BindBulletTemplates(const TemplateResolver& resolve);

private:
    struct Store;

    std::unique_ptr<Store> store_;                 // never null; empty until a load succeeds
    std::vector<std::unique_ptr<Store>> retired_;  // earlier sets, kept alive for their pointers
    bool loaded_ = false;
};

}  // namespace content
