/*
 * Checks two sets of helpers: finding a component on the rigid body that a collider belongs to,
 * and testing layer masks against layer numbers, lists, other masks and names. The component test
 * builds one object arrangement per outcome and reuses a single result pointer across the calls,
 * so a miss has to clear it. The mask tests are plain bit arithmetic until names come in, which
 * need the global layer table set up first.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/utilities/KaltoLayerMaskExtensions.h"
#include "game/framework/utilities/KaltoMiscExtensions.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Carries no behaviour; the tests tell instances apart by address.
class Unit : public engine::Component {};

TEST(KaltoMiscExtensionsTest, TryGetRigidbodyComponentLooksOnTheBodysObject) {
    testing_support::TestWorld world;
    engine::GameObject& body = engine::GameObject::Create("Body");
    body.AddComponent<engine::Rigidbody>().useGravity = false;
    Unit& unit = body.AddComponent<Unit>();
    // Has a collider but no Rigidbody of its own, so its collider belongs to the parent's body and
    // the search must end at the parent's Unit.
    engine::GameObject& hitbox = engine::GameObject::Create("Hitbox", &body.transform());
    hitbox.AddComponent<Unit>();  // on the collider's object, not the body's: not the one wanted
    auto& childCollider = hitbox.AddComponent<engine::BoxCollider>();

    // Has a Unit but no body at all, so the lookup must fail rather than fall back to the
    // collider's own object.
    engine::GameObject& loose = engine::GameObject::Create("Loose");
    loose.AddComponent<Unit>();
    auto& looseCollider = loose.AddComponent<engine::BoxCollider>();

    engine::GameObject& bare = engine::GameObject::Create("BareBody");
    bare.AddComponent<engine::Rigidbody>().useGravity = false;
    auto& bareCollider = bare.AddComponent<engine::BoxCollider>();

    Unit* found = nullptr;
    EXPECT_TRUE(KaltoMiscExtensions::TryGetRigidbodyComponent(childCollider, found));
    EXPECT_EQ(found, &unit);
    // The pointer still holds the unit from the success above, so null afterwards shows that a
    // miss resets it.
    EXPECT_FALSE(KaltoMiscExtensions::TryGetRigidbodyComponent(looseCollider, found));
    EXPECT_EQ(found, nullptr);
    // Refilled before each further miss; otherwise the null left by the last one would hide a
    // result that was never written.
    found = &unit;
    EXPECT_FALSE(KaltoMiscExtensions::TryGetRigidbodyComponent(bareCollider, found));
    EXPECT_EQ(found, nullptr);
    found = &unit;
    EXPECT_FALSE(
        KaltoMiscExtensions::TryGetRigidbodyComponent(static_cast<engine::Collider*>(nullptr), found));
    EXPECT_EQ(found, nullptr);
}

TEST(KaltoLayerMaskExtensionsTest, MasksAgainstLayersAndOtherMasks) {
    using Ext = KaltoLayerMaskExtensions;
    const engine::LayerMask mask = 0b1010;  // layers 1 and 3
    const std::vector<int> none;
    const std::array<int, 2> oneAndThree{1, 3};
    const std::array<int, 2> oneAndTwo{1, 2};
    const std::array<int, 2> zeroAndTwo{0, 2};

    // Asking for no layers is met by any mask for "all" and by none for "any"; the empty mask
    // below follows the same rule.
    EXPECT_TRUE(Ext::HasAllLayers(mask, none));
    EXPECT_FALSE(Ext::HasAnyLayer(mask, none));
    EXPECT_TRUE(Ext::HasAllLayers(mask, oneAndThree));
    EXPECT_FALSE(Ext::HasAllLayers(mask, oneAndTwo));
    EXPECT_TRUE(Ext::HasAnyLayer(mask, oneAndTwo));
    EXPECT_FALSE(Ext::HasAnyLayer(mask, zeroAndTwo));

    EXPECT_TRUE(Ext::HasAllLayers(mask, engine::LayerMask(0)));
    EXPECT_FALSE(Ext::HasAnyLayer(mask, engine::LayerMask(0)));
    EXPECT_TRUE(Ext::HasAllLayers(mask, engine::LayerMask(0b1000)));
    // 0b1100 is layers 2 and 3: layer 2 is missing, so "all" fails, while layer 3 is enough for
    // "any".
    EXPECT_FALSE(Ext::HasAllLayers(mask, engine::LayerMask(0b1100)));
    EXPECT_TRUE(Ext::HasAnyLayer(mask, engine::LayerMask(0b1100)));

    EXPECT_TRUE(Ext::HasLayer(mask, 3));
    EXPECT_TRUE(Ext::HasLayer(mask, 33));  // bit 33 & 31 = 1
    // 34 & 31 = 2, a layer the mask lacks.
    EXPECT_FALSE(Ext::HasLayer(mask, 34));
    EXPECT_TRUE(Ext::HasLayer(engine::LayerMask(int(0x80000000u)), -1));  // bit 31
}

TEST(KaltoLayerMaskExtensionsTest, LayerNamesResolveThroughTheLayerTable) {
    testing_support::TestWorld world;
    // The layer table is global, so it is reset here for a known start and again at the end to
    // keep "Enemy" out of other tests.
    engine::Layers::ResetToDefaults();
    ASSERT_TRUE(engine::Layers::Define(9, "Enemy"));
    // Bit 9 is the layer just defined; bit 5 is "UI" in the default table.
    const engine::LayerMask mask = (1 << 9) | (1 << 5);

    EXPECT_TRUE(KaltoLayerMaskExtensions::HasLayer(mask, "Enemy"));
    EXPECT_TRUE(KaltoLayerMaskExtensions::HasLayer(mask, "UI"));
    EXPECT_FALSE(KaltoLayerMaskExtensions::HasLayer(mask, "Default"));
    // -1 has all 32 bits set, so the false comes from the unknown name and not from the mask.
    EXPECT_FALSE(KaltoLayerMaskExtensions::HasLayer(engine::LayerMask(-1), "NoSuchLayer"));
    EXPECT_TRUE(world.log().Lines().empty());
    engine::Layers::ResetToDefaults();
}

}  // namespace
}  // namespace game
