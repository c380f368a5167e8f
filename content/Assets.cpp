/*
 * Reads the game's data tables from the JSON files of one folder, checks them and links them into
 * one set of asset objects. The order follows the references: bullets, characters that point at
 * bullets, troops that point at characters, then the links from characters back to troops; the
 * remaining tables come after. The first problem found is logged and ends the load, and an empty
 * set then takes the place of the current one. Replaced sets are retired instead of freed, so
 * pointers given out earlier stay valid. Object templates are bound separately, through a resolver
 * that the caller supplies.
 */
#include "content/Assets.h"

#include <climits>
#include <cmath>
#include <exception>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "game/home/leaderboard/NameList.h"

namespace content {

using game::BulletSO;
using game::CharacterSO;
using game::TroopSO;
using LevelInfo = game::LevelStatusManager::LevelInfo;
using OpponentInfo = game::LevelStatusManager::OpponentInfo;
using Reward = game::LevelStatusManager::Reward;

namespace {

// One complete set of assets; the store owns every asset it links.
struct AssetSet {
    // These names stand in a set that no file has filled; a successful load overwrites them with
    // the names from the files.
    AssetSet() {
        troopDatabase.name = "TroopDatabase";
        rarityDatabase.name = "RarityDatabase";
        leaderboard.name = "LeaderboardData";
    }

    // Each asset is held through its own pointer, so its address stays the same while the list
    // grows. The raw pointers between assets depend on that.
    std::vector<std::unique_ptr<BulletSO>> bullets;
    std::vector<std::unique_ptr<CharacterSO>> characters;
    std::vector<std::unique_ptr<TroopSO>> troops;
    // Holds raw pointers into `troops`, so it must not outlive this set.
    game::TroopDatabaseSO troopDatabase;
    game::RarityDatabaseSO rarityDatabase;
    std::vector<LevelInfo> levels;
    game::LeaderboardDataSO leaderboard;
    std::vector<std::string> names;
};

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// A stream prints short forms: 0.5 stays "0.5", where std::to_string would give "0.500000".
std::string NumberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Compares names exactly, in list order, and returns null when none matches. The list keeps
// ownership of the result.
template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& assets, const std::string& name) {
    for (const auto& asset : assets) {
        if (asset->name == name) return asset.get();
    }
    return nullptr;
}

// Reads the members of one JSON object and reports the first problem as one log line:
// "<file>: <subject> field '<field>' <problem>".
class Fields {
public:
    Fields(std::string file, std::string subject, const engine::Json& object)
        : file_(std::move(file)), subject_(std::move(subject)), object_(object) {}

    // Once the asset's name is known, later lines name the asset instead of its position.
    void SetSubject(std::string subject) { subject_ = std::move(subject); }
    const std::string& subject() const { return subject_; }

    // The result is false in all cases, so that a reader can log and give up in one statement:
    // return Fail(...).
    bool Fail(const std::string& field, const std::string& problem) const {
        std::string line = file_ + ": ";
        // The subject is empty for the root object of a file, and the line then goes straight from
        // the file name to the field.
        if (!subject_.empty()) line += subject_ + " ";
        engine::Log::Error(line + "field " + Quoted(field) + " " + problem);
        return false;
    }

    // A member set to null counts as missing. The pointer returned leads into the JSON object and
    // lives only as long as that does.
    const engine::Json* Member(const std::string& field) const {
        auto found = object_.find(field);
        if (found == object_.end() || found->is_null()) {
            Fail(field, "is missing");
            return nullptr;
        }
        return &*found;
    }

