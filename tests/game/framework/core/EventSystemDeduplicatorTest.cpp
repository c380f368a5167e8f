/*
 * Runs one table of cases against a component that may remove its own object, with a new world for
 * each row. A row sets up the object under test and a number of active and inactive rivals, runs
 * one frame, then checks whether the object is gone and how many root objects are left.
 */
#include "game/framework/core/EventSystemDeduplicatorFor.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Stands in for the engine's pointer-input dispatcher: only its presence matters here.
class PointerInputDispatcher : public engine::Component {};

using Deduplicator = EventSystemDeduplicatorFor<PointerInputDispatcher>;

TEST(EventSystemDeduplicatorTest, RemovesItsObjectOnlyWhenASecondDispatcherIsActive) {
    struct Case {
        const char* name;
        bool ownDispatcher;
        int activeOthers;
        int inactiveOthers;
        bool expectRemoved;
    };
    const Case cases[] = {
        {"alone", true, 0, 0, false},
        {"second active dispatcher", true, 1, 0, true},
        {"second dispatcher inactive", true, 0, 1, false},
        {"no dispatcher on its own object", false, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld world;
        engine::GameObject& own = engine::GameObject::Create("Own");
        if (c.ownDispatcher) own.AddComponent<PointerInputDispatcher>();
        own.AddComponent<Deduplicator>();
        // Taken before the frame because the plain reference would dangle if the object is
        // removed; the Ref reads as false instead.
        engine::Ref<engine::GameObject> ownRef(own);
        for (int i = 0; i < c.activeOthers + c.inactiveOthers; ++i) {
            engine::GameObject& other = engine::GameObject::Create("Other");
            other.AddComponent<PointerInputDispatcher>();
            // Active rivals come first: with 0 active and 1 inactive, index 0 is not below 0, so
            // that rival is switched off.
            other.SetActive(i < c.activeOthers);
        }

        world.RunFrames(1);
        EXPECT_EQ(!ownRef, c.expectRemoved);
        EXPECT_EQ(world.world().activeScene().rootCount(),
                  1 + c.activeOthers + c.inactiveOthers - (c.expectRemoved ? 1 : 0));
    }
}

}  // namespace
}  // namespace game
