#include "game/battle/data/TroopDatabaseSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/TroopSO.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// A catalogue of four troops, each with a unit kind on both sides except the last, which has no
// Pros kind.
class TroopDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        TroopDatabaseSO::ResetDataFileForTests();
        for (int i = 0; i < 4; ++i) {
            auto troop = std::make_unique<TroopSO>();
            troop->name = "Troop" + std::to_string(i);
            auto cop = std::make_unique<CharacterSO>();
            cop->name = "Cop" + troop->name;
            cop->OwnedTroopSO = troop.get();
            troop->copCharacter = cop.get();
            characters_.push_back(std::move(cop));
            if (i < 3) {
                auto pro = std::make_unique<CharacterSO>();
                pro->name = "Pro" + troop->name;
                pro->OwnedTroopSO = troop.get();
                troop->proCharacter = pro.get();
                characters_.push_back(std::move(pro));
            }
            // The raw pointer has to be taken before the next line moves `troop` and leaves it
            // null. The object itself stays at the same address, so the pointers stored in the
            // catalogue and the characters remain valid.
            database_.assets.push_back(troop.get());
            troops_.push_back(std::move(troop));
        }
        database_.name = "TroopDatabase";
    }
    void TearDown() override { TroopDatabaseSO::ResetDataFileForTests(); }

    TroopSO* Troop(int index) { return troops_[static_cast<size_t>(index)].get(); }
    // Returns the raw bytes, so the expected strings also fix the key, the order and the absence
    // of spaces.
    std::string DeckBytes() const { return ReadBytes(world_.dataDir() + "/troopData.kalto"); }
    void PlantDeck(const std::string& bytes) { WriteBytes(world_.dataDir() + "/troopData.kalto", bytes); }

    testing_support::TestWorld world_;
    // These two lists own the objects; the database and the links between troops and characters
    // are plain pointers. Being declared before the database, the lists are destroyed after it.
    std::vector<std::unique_ptr<TroopSO>> troops_;
    std::vector<std::unique_ptr<CharacterSO>> characters_;
    TroopDatabaseSO database_;
};

TEST_F(TroopDatabaseTest, AFreshInstallHasTheFirstThreeTroopsAndWritesThemAtOnce) {
    // Reading is enough to create the file: no edit comes before the check of its bytes.
    EXPECT_EQ(database_.GetTroops(), (std::vector<TroopSO*>{Troop(0), Troop(1), Troop(2)}));
    EXPECT_EQ(DeckBytes(), R"({"troop":[0,1,2]})");
    EXPECT_EQ(
        database_.GetCopCharacters(),
        (std::vector<CharacterSO*>{Troop(0)->copCharacter, Troop(1)->copCharacter, Troop(2)->copCharacter}));
    EXPECT_EQ(
        database_.GetProCharacters(),
        (std::vector<CharacterSO*>{Troop(0)->proCharacter, Troop(1)->proCharacter, Troop(2)->proCharacter}));
}

TEST_F(TroopDatabaseTest, DeckOrderIsAssignmentOrderNotSlotOrder) {
    // Starting from [0,1,2], the removal closes the gap to [0,2] and the new troop goes to the
    // end, rather than into the place of the one removed.
    database_.RemoveTroopIndex(Troop(1));
    database_.SetTroopIndex(Troop(3));

    EXPECT_EQ(DeckBytes(), R"({"troop":[0,2,3]})");
    EXPECT_EQ(database_.GetTroops(), (std::vector<TroopSO*>{Troop(0), Troop(2), Troop(3)}));
    // Troop 3 has no Pros kind, so that side's list is one shorter.
    EXPECT_EQ(database_.GetProCharacters(),
              (std::vector<CharacterSO*>{Troop(0)->proCharacter, Troop(2)->proCharacter}));
    EXPECT_EQ(database_.GetCopCharacters().size(), 3u);
}

TEST_F(TroopDatabaseTest, EditsThatChangeNothingStillRewriteTheFile) {
    // Without this the first edit would load the planted text instead of the starting deck.
    database_.GetTroops();  // loads the deck into memory

    // Text that is no valid deck shows whether the file was written: it is replaced only if the
    // edit saves the copy in memory.
    PlantDeck("stale");
    database_.SetTroopIndex(Troop(0));  // already in the deck
    EXPECT_EQ(DeckBytes(), R"({"troop":[0,1,2]})");

    PlantDeck("stale");
    database_.RemoveTroopIndex(Troop(3));  // not in the deck
    EXPECT_EQ(DeckBytes(), R"({"troop":[0,1,2]})");
}

TEST_F(TroopDatabaseTest, ATroopOutsideTheCatalogueIsNeitherAddedNorRemovedAndNothingIsWritten) {
    TroopSO stranger;
    database_.GetTroops();
    // Must come after the load above, so that the planted text can only disappear through a write.
    PlantDeck("untouched");

    database_.SetTroopIndex(&stranger);
    database_.RemoveTroopIndex(&stranger);
    database_.SetTroopIndex(nullptr);

    EXPECT_EQ(DeckBytes(), "untouched");
    EXPECT_EQ(database_.GetTroops().size(), 3u);
}

TEST_F(TroopDatabaseTest, SavedIndicesOutsideTheCatalogueAreSkippedButKept) {
    PlantDeck(R"({"troop":[5,0,7,0]})");

    // Duplicated indices give duplicated troops.
    EXPECT_EQ(database_.GetTroops(), (std::vector<TroopSO*>{Troop(0), Troop(0)}));
    EXPECT_EQ(DeckBytes(), R"({"troop":[5,0,7,0]})");

    database_.RemoveTroopIndex(Troop(0));  // only the first occurrence goes
    EXPECT_EQ(DeckBytes(), R"({"troop":[5,7,0]})");
}

TEST_F(TroopDatabaseTest, TheDeckStaysInMemoryAcrossUsesUntilReset) {
    database_.RemoveTroopIndex(Troop(2));
    // Ignored at first: the next read still gives the deck [0,1] from memory, and [3] is seen only
    // after the reset.
    PlantDeck(R"({"troop":[3]})");
    EXPECT_EQ(database_.GetTroops(), (std::vector<TroopSO*>{Troop(0), Troop(1)}));

    TroopDatabaseSO::ResetDataFileForTests();
    EXPECT_EQ(database_.GetTroops(), (std::vector<TroopSO*>{Troop(3)}));
}

TEST(CharacterSOTest, SpawnAmountFollowsTheRarityAndIsZeroOutsideTheEnumeration) {
    CharacterSO character;
    // Three different amounts, so a mix-up between the fields would show.
    character.commonAmount = 4;
    character.uncommonAmount = 6;
    character.rareAmount = 9;
    EXPECT_EQ(character.GetSpawnAmount(Rarity::Common), 4);
    EXPECT_EQ(character.GetSpawnAmount(Rarity::Uncommon), 6);
    EXPECT_EQ(character.GetSpawnAmount(Rarity::Rare), 9);
    // 3 and -1 lie just beyond either end of the enumeration, and both must give 0 rather than the
    // nearest amount.
    EXPECT_EQ(character.GetSpawnAmount(static_cast<Rarity>(3)), 0);
    EXPECT_EQ(character.GetSpawnAmount(static_cast<Rarity>(-1)), 0);
}

}  // namespace
}  // namespace game