    // Both limits are inclusive, and `out` keeps its old value when the check fails.
    bool Int(const std::string& field, int& out, int min = INT_MIN, int max = INT_MAX) const {
        const engine::Json* value = Member(field);
        if (value == nullptr) return false;
        // A number written with a fraction part is refused even if it is whole: 3 passes, 3.0 does
        // not.
        if (!value->is_number_integer()) return Fail(field, "must be a whole number");
        bool fits = true;
        int64_t number = 0;
        // The parser keeps non-negative numbers as unsigned 64-bit values. They are compared
        // before the conversion to a signed type, because 18446744073709551615 would otherwise
        // turn into -1 and could pass a range that allows negatives.
        if (value->is_number_unsigned()) {
            const uint64_t unsignedNumber = value->get<uint64_t>();
            fits = unsignedNumber <= static_cast<uint64_t>(INT_MAX);
            number = fits ? static_cast<int64_t>(unsignedNumber) : INT64_MAX;
        } else {
            number = value->get<int64_t>();
        }
        if (!fits || number < min || number > max) {
            // The upper limit is named only when the caller set one.
            std::string range = max == INT_MAX
                                    ? "at least " + std::to_string(min)
                                    : "between " + std::to_string(min) + " and " + std::to_string(max);
            return Fail(field, "must be " + range + " (is " + value->dump() + ")");
        }
        // The number lies within two int limits by now, so the cast loses nothing.
        out = static_cast<int>(number);
        return true;
    }

    // Whole numbers are accepted too, so a file may hold 1 instead of 1.0.
    bool Float(const std::string& field, float& out, float min, float max) const {
        const engine::Json* value = Member(field);
        if (value == nullptr) return false;
        if (!value->is_number()) return Fail(field, "must be a number");
        return CheckFloat(field, value->get<double>(), out, min, max);
    }

    // Takes the number itself instead of a field's value, so that ReadShares can check the
    // elements of a list with it. The comparison is done in double before narrowing: 1e300 is
    // refused as out of range instead of overflowing a float.
    bool CheckFloat(const std::string& field, double number, float& out, float min, float max) const {
        if (!std::isfinite(number) || number < min || number > max) {
            return Fail(field, "must be between " + NumberText(min) + " and " + NumberText(max) + " (is " +
                                   NumberText(number) + ")");
        }
        out = static_cast<float>(number);
        return true;
    }

    bool Bool(const std::string& field, bool& out) const {
        const engine::Json* value = Member(field);
        if (value == nullptr) return false;
        if (!value->is_boolean()) return Fail(field, "must be true or false");
        out = value->get<bool>();
        return true;
    }

    // Empty text is refused, so a name or reference read through here has at least one character.
    bool Text(const std::string& field, std::string& out) const {
        const engine::Json* value = Member(field);
        if (value == nullptr) return false;
        if (!value->is_string() || value->get<std::string>().empty())
            return Fail(field, "must be a non-empty text");
        out = value->get<std::string>();
        return true;
    }

    // On success `out` points into the JSON document, which the caller must keep alive while it
    // walks the list.
    bool List(const std::string& field, const engine::Json*& out, bool nonEmpty) const {
        const engine::Json* value = Member(field);
        if (value == nullptr) return false;
        if (!value->is_array()) return Fail(field, "must be a list");
        if (nonEmpty && value->empty()) return Fail(field, "must not be empty");
        out = value;
        return true;
    }

