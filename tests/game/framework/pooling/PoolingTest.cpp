// Object pooling: set-up from recipes, hand-out order, returns, growth, placement before
// activation and particle effects that return themselves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/pooling/ParticlePoolable.h"
#include "game/framework/pooling/Pool.h"
#include "game/framework/pooling/PoolRecipe.h"
#include "game/framework/pooling/PoolingManager.h"
#include "game/framework/pooling/StandardPoolable.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Vector3;

// Remembers where it stood whenever it was switched on.
class Marker : public StandardPoolable {
public:
    // One entry per activation. The last one tells whether an object was already placed when its
    // latest request switched it on.
    std::vector<Vector3> enabledAt;
    void OnEnable() override { enabledAt.push_back(transform().position()); }
};

// The template is named after the recipe plus "Template", and the tests find the waiting objects
// under that name plus "_Parent". Bullets thus wait under BulletsTemplate_Parent.
PoolRecipe MakeRecipe(const std::string& name, int size) {
    PoolRecipe recipe;
    recipe.name = name;
    recipe.startingPoolSize = size;
    recipe.poolableTemplate =
        engine::Prefab{name + "Template", [](engine::GameObject& root) { root.AddComponent<Marker>(); }};
    return recipe;
}

class PoolingTest : public ::testing::Test {
protected:
    PoolingTest() {
        // The message about an empty pool is logged in development builds only, so the tests that
        // look for it, or for its absence, need this switched on.
        test.platform().SetDevelopmentBuild(true);
        bullets = MakeRecipe("Bullets", 3);
    }

    // The recipes are assigned after AddComponent but inside the construction scope, and the tests
    // find the pools ready as soon as this returns, without running a frame. Recipes are passed by
    // pointer, so they have to stay alive while the manager is in use.
    PoolingManager& Build(
        const std::vector<const PoolRecipe*>& recipes,
        const std::vector<Pair<const PoolRecipe*, engine::Ref<engine::Transform>>>& parented = {}) {
        engine::ConstructionScope scope;
        engine::GameObject& holder = engine::GameObject::Create("Managers");
        PoolingManager& manager =
            engine::GameObject::Create("PoolingManager", &holder.transform()).AddComponent<PoolingManager>();
        manager.poolRecipes = recipes;
        manager.parentedRecipes = parented;
        return manager;
    }

    testing_support::TestWorld test;
    PoolRecipe bullets;
};

TEST_F(PoolingTest, HandsOutTheStartingObjectsInOrderThenGrowsByOne) {
    PoolingManager& manager = Build({&bullets});
    // Build created the manager under a holder object, so having no parent here means that it
    // moved itself to the root, in first place.
    EXPECT_EQ(manager.transform().parent(), nullptr);
    EXPECT_EQ(manager.transform().GetSiblingIndex(), 0);

    engine::Transform* waiting = manager.transform().Find("BulletsTemplate_Parent");
    ASSERT_NE(waiting, nullptr);
    ASSERT_EQ(waiting->childCount(), 3);
    std::vector<StandardPoolable*> made;
    // Remembers the objects in child order, to compare with the order in which they are handed
    // out. Until then they wait switched off and flagged as inside the pool.
    for (int i = 0; i < 3; ++i) {
        auto* poolable = waiting->GetChild(i).gameObject().GetComponent<StandardPoolable>();
        EXPECT_TRUE(poolable->insidePool);
        EXPECT_FALSE(poolable->gameObject().activeSelf());
        made.push_back(poolable);
    }

    for (int i = 0; i < 3; ++i) {
        Marker* handed = manager.Request<Marker>(bullets);
        EXPECT_EQ(handed, made[size_t(i)]);
        EXPECT_TRUE(handed->gameObject().activeSelf());
        EXPECT_FALSE(handed->insidePool);
    }
    // Taking the last waiting object is not yet a shortage. The message belongs to the next
    // request, which finds nothing left.
    EXPECT_FALSE(test.log().Contains(Pool::EMPTY_POOL_MESSAGE));

    // Asking the recipe reaches the same pool as asking the manager. The child count of 4 shows
    // that one object was added, and that the three already handed out are still under the waiting
    // parent.
    Marker* extra = bullets.Request<Marker>();
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->gameObject().activeSelf());
    EXPECT_EQ(waiting->childCount(), 4);
    EXPECT_EQ(test.log().CountContaining("Bullets | No more inactive objects inside pool."), 1);

    // Outside development builds the pool grows without a word.
    test.platform().SetDevelopmentBuild(false);
    // The pool is empty again and still delivers an object, while the message count stays at the
    // one logged before.
    ASSERT_NE(bullets.Request<Marker>(), nullptr);
    EXPECT_EQ(test.log().CountContaining(Pool::EMPTY_POOL_MESSAGE), 1);
}

