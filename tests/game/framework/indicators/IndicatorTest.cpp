// Notification badges: one per element, the 5-s wobble loop and the 0.5-s shrink.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/VectorMath.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/indicators/Indicator.h"
#include "game/framework/indicators/IndicatorManager.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Drives badges through an IndicatorManager over simulated time. The constructor gives the manager
// a template whose root carries an Indicator, and makes a 200 x 300 card that serves as the
// element. The tests create or clear a badge on that card, run a chosen stretch of time and read
// back its rotation, scale, anchors or active state. A wobble is only checked for being present,
// so the moments are picked inside a phase and not on its edge.
class IndicatorTest : public ::testing::Test {
protected:
    IndicatorTest() {
        engine::ConstructionScope scope;
        manager = &engine::GameObject::Create("IndicatorManager").AddComponent<IndicatorManager>();
        // The last function makes the root's transform a RectTransform. RectOf casts without a
        // check and depends on it.
        manager->notificationTemplate =
            engine::Prefab{"Badge", [](engine::GameObject& root) { root.AddComponent<Indicator>(); },
                           [] { return std::make_unique<RectTransform>(); }};
        engine::GameObject& card = engine::GameObject::CreateWith<RectTransform>("Card");
        parent = static_cast<RectTransform*>(&card.transform());
        parent->SetSizeDelta({200.0f, 300.0f});
    }

    static bool IsTurned(const Indicator& badge) {
        return engine::Angle(badge.transform().localRotation(), engine::QUATERNION_IDENTITY) > 0.01f;
    }
    static RectTransform& RectOf(Indicator& badge) { return static_cast<RectTransform&>(badge.transform()); }

    testing_support::TestWorld test;
    IndicatorManager* manager = nullptr;
    RectTransform* parent = nullptr;
};

TEST_F(IndicatorTest, AnElementGetsOneBadgeAndASecondCreateOnlyMovesIt) {
    Indicator* first = manager->Create(*parent);
    ASSERT_NE(first, nullptr);
    // Equal minimum and maximum anchors pin the badge to one point of the card instead of
    // stretching it. With no location given, that point is MidRightDown.
    EXPECT_EQ(RectOf(*first).anchorMin(), Indicator::Locations::MidRightDown);
    EXPECT_EQ(RectOf(*first).anchorMax(), Indicator::Locations::MidRightDown);
    EXPECT_EQ(RectOf(*first).anchoredPosition(), Vector2(0.0f, 0.0f));

    Indicator* second = manager->Create(*parent, Indicator::Locations::UpperLeft);
    EXPECT_EQ(second, first);
    EXPECT_EQ(parent->childCount(), 1);
    // The numbers are spelled out here to fix what UpperLeft means: x = 0 is the left edge and y =
    // 1 the top.
    EXPECT_EQ(RectOf(*first).anchorMin(), Vector2(0.0f, 1.0f));
    EXPECT_EQ(RectOf(*first).anchorMax(), Vector2(0.0f, 1.0f));
    EXPECT_EQ(IndicatorManager::FindIndicator(*parent), first);
}

TEST_F(IndicatorTest, TheBadgeWobblesForOneSecondInEveryFive) {
    Indicator* badge = manager->Create(*parent);
    // The checks fall 0.9, 1.2, 2.2, 5.9 and 6.2 s after creation. Less one loop of five seconds,
    // the last two are 0.9 and 1.2 again, so the second loop is probed at the same phases as the
    // first.
    test.RunSeconds(0.9);
    EXPECT_FALSE(IsTurned(*badge));
    test.RunSeconds(0.3);  // 1.2 s: in the punch
    EXPECT_TRUE(IsTurned(*badge));
    test.RunSeconds(1.0);  // 2.2 s: resting
    EXPECT_FALSE(IsTurned(*badge));
    test.RunSeconds(3.7);  // 5.9 s: the second lead-in
    EXPECT_FALSE(IsTurned(*badge));
    test.RunSeconds(0.3);  // 6.2 s: the second punch
    EXPECT_TRUE(IsTurned(*badge));
}