    // A member naming another asset; `kind` is "troop", "character" or "bullet".
    template <class T>
    bool Reference(const std::string& field, const std::vector<std::unique_ptr<T>>& assets, const char* kind,
                   T*& out) const {
        // The search covers only what `assets` holds at this moment, so the list referred to must
        // be loaded before the entries that name it.
        std::string name;
        if (!Text(field, name)) return false;
        out = FindNamed(assets, name);
        if (out == nullptr) return Fail(field, std::string("names unknown ") + kind + " " + Quoted(name));
        return true;
    }

private:
    std::string file_;
    std::string subject_;
    // A reference, not a copy: the parsed document must outlive this reader.
    const engine::Json& object_;
};

// Reads one data file into `root`, which must be a JSON object.
bool ReadDataFile(const std::string& folder, const std::string& file, engine::Json& root) {
    // The folder is used only to open the file; log lines carry the bare file name.
    const std::string path = engine::Paths::Combine(folder, file);
    std::string text;
    std::string error;
    if (!engine::File::ReadAllText(path, text, error)) {
        engine::Log::Error(file + ": can't read the file: " + error);
        return false;
    }
    if (!engine::ParseJson(text, root, error)) {
        engine::Log::Error(file + ": not valid JSON: " + error);
        return false;
    }
    if (!root.is_object()) {
        engine::Log::Error(file + ": the file must hold one JSON object");
        return false;
    }
    return true;
}

// The list member `field` of the file's root object, whose entries must be objects.
bool ReadEntries(const std::string& file, const engine::Json& root, const std::string& field,
                 const char* kind, const engine::Json*& entries) {
    // The empty subject stands for the file's root object. `entries` ends up pointing into `root`,
    // so the caller has to keep `root` for as long as it reads them.
    Fields top(file, "", root);
    if (!top.List(field, entries, true)) return false;
    // All entries are checked before the first one is read, so the loaders can treat each as an
    // object without testing again.
    for (size_t i = 0; i < entries->size(); ++i) {
        if (!(*entries)[i].is_object()) {
            engine::Log::Error(file + ": " + kind + " " + std::to_string(i) + " must be a JSON object");
            return false;
        }
    }
    return true;
}

// Reads the entry's "name" and makes it the subject of later lines; names must be unique.
template <class T>
bool ReadName(Fields& fields, const std::vector<std::unique_ptr<T>>& earlier, const char* kind,
              std::string& name) {
    if (!fields.Text("name", name)) return false;
    // Set before the check for repeats, so that the line names the asset: "bullet 'X' field 'name'
    // repeats an earlier bullet".
    fields.SetSubject(std::string(kind) + " " + Quoted(name));
    // `earlier` does not hold the current entry yet, because the loaders store an asset only after
    // all its fields are read. Of two equal names, the second is the one reported.
    if (FindNamed(earlier, name) != nullptr)
        return fields.Fail("name", std::string("repeats an earlier ") + kind);
    return true;
}

bool LoadBullets(const std::string& folder, AssetSet& store) {
    const std::string file = Assets::BULLETS_FILE;
    engine::Json root;
    const engine::Json* entries = nullptr;
    if (!ReadDataFile(folder, file, root) || !ReadEntries(file, root, "bullets", "bullet", entries))
        return false;
    for (size_t i = 0; i < entries->size(); ++i) {
        // Positions count from 0, so "bullet 2" is the third entry of the list.
        Fields fields(file, "bullet " + std::to_string(i), (*entries)[i]);
        auto bullet = std::make_unique<BulletSO>();
        if (!ReadName(fields, store.bullets, "bullet", bullet->name)) return false;
        // The chain stops at the first field that fails, which keeps the log to one line per load.
        if (!fields.Float("damage", bullet->damage, 0.0f, 1e6f) ||
            !fields.Int("characterHitCount", bullet->characterHitCount, 1) ||
            !fields.Float("maxHitDistance", bullet->maxHitDistance, 0.0f, 1e3f) ||
            !fields.Text("bulletTemplateName", bullet->bulletTemplateName)) {
            return false;
        }
        store.bullets.push_back(std::move(bullet));
    }
    return true;
}

// Needs the bullets in `store`. Fills `owners` side by side with store.characters: owners[i] is
// the troop name given by character i.
bool LoadCharacters(const std::string& folder, AssetSet& store, std::vector<std::string>& owners) {
    const std::string file = Assets::CHARACTERS_FILE;
    engine::Json root;
    const engine::Json* entries = nullptr;
    if (!ReadDataFile(folder, file, root) || !ReadEntries(file, root, "characters", "character", entries)) {
        return false;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        Fields fields(file, "character " + std::to_string(i), (*entries)[i]);
        auto character = std::make_unique<CharacterSO>();
        std::string owner;
        if (!ReadName(fields, store.characters, "character", character->name)) return false;
        // The owning troop is linked once the troops are read.
        if (!fields.Text("OwnedTroopSO", owner) ||
            !fields.Text("visualTemplateName", character->visualTemplateName) ||
            !fields.Reference("bulletSO", store.bullets, "bullet", character->bulletSO) ||
            !fields.Text("charSprite", character->charSprite) ||
            !fields.Text("charHeadSprite", character->charHeadSprite) ||
            !fields.Bool("isVehicle", character->isVehicle) ||
            !fields.Bool("isLineerShooting", character->isLineerShooting) ||
            !fields.Text("charName", character->charName) ||
            !fields.Int("commonAmount", character->commonAmount, 0) ||
            !fields.Int("uncommonAmount", character->uncommonAmount, 0) ||
            !fields.Int("rareAmount", character->rareAmount, 0) ||
            !fields.Int("spawnPositionSpacing", character->spawnPositionSpacing, 1)) {
            return false;
        }
        // Both lists grow together, and only for a complete character; LinkOwners pairs them by
        // index.
        owners.push_back(owner);
        store.characters.push_back(std::move(character));
    }
    return true;
}

// Needs the characters in `store`, since each troop refers to two of them.
bool LoadTroops(const std::string& folder, AssetSet& store) {
    const std::string file = Assets::TROOPS_FILE;
    engine::Json root;
    const engine::Json* entries = nullptr;
    if (!ReadDataFile(folder, file, root) || !ReadEntries(file, root, "troops", "troop", entries))
        return false;
    for (size_t i = 0; i < entries->size(); ++i) {
        Fields fields(file, "troop " + std::to_string(i), (*entries)[i]);
        auto troop = std::make_unique<TroopSO>();
        if (!ReadName(fields, store.troops, "troop", troop->name)) return false;
        if (!fields.Reference("copCharacter", store.characters, "character", troop->copCharacter) ||
            !fields.Reference("proCharacter", store.characters, "character", troop->proCharacter) ||
            !fields.Int("unlockTargetPoint", troop->unlockTargetPoint, 0) ||
            !fields.Int("baseCost", troop->baseCost, 0) || !fields.Int("turnAmount", troop->turnAmount, 0) ||
            !fields.Int("baseDamage", troop->baseDamage, 0) ||
            !fields.Int("damageIncreaseAmount", troop->damageIncreaseAmount, 0) ||
            !fields.Int("baseHP", troop->baseHP, 1) ||
            !fields.Int("hpIncreaseAmount", troop->hpIncreaseAmount, 0)) {
            return false;
        }
        // Compared by address, which is enough because both pointers come from the same list.
        if (troop->copCharacter == troop->proCharacter) {
            return fields.Fail("proCharacter", "names the same character as 'copCharacter'");
        }
        store.troops.push_back(std::move(troop));
    }
    Fields top(file, "", root);
    if (!top.Text("name", store.troopDatabase.name)) return false;
    // The database lists the troops in the order of the file, without owning them.
    for (const auto& troop : store.troops) store.troopDatabase.assets.push_back(troop.get());
    return true;
}

// Characters and troops name each other, so neither file can be resolved in full on its first
// reading. Character loading keeps the owner's name as text, and this second pass turns it into a
// pointer once both lists exist.
bool LinkOwners(AssetSet& store, const std::vector<std::string>& owners) {
    for (size_t i = 0; i < store.characters.size(); ++i) {
        CharacterSO& character = *store.characters[i];
        character.OwnedTroopSO = FindNamed(store.troops, owners[i]);
        if (character.OwnedTroopSO == nullptr) {
            engine::Log::Error(std::string(Assets::CHARACTERS_FILE) + ": character " +
                               Quoted(character.name) + " field 'OwnedTroopSO' names unknown troop " +
                               Quoted(owners[i]));
            return false;
        }
    }
    return true;
}

// A troop's unit kinds must name that troop as their owner, or the battle would read another
// troop's health and cooldown for them.
bool CheckUnitKindsBelongToTheirTroops(const AssetSet& store) {
    // Must run after LinkOwners, as it follows each character's owner without a null check. Since
    // a character has one owner, this also stops two troops from sharing a character: if A and B
    // both name a character owned by A, the line is logged for B.
    for (const auto& troop : store.troops) {
        for (auto [field, character] : {std::pair{"copCharacter", troop->copCharacter},
                                        std::pair{"proCharacter", troop->proCharacter}}) {
            if (character->OwnedTroopSO == troop.get()) continue;
            engine::Log::Error(std::string(Assets::TROOPS_FILE) + ": troop " + Quoted(troop->name) +
                               " field " + Quoted(field) + " names character " + Quoted(character->name) +
                               ", which belongs to troop " + Quoted(character->OwnedTroopSO->name));
            return false;
        }
    }
    return true;
}

// The names must match exactly, capital letter included; "rare" is refused.
bool ReadRarity(const Fields& fields, game::Rarity& out) {
    std::string name;
    if (!fields.Text("rarity", name)) return false;
    if (name == "Common") {
        out = game::Rarity::Common;
    } else if (name == "Uncommon") {
        out = game::Rarity::Uncommon;
    } else if (name == "Rare") {
        out = game::Rarity::Rare;
    } else {
        return fields.Fail("rarity", "must be Common, Uncommon or Rare (is " + Quoted(name) + ")");
    }
    return true;
}

bool LoadRarities(const std::string& folder, AssetSet& store) {
    const std::string file = Assets::RARITIES_FILE;
    engine::Json root;
    const engine::Json* entries = nullptr;
    if (!ReadDataFile(folder, file, root) || !ReadEntries(file, root, "rarities", "rarity entry", entries)) {
        return false;
    }
    Fields top(file, "", root);
    if (!top.Text("name", store.rarityDatabase.name)) return false;
    for (size_t i = 0; i < entries->size(); ++i) {
        Fields fields(file, "rarity entry " + std::to_string(i), (*entries)[i]);
        game::RarityEntry entry;
        if (!ReadRarity(fields, entry.rarity) || !fields.Float("weight", entry.weight, 0.0f, 1.0f) ||
            !fields.Int("maxCount", entry.maxCount, 0)) {
            return false;
        }
        // Stored by value in file order.
        store.rarityDatabase.rarities.push_back(entry);
    }
    return true;
}

// Needs the troops in `store`. An empty list is valid and leaves the lineup without groups.
bool ReadLineup(const Fields& level, const std::string& field, const AssetSet& store,
                std::vector<OpponentInfo>& out) {
    const engine::Json* groups = nullptr;
    if (!level.List(field, groups, false)) return false;
    for (size_t i = 0; i < groups->size(); ++i) {
        const engine::Json& group = (*groups)[i];
        if (!group.is_object())
            return level.Fail(field, "group " + std::to_string(i) + " must be a JSON object");
        // The subject is built up from the level's own, so a log line can read "level 4
        // FirstOpponentSpawnInfo group 0 field 'spawnCount' ...".
        Fields fields(std::string(Assets::LEVELS_FILE),
                      level.subject() + " " + field + " group " + std::to_string(i), group);
        OpponentInfo info;
        // Area indices count from 0, so the highest one allowed is one less than the number of
        // areas.
        if (!fields.Reference("troopSO", store.troops, "troop", info.troopSO) ||
            !fields.Int("spawnCount", info.spawnCount, 0) ||
            !fields.Int("spawnAreaIndex", info.spawnAreaIndex, 0, Assets::OPPOSING_AREA_COUNT - 1)) {
            return false;
        }
        out.push_back(info);
    }
    return true;
}

// At least one reward is required, though its amount may be 0.
bool ReadRewards(const Fields& level, const std::string& field, std::vector<Reward>& out) {
    const engine::Json* rewards = nullptr;
    if (!level.List(field, rewards, true)) return false;
    for (size_t i = 0; i < rewards->size(); ++i) {
        const engine::Json& reward = (*rewards)[i];
        if (!reward.is_object())
            return level.Fail(field, "reward " + std::to_string(i) + " must be a JSON object");
        Fields fields(std::string(Assets::LEVELS_FILE),
                      level.subject() + " " + field + " reward " + std::to_string(i), reward);
        Reward entry;
        std::string type;
        if (!fields.Int("amount", entry.amount, 0) || !fields.Text("type", type)) return false;
        // Gold is the one type accepted here; another type needs its own branch before a data file
        // can use it.
        if (type != "Gold") return fields.Fail("type", "must be Gold (is " + Quoted(type) + ")");
        entry.type = game::ResourceType::Gold;
        out.push_back(entry);
    }
    return true;
}

bool ReadShares(const Fields& level, std::vector<float>& out) {
    const std::string field = "groupDamagePercentage";
    const engine::Json* shares = nullptr;
    // Empty lists are let through because the count check below refuses them with a message that
    // tells how many shares are needed.
    if (!level.List(field, shares, false)) return false;
    if (static_cast<int>(shares->size()) != Assets::OPPOSING_AREA_COUNT) {
        return level.Fail(field, "must hold " + std::to_string(Assets::OPPOSING_AREA_COUNT) +
                                     " shares, one per opposing area (holds " +
                                     std::to_string(shares->size()) + ")");
    }
    for (const engine::Json& share : *shares) {
        if (!share.is_number()) return level.Fail(field, "must hold numbers");
        float value = 0.0f;
        // Negative shares down to -1 are valid input, and both ends of the range are included.
        if (!level.CheckFloat(field, share.get<double>(), value, -1.0f, 1.0f)) return false;
        out.push_back(value);
    }
    return true;
}

bool LoadLevels(const std::string& folder, AssetSet& store) {
    const std::string file = Assets::LEVELS_FILE;
    engine::Json root;
    const engine::Json* entries = nullptr;
    if (!ReadDataFile(folder, file, root) || !ReadEntries(file, root, "levels", "level", entries))
        return false;
    for (size_t i = 0; i < entries->size(); ++i) {
        const engine::Json& object = (*entries)[i];
        // Levels have no name, so log lines refer to them by position throughout.
        Fields fields(file, "level " + std::to_string(i), object);
        LevelInfo level;
        // The lineups look up their troops in `store`, so the troops file must have been read
        // before this one.
        if (!fields.Int("sceneBuildIndex", level.sceneBuildIndex, 0) ||
            !fields.Int("playerPoint", level.playerPoint, 0) ||
            !ReadLineup(fields, "FirstOpponentSpawnInfo", store, level.FirstOpponentSpawnInfo) ||
            !ReadLineup(fields, "SecondOpponentSpawnInfo", store, level.SecondOpponentSpawnInfo) ||
            !ReadLineup(fields, "ThirdOpponentSpawnInfo", store, level.ThirdOpponentSpawnInfo) ||
            !ReadShares(fields, level.groupDamagePercentage) ||
            !fields.Float("missChance", level.missChance, 0, 1) ||
            !fields.Int("maxMissCount", level.maxMissCount, 0) ||
            !fields.Int("maxHitCount", level.maxHitCount, 0) ||
            !ReadRewards(fields, "winRewards", level.winRewards) ||
            !ReadRewards(fields, "failRewards", level.failRewards)) {
            return false;
        }
        // The table keeps the order of the file, so moving a level within the file changes its
        // index.
        store.levels.push_back(std::move(level));
    }
    return true;
}

bool LoadLeaderboard(const std::string& folder, AssetSet& store) {
    const std::string file = Assets::LEADERBOARD_FILE;
    engine::Json root;
    if (!ReadDataFile(folder, file, root)) return false;
    Fields top(file, "", root);
    const engine::Json* entries = nullptr;
    // Filled in place. If a later row fails, the half-filled table goes away with the whole set,
    // which Load discards.
    game::LeaderboardDataSO& table = store.leaderboard;
    if (!top.Text("name", table.name) || !top.Int("entryCount", table.entryCount, 0) ||
        !top.Int("maxPoints", table.maxPoints, 0) || !top.List("entries", entries, false)) {
        return false;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        if (!(*entries)[i].is_object())
            return top.Fail("entries", "row " + std::to_string(i) + " must be a JSON object");
        Fields fields(file, "row " + std::to_string(i), (*entries)[i]);
        game::LeaderboardDataSO::Entry entry;
        if (!fields.Text("name", entry.name) || !fields.Int("points", entry.points, 0)) return false;
        table.entries.push_back(std::move(entry));
    }
    return true;
}

bool LoadNames(const std::string& folder, AssetSet& store) {
    const std::string file = Assets::NAMES_FILE;
    engine::Json root;
    const engine::Json* names = nullptr;
    if (!ReadDataFile(folder, file, root)) return false;
    Fields top(file, "", root);
    if (!top.List("names", names, false)) return false;
    for (size_t i = 0; i < names->size(); ++i) {
        // The entries are plain texts, not objects, so they are checked here without a field
        // reader of their own.
        const engine::Json& name = (*names)[i];
        if (!name.is_string() || name.get<std::string>().empty())
            return top.Fail("names", "entry " + std::to_string(i) + " must be a non-empty text");
        store.names.push_back(name.get<std::string>());
    }
    return true;
}

bool LoadInto(const std::string& folder, AssetSet& store) {
    // Needed only between LoadCharacters and LinkOwners, so it is not part of the set.
    std::vector<std::string> owners;
    // The && chain runs left to right and stops at the first failure. Each step relies on those
    // before it: moving troops ahead of characters, for example, would make their references
    // unknown.
    return LoadBullets(folder, store) && LoadCharacters(folder, store, owners) && LoadTroops(folder, store) &&
           LinkOwners(store, owners) && CheckUnitKindsBelongToTheirTroops(store) &&
           LoadRarities(folder, store) && LoadLevels(folder, store) && LoadLeaderboard(folder, store) &&
           LoadNames(folder, store);
}

}  // namespace