TEST_F(PoolingTest, ReturnsGoToTheBackOfTheQueueOnceEach) {
    PoolingManager& manager = Build({&bullets});
    Marker* first = manager.Request<Marker>(bullets);
    engine::GameObject& elsewhere = engine::GameObject::Create("Elsewhere");
    // Reparenting with false keeps the local placement, so the bullet moves to its new parent's
    // position, (5, 0, 0). That makes it visible whether the return keeps the world placement.
    elsewhere.transform().SetPosition({5, 0, 0});
    first->transform().SetParent(&elsewhere.transform(), false);

    int returns = 0;
    first->PoolReturnEvent.AddListener([&](StandardPoolable&) { ++returns; });
    first->Dispose();
    // The second call must do nothing. If it queued the object again, two later requests would
    // receive the same bullet.
    first->Dispose();
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(first->insidePool);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), first->poolParent.Get());
    EXPECT_EQ(first->transform().position(), Vector3(5, 0, 0));  // world placement kept

    // After the return the queue holds the two unused bullets and then the first one, so it comes
    // back on the third request from here.
    Marker* second = manager.Request<Marker>(bullets);
    Marker* third = manager.Request<Marker>(bullets);
    EXPECT_NE(second, first);
    EXPECT_NE(third, first);
    EXPECT_EQ(manager.Request<Marker>(bullets), first);
    EXPECT_FALSE(test.log().Contains(Pool::EMPTY_POOL_MESSAGE));
    // A fourth request finds the pool empty, which confirms that the double Dispose left a single
    // entry in the queue.
    manager.Request<Marker>(bullets);
    EXPECT_TRUE(test.log().Contains(Pool::EMPTY_POOL_MESSAGE));
}

TEST_F(PoolingTest, DisposingAnObjectMadeOutsideAnyPoolDestroysIt) {
    // The Ref turns false once its object is destroyed, so it can still be tested after the object
    // has gone.
    engine::Ref<Marker> loose(engine::GameObject::Create("Loose").AddComponent<Marker>());
    loose->Dispose();
    // Destruction is checked after a frame has run, not straight after Dispose.
    test.RunFrames(1);
    EXPECT_FALSE(loose);
}

TEST_F(PoolingTest, APlacedRequestIsInPlaceBeforeItIsSwitchedOn) {
    PoolingManager& manager = Build({&bullets});
    const engine::Quaternion turned = engine::Euler(0, 90, 0);
    bool sawInactive = false;
    // The callback runs on the chosen object while it is still switched off, so a caller can
    // prepare it before OnEnable sees it.
    Marker* placed =
        manager.Request<Marker>(bullets, [&](Marker& m) { sawInactive = !m.gameObject().activeSelf(); });
    EXPECT_TRUE(sawInactive);
    placed->Dispose();

    Marker* moved = bullets.Request<Marker>(Vector3(1, 2, 3), turned);
    ASSERT_NE(moved, nullptr);
    ASSERT_FALSE(moved->enabledAt.empty());
    // Had the object been switched on first and moved afterwards, the recorded position would be
    // its old one instead of (1, 2, 3).
    EXPECT_EQ(moved->enabledAt.back(), Vector3(1, 2, 3));
    // Compared as an angle with a small tolerance, because the quaternion's components need not
    // match bit for bit.
    EXPECT_LT(engine::Angle(moved->transform().rotation(), turned), 0.01f);
}

