// The cached activity of objects in the hierarchy against a walk of their parents, through every
// change that can move it; the component casts against dynamic_cast; the frame calls the loop
// skips only where a type left them empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The reference answer: an object is active only when its own switch and those of all its
// ancestors are on. It reads activeSelf() at each level and leaves activeInHierarchy() out, so a
// stale cache can't hide itself from the comparison.
bool WalkedActivity(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->ParentObject()) {
        if (!g->activeSelf()) return false;
    }
    return true;
}

// Compares every object reachable from the loaded scenes' roots, depth first with an explicit
// stack. The step's name goes into the failure message, because one test calls this after many
// changes.
void ExpectCacheMatchesWalk(const std::string& step) {
    for (Scene* scene : World::Current().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            std::vector<const GameObject*> pending{root};
            while (!pending.empty()) {
                const GameObject* g = pending.back();
                pending.pop_back();
                EXPECT_EQ(g->activeInHierarchy(), WalkedActivity(*g)) << g->name << " after " << step;
                for (const auto& child : g->Children()) pending.push_back(child.get());
            }
        }
    }
}

// Records what its object's children read as their activity while it is being enabled.
class ChildWatcher : public Component {
public:
    // One entry per child per enabling, so its length also tells how often OnEnable ran.
    std::vector<bool> seen;
    void OnEnable() override {
        for (const auto& child : gameObject().Children()) seen.push_back(child->activeInHierarchy());
    }
};

class HierarchyActivityTest : public ::testing::Test {
protected:
    testing_support::TestWorld test;
};

TEST_F(HierarchyActivityTest, CacheFollowsSwitchesMovesDestructionAndSceneMoves) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B", &a.transform());
    GameObject& c = GameObject::Create("C", &b.transform());
    GameObject& d = GameObject::Create("D");
    GameObject& e = GameObject::Create("E", &d.transform());
    ExpectCacheMatchesWalk("creation");

    b.SetActive(false);
    ExpectCacheMatchesWalk("switching B off");
    EXPECT_FALSE(c.activeInHierarchy());
    // Late's own switch is on, but it is born under the switched-off B, so its activity has to
    // come from its ancestors at creation.
    GameObject& late = GameObject::Create("Late", &c.transform());
    EXPECT_FALSE(late.activeInHierarchy());
    // B is switched on while A above it is off. Its own switch changes, yet nothing below may turn
    // active until A comes back.
    a.SetActive(false);
    b.SetActive(true);
    ExpectCacheMatchesWalk("switching A off, then B on under it");
    EXPECT_FALSE(late.activeInHierarchy());
    a.SetActive(true);
    ExpectCacheMatchesWalk("switching A on");
    EXPECT_TRUE(late.activeInHierarchy());

    d.SetActive(false);
    // The moved object is C, but Late one level down has to change too: the new activity must
    // reach the whole subtree.
    c.transform().SetParent(&e.transform());
    ExpectCacheMatchesWalk("moving C under the inactive D");
    EXPECT_FALSE(late.activeInHierarchy());
    c.transform().SetParent(nullptr);
    ExpectCacheMatchesWalk("moving C to the roots");
    EXPECT_TRUE(late.activeInHierarchy());
    // Into the inactive branch and straight out again, with no check in between. Only the state
    // after the second move counts.
    c.transform().SetParent(&e.transform(), false);
    c.transform().SetParent(&a.transform());
    ExpectCacheMatchesWalk("moving C back under A");

    // A refused move (under its own descendant) changes nothing.
    a.transform().SetParent(&late.transform());
    ExpectCacheMatchesWalk("a refused move");

    GameObject& kept = GameObject::Create("Kept", &e.transform());
    // Kept is a child here, not a root. It must still read inactive afterwards, which would fail
    // if the call had cut it loose from E and the inactive D.
    DontDestroyOnLoad(kept);
    ExpectCacheMatchesWalk("keeping an object under an inactive root");
    EXPECT_FALSE(kept.activeInHierarchy());
    // E leaves before D is destroyed, since children go with their parent. The frame that follows
    // lets the destruction take effect before the check.
    e.transform().SetParent(&b.transform());
    Object::Destroy(d);
    test.RunFrames(1);
    ExpectCacheMatchesWalk("destroying the inactive D after E left it");
    EXPECT_TRUE(e.activeInHierarchy());
    EXPECT_TRUE(kept.activeInHierarchy());

    test.world().RegisterScene(1, "Next", [](Scene&) {
        GameObject& hidden = GameObject::Create("Hidden");
        hidden.SetActive(false);
        GameObject::Create("UnderHidden", &hidden.transform());
    });
    test.world().LoadSceneImmediately(1);
    ExpectCacheMatchesWalk("loading a scene");
}