// Gives the class a named type to hold, while AssetSet itself stays private to this source file.
struct Assets::Store : AssetSet {};

// Starts with an empty set, so the accessors have a store to read even before the first load.
Assets::Assets() : store_(std::make_unique<Store>()) {}
// Defined here, where Store is a complete type, as the unique_ptr needs that to delete it.
Assets::~Assets() = default;

// The first call loads the default folder. The flag is set before loading, so a failed attempt is
// not repeated by later calls; they get the empty set until Load is called again.
Assets& Assets::Get() {
    static Assets instance;
    static bool attempted = false;
    if (!attempted) {
        attempted = true;
        instance.Load(DefaultFolder());
    }
    return instance;
}

std::string Assets::DefaultFolder() {
    return engine::Paths::Combine(engine::Paths::AssetsFolder(), "data");
}

// Replaces the current set whether or not the load succeeds; the result tells which of the two
// happened. The new assets have no templates bound yet, so BindTemplates must follow before those
// are used.
bool Assets::Load(const std::string& folder) {
    auto fresh = std::make_unique<Store>();
    bool loaded = false;
    // An exception thrown while reading counts as a failed load: it is logged, and `loaded` stays
    // false.
    try {
        loaded = LoadInto(folder, *fresh);
    } catch (const std::exception& error) {
        engine::Log::Error("Assets: loading " + Quoted(folder) + " failed: " + error.what());
    }
    // Throws away what was read before the failure, so that callers don't meet characters without
    // an owner or a table cut short.
    if (!loaded) fresh = std::make_unique<Store>();
    // Kept because callers may still hold pointers into the old set. Memory therefore grows with
    // each load until this object is destroyed.
    retired_.push_back(std::move(store_));
    store_ = std::move(fresh);
    loaded_ = loaded;
    // Done after a failed load as well, which leaves the name list empty instead of holding the
    // names of the old set.
    game::NameList::names = store_->names;
    return loaded;
}