TEST_F(PoolingTest, ARecipeListedTwiceIsSkippedAndAnEmptyPoolGrowsOnRequest) {
    PoolRecipe empty = MakeRecipe("Sparks", 0);
    engine::GameObject& shelf = engine::GameObject::Create("Shelf");
    // Both recipes appear in the plain list and again in the parented one. The second listing is
    // logged and skipped, so each keeps a single pool.
    PoolingManager& manager = Build({&bullets, &empty}, {{&bullets, &shelf.transform()}, {&empty, nullptr}});
    EXPECT_EQ(test.log().CountContaining("Pool recipe listed twice, skipped: Bullets"), 1);
    EXPECT_EQ(test.log().CountContaining("Pool recipe listed twice, skipped: Sparks"), 1);
    EXPECT_EQ(manager.recipePoolDict.size(), 2u);
    EXPECT_EQ(shelf.transform().childCount(), 0);  // the first listing won

    engine::Transform* sparksParent = manager.transform().Find("SparksTemplate_Parent");
    ASSERT_NE(sparksParent, nullptr);
    EXPECT_EQ(sparksParent->childCount(), 0);
    // A starting size of 0 still gives a working pool: the first request creates the object.
    Marker* spark = manager.Request<Marker>(empty);
    ASSERT_NE(spark, nullptr);
    spark->Dispose();
    // The returned object is used again instead of a second one being made, so the child count
    // stays at 1.
    EXPECT_EQ(manager.Request<Marker>(empty), spark);
    EXPECT_EQ(sparksParent->childCount(), 1);
}

TEST_F(PoolingTest, ParentedRecipesWaitUnderTheirTransformAndUnknownRecipesGiveNothing) {
    engine::GameObject& shelf = engine::GameObject::Create("Shelf");
    PoolingManager& manager = Build({}, {{&bullets, &shelf.transform()}});
    EXPECT_EQ(shelf.transform().childCount(), 3);
    // The objects wait directly under the given transform, so the manager gets no waiting parent
    // for this recipe.
    EXPECT_EQ(manager.transform().childCount(), 0);

    PoolRecipe unknown = MakeRecipe("Unknown", 1);
    // A recipe that was not listed when the manager was built gives null and a log entry. No pool
    // is made for it on demand.
    EXPECT_EQ(manager.Request<Marker>(unknown), nullptr);
    EXPECT_TRUE(test.log().Contains("No pool was set up for the recipe Unknown"));
}

TEST_F(PoolingTest, AParticleObjectPlaysAndReturnsOnceItsEffectHasStopped) {
    // Emission lasts 0.2 s and the last particles live 0.1 s longer, so the effect ends after
    // about 0.3 s. It must not loop, or the object would have no end to return at.
    PoolRecipe puffs;
    puffs.name = "Puffs";
    puffs.startingPoolSize = 1;
    puffs.poolableTemplate = engine::Prefab{"Puff", [](engine::GameObject& root) {
                                                auto& system = root.AddComponent<engine::ParticleSystem>();
                                                system.main.loop = false;
                                                system.main.duration = 0.2f;
                                                system.main.startLifetime = 0.1f;
                                                system.emission.rateOverTime = 50.0f;
                                                root.AddComponent<ParticlePoolable>();
                                            }};
    PoolingManager& manager = Build({&puffs});
    test.RunFrames(2);

    // The pool holds one object, so the second round succeeds without the empty message only if
    // the first round really returned it. It also shows that the effect plays again when reused.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ParticlePoolable* puff = manager.Request<ParticlePoolable>(puffs);
        ASSERT_NE(puff, nullptr);
        ASSERT_TRUE(puff->particle);
        EXPECT_TRUE(puff->particle->isPlaying());
        // Six frames are about 0.1 s, half way through emission, so particles are alive and the
        // object must still be out of the pool.
        test.RunFrames(6);
        EXPECT_FALSE(puff->insidePool);
        EXPECT_GT(puff->particle->particleCount(), 0);

        // Waits for the object to return by itself. The limit of 120 frames, about 2 s, leaves
        // ample room for an effect of 0.3 s.
        ASSERT_TRUE(test.RunUntil([&] { return puff->insidePool; }, 120));
        EXPECT_FALSE(puff->gameObject().activeSelf());
        EXPECT_FALSE(test.log().Contains(Pool::EMPTY_POOL_MESSAGE));
    }
}

}  // namespace
}  // namespace game