TEST_F(IndicatorTest, ShowingAShownBadgeKeepsItsLoopRunning) {
    Indicator* badge = manager->Create(*parent);
    test.RunSeconds(0.8);
    manager->Create(*parent, Indicator::Locations::InnerRight);
    test.RunSeconds(0.4);  // 1.2 s into the first loop; a restarted loop would still be in its lead-in
    EXPECT_TRUE(IsTurned(*badge));
}

TEST_F(IndicatorTest, ClearShrinksTheBadgeAwayAndKeepsItForReuse) {
    Indicator* badge = manager->Create(*parent);
    test.RunSeconds(1.2);
    ASSERT_TRUE(IsTurned(*badge));

    manager->Clear(*parent, false);
    EXPECT_FALSE(IsTurned(*badge));  // straightened before it shrinks
    test.RunSeconds(0.25);
    // The first call decides the outcome. If this one took over, the badge would be destroyed at
    // the end, or a shrink restarted at 0.25 s would still be playing at the 0.55 s check below.
    manager->Clear(*parent, true);  // ignored while the shrink plays
    test.RunSeconds(0.15);
    EXPECT_TRUE(badge->gameObject().activeSelf());
    EXPECT_LT(badge->transform().localScale().x, 0.8f);  // back-in: a small swell, then down
    test.RunSeconds(0.15);
    EXPECT_FALSE(badge->gameObject().activeSelf());
    // The scale is back at one while the badge is hidden, so the next Create shows it at full
    // size.
    EXPECT_EQ(badge->transform().localScale(), engine::VECTOR3_ONE);
    EXPECT_FALSE(IsTurned(*badge));
    test.RunFrames(2);
    ASSERT_TRUE(badge->IsAlive());

    EXPECT_EQ(manager->Create(*parent), badge);
    EXPECT_TRUE(badge->gameObject().activeSelf());
    EXPECT_EQ(badge->transform().localScale(), engine::VECTOR3_ONE);
    test.RunSeconds(1.2);  // a fresh loop
    EXPECT_TRUE(IsTurned(*badge));
}

TEST_F(IndicatorTest, ClearWithDestroyRemovesTheBadgeUnlessRecreatedDuringTheShrink) {
    manager->Clear(*parent, true);  // no badge: nothing happens
    EXPECT_EQ(parent->childCount(), 0);

    Indicator* badge = manager->Create(*parent);
    manager->Clear(*parent, true);
    test.RunSeconds(0.3);
    EXPECT_EQ(manager->Create(*parent), badge);
    // This is 1.3 s after the Clear, far past the 0.5-s shrink, so a destruction that outlived the
    // Create would have happened by now.
    test.RunSeconds(1.0);
    EXPECT_TRUE(badge->IsAlive());
    EXPECT_EQ(badge->transform().localScale(), engine::VECTOR3_ONE);

    // The Ref turns false once the badge is destroyed, which a plain pointer could not tell.
    engine::Ref<Indicator> doomed(badge);
    manager->Clear(*parent, true);
    test.RunSeconds(0.6);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(IndicatorManager::FindIndicator(*parent), nullptr);
}

TEST_F(IndicatorTest, ABadgeMadeUnderAnInactiveElementKeepsTheAnchorItWasGiven) {
    parent->gameObject().SetActive(false);
    Indicator* badge = manager->Create(*parent, Indicator::Locations::UpperLeft);
    ASSERT_NE(badge, nullptr);
    // Switching the card on must not put the default anchor back over UpperLeft. No time has run
    // before this, so the 1.2 s below lands in the first punch.
    parent->gameObject().SetActive(true);
    EXPECT_EQ(RectOf(*badge).anchorMin(), Indicator::Locations::UpperLeft);
    test.RunSeconds(1.2);
    EXPECT_TRUE(IsTurned(*badge));
}

}  // namespace
}  // namespace game