// Refers to the set current at the time of the call. After another Load, a reference taken earlier
// still shows the retired set, so fetch it again.
game::TroopDatabaseSO& Assets::TroopDatabase() {
    return store_->troopDatabase;
}
game::RarityDatabaseSO& Assets::RarityDatabase() {
    return store_->rarityDatabase;
}
const std::vector<LevelInfo>& Assets::LevelTable() const {
    return store_->levels;
}
game::LeaderboardDataSO& Assets::Leaderboard() {
    return store_->leaderboard;
}

// Returns null for an unknown name. The asset stays owned by the store, as with the two lookups
// below.
BulletSO* Assets::FindBullet(const std::string& name) const {
    return FindNamed(store_->bullets, name);
}
CharacterSO* Assets::FindCharacter(const std::string& name) const {
    return FindNamed(store_->characters, name);
}
TroopSO* Assets::FindTroop(const std::string& name) const {
    return FindNamed(store_->troops, name);
}

// Builds a new list on each call, in file order; the pointers in it are not owned by the caller.
std::vector<BulletSO*> Assets::Bullets() const {
    std::vector<BulletSO*> bullets;
    for (const auto& bullet : store_->bullets) bullets.push_back(bullet.get());
    return bullets;
}

std::vector<CharacterSO*> Assets::Characters() const {
    std::vector<CharacterSO*> characters;
    for (const auto& character : store_->characters) characters.push_back(character.get());
    return characters;
}

