/*
 * Checks how an identifier is drawn, prefixed and locked. The random source is replaced by a
 * scripted one, so a test picks the letters and counts the draws to see whether a redraw happened.
 * Uniqueness is judged on prefix and letters together, against the other identifiers in the world.
 */
#include "game/framework/save/PersistentIdentifier.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/core/Random.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Feeds Random unit values that pick the given letters of the identifier alphabet.
void ScriptLetters(const std::string& letters) {
    // Each value is the middle of its letter's slot, so rounding cannot tip it into a neighbour: c
    // gives 2.5 / 26, about 0.096. The queue is shared because the source outlives this call. It
    // must hold enough letters, since front() on an empty deque is undefined.
    auto queue = std::make_shared<std::deque<double>>();
    for (char letter : letters) queue->push_back((letter - 'a' + 0.5) / 26.0);
    engine::Random::SetSourceForTests([queue] {
        double next = queue->front();
        queue->pop_front();
        return next;
    });
}

TEST(PersistentIdentifierTest, DrawsTenLettersAndRedrawsWhileTheFullIdentifierIsTaken) {
    testing_support::TestWorld world;
    engine::GameObject& taken = engine::GameObject::Create("Taken");
    auto& existing = taken.AddComponent<PersistentIdentifier>();
    existing.identifier = "aaaaaaaaaa";
    existing.prependType = PersistentIdentifier::PrependType::Custom;
    existing.customPrefix = "door";
    taken.SetActive(false);  // inactive ones count too

    auto& fresh = engine::GameObject::Create("Fresh").AddComponent<PersistentIdentifier>();
    fresh.prependType = PersistentIdentifier::PrependType::Custom;
    // The same prefix as the taken one makes the first draw collide as door_aaaaaaaaaa.
    fresh.customPrefix = "door";
    ScriptLetters(
        "aaaaaaaaaa"
        "abcdefghij");
    const uint64_t before = engine::Random::DrawCount();
    fresh.GenerateRandomIdentifier();

    // Ten draws for the rejected letters and ten for the accepted ones.
    EXPECT_EQ(engine::Random::DrawCount() - before, 20u);
    EXPECT_EQ(fresh.identifier, "abcdefghij");
    EXPECT_EQ(fresh.GetIdentifier(), "door_abcdefghij");
}

TEST(PersistentIdentifierTest, PrefixesFollowThePrependTypeAndALockedIdentifierStays) {
    testing_support::TestWorld world;
    world.world().RegisterTestScene("Vault", [](engine::Scene&) {});
    world.world().LoadSceneImmediately("Vault");
    auto& id = engine::GameObject::Create("Id").AddComponent<PersistentIdentifier>();
    id.identifier = "qwertyuiop";
    id.customPrefix = "chest";

    EXPECT_EQ(id.GetIdentifier(), "qwertyuiop");
    id.prependType = PersistentIdentifier::PrependType::SceneName;
    EXPECT_EQ(id.GetIdentifier(), "Vault_qwertyuiop");
    id.prependType = PersistentIdentifier::PrependType::Custom;
    EXPECT_EQ(id.GetIdentifier(), "chest_qwertyuiop");

    id.lockIdentifier = true;
    const uint64_t before = engine::Random::DrawCount();
    id.GenerateRandomIdentifier();
    EXPECT_TRUE(id.IsIdentifierLocked());
    EXPECT_EQ(id.identifier, "qwertyuiop");
    // A locked identifier returns before drawing, so the random sequence is not disturbed.
    EXPECT_EQ(engine::Random::DrawCount(), before);
}

}  // namespace
}  // namespace game