// A switch must update the cached activity of the whole tree before the first callback runs. Were
// OnEnable called on the parent first, the watcher would record false for its child.
TEST_F(HierarchyActivityTest, CallbacksOfASwitchSeeTheWholeTreeSwitched) {
    GameObject& parent = GameObject::Create("Parent");
    // Switched off before the watcher is added, so that its first OnEnable comes from
    // SetActive(true) below, when the child already exists.
    parent.SetActive(false);
    GameObject::Create("Child", &parent.transform());
    ChildWatcher& watcher = parent.AddComponent<ChildWatcher>();
    parent.SetActive(true);
    // A single true says two things: OnEnable ran once, and the child already read as active.
    EXPECT_EQ(watcher.seen, std::vector<bool>{true});

    // The same rule for activity gained by a move: the parent's own switch stays on and only its
    // ancestors change. The list is cleared so that just the enabling on the way out is recorded.
    GameObject& holder = GameObject::Create("Holder");
    holder.SetActive(false);
    parent.transform().SetParent(&holder.transform());
    watcher.seen.clear();
    parent.transform().SetParent(nullptr);
    EXPECT_EQ(watcher.seen, std::vector<bool>{true});
}

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
class Tappable {
public:
    virtual ~Tappable() = default;
    int taps = 0;
};
// The interface sits behind Component's data, so its pointer differs from the component's.
class TappableDerived : public Derived, public Tappable {};

// Six components against five target types in two rounds, 60 comparisons in all, misses included:
// the Transform asked for as Base must give null both times.
TEST_F(HierarchyActivityTest, ComponentCastsAnswerAsDynamicCastForEveryPair) {
    GameObject& object = GameObject::Create("Object");
    std::vector<Component*> components{&object.transform(), &object.AddComponent<Base>(),
                                       &object.AddComponent<Derived>(), &object.AddComponent<Other>(),
                                       &object.AddComponent<TappableDerived>()};
    // Never added to an object, so the cast has to answer from the component's type alone.
    Derived unattached;
    components.push_back(&unattached);
    // Twice: first learned, then from the tables.
    for (int round = 0; round < 2; ++round) {
        for (Component* c : components) {
            EXPECT_EQ(ComponentCast<Base>(c), dynamic_cast<Base*>(c)) << round;
            EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c)) << round;
            EXPECT_EQ(ComponentCast<const Other>(static_cast<const Component*>(c)),
                      dynamic_cast<const Other*>(c));
            // The pair where the address matters: for TappableDerived the result must be shifted
            // to the Tappable part, so returning the component's own address would fail here.
            EXPECT_EQ(ComponentCast<Tappable>(c), dynamic_cast<Tappable*>(c)) << round;
            EXPECT_EQ(ComponentCast<Transform>(c), dynamic_cast<Transform*>(c)) << round;
        }
    }
    EXPECT_EQ(ComponentCast<Base>(static_cast<Component*>(nullptr)), nullptr);
}

// The order of adding is part of the expectation. Root gets Other, TappableDerived, then Base, so
// a lookup by Base meets the TappableDerived first.
TEST_F(HierarchyActivityTest, LookupsByBaseFindDerivedComponentsInOrder) {
    GameObject& root = GameObject::Create("Root");
    Other& other = root.AddComponent<Other>();
    TappableDerived& tappable = root.AddComponent<TappableDerived>();
    Base& base = root.AddComponent<Base>();
    GameObject& child = GameObject::Create("Child", &root.transform());
    Derived& nested = child.AddComponent<Derived>();

    EXPECT_EQ(root.GetComponent<Base>(), &tappable);
    EXPECT_EQ(root.GetComponent<Other>(), &other);
    EXPECT_EQ(root.GetComponent<Tappable>(), static_cast<Tappable*>(&tappable));
    EXPECT_EQ(root.GetComponents<Base>(), (std::vector<Base*>{&tappable, &base}));
    // The root's own match comes before the child's. The plain Base on the root is left out, as it
    // is not a Derived.
    EXPECT_EQ(root.GetComponentsInChildren<Derived>(), (std::vector<Derived*>{&tappable, &nested}));
    EXPECT_EQ(child.GetComponentInParent<Other>(), &other);
    EXPECT_EQ(child.GetComponent<Other>(), nullptr);
    // Searches beyond one object, so it relies on the fixture's fresh world holding no other
    // Tappable.
    EXPECT_EQ(FindObjectOfType<Tappable>(), static_cast<Tappable*>(&tappable));
}

// Shared by all the counting components below, so the test resets it before running its frames.
struct PhaseCalls {
    int update = 0, lateUpdate = 0, fixedUpdate = 0;
} calls;

class CountsEveryPhase : public Component {
public:
    void Update() override { ++calls.update; }
    void LateUpdate() override { ++calls.lateUpdate; }
    void FixedUpdate() override { ++calls.fixedUpdate; }
};
// Declares no phase of its own. A check that looked only at the class itself would take its phases
// for empty and skip them.
class InheritsThePhases : public CountsEveryPhase {};
// Its Update is private, so code outside can't name it, yet a virtual call through Component still
// reaches it.
class HidesItsUpdate : public Component {
    void Update() override { ++calls.update; }
};

TEST_F(HierarchyActivityTest, FrameCallsReachOverridesMadeInABaseOrPrivately) {
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<InheritsThePhases>();
    object.AddComponent<HidesItsUpdate>();
    object.AddComponent<Other>();
    calls = {};
    test.RunFrames(6);  // 0.1 s: five fixed steps of 0.02 s
    // Six frames times two components with an Update make 12. Other has none and adds nothing;
    // LateUpdate comes from one component, hence 6.
    EXPECT_EQ(calls.update, 12);
    EXPECT_EQ(calls.lateUpdate, 6);
    // 0.1 / 0.02 is 5, but summed frame times can fall a hair short of the last step, so 4 is
    // accepted.
    EXPECT_GE(calls.fixedUpdate, 4);
}

}  // namespace