namespace {

// Fills `slot` from the resolver; a name it has no template for is logged and counted.
int BindTemplate(const Assets::TemplateResolver& resolve, engine::Prefab& slot,
                 const std::string& templateName, const std::string& owner) {
    // An empty resolver is allowed and leaves the slot empty. The slot is overwritten either way,
    // so binding again with a resolver that lacks the name clears an earlier template.
    slot = resolve ? resolve(templateName) : engine::Prefab{};
    if (slot) return 0;
    engine::Log::Warning("Assets: no object template named " + Quoted(templateName) + " for " + owner);
    return 1;
}

}  // namespace

int Assets::BindTemplates(const TemplateResolver& resolve) {
    // Kept as a statement of its own because C++ does not fix the order in which the two operands
    // of a sum are evaluated; this way visuals are bound, and their warnings logged, before
    // bullets.
    const int missingVisuals = BindVisualTemplates(resolve);
    return missingVisuals + BindBulletTemplates(resolve);
}

// Works on the current set only and goes on after a failure, so one run reports all names without
// a template. Returns how many there were.
int Assets::BindVisualTemplates(const TemplateResolver& resolve) {
    int missing = 0;
    for (const auto& character : store_->characters) {
        missing += BindTemplate(resolve, character->visualTemplate, character->visualTemplateName,
                                "character " + Quoted(character->name));
    }
    return missing;
}

// Can be called without the visual step, as each of the two fills a different kind of slot.
int Assets::BindBulletTemplates(const TemplateResolver& resolve) {
    int missing = 0;
    for (const auto& bullet : store_->bullets) {
        missing += BindTemplate(resolve, bullet->bulletTemplate, bullet->bulletTemplateName,
                                "bullet " + Quoted(bullet->name));
    }
    return missing;
}

}  // namespace content
