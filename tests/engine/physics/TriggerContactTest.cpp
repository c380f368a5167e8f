/*
 * Checks when trigger contacts begin and end, and which components hear of it in which order.
 * Listeners append to one journal shared by the whole file, which the fixture empties before each
 * test and some tests clear again between phases. Every test builds its objects, runs whole fixed
 * steps and then compares the journal, so creation order matters: the trigger is made first and
 * its lines come first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

constexpr float STEP = 0.02f;

std::vector<std::string> journal;

// Writes "<own object>.enter(<other collider's object>)" and the same for exits.
class ContactListener : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    Vector3 positionAtEnter{0.0f}, positionAtExit{0.0f};
    // While this is empty, no positions are recorded and the listener only writes to the journal.
    Ref<Transform> watched;

private:
    void Write(const char* what, Collider& other) {
        journal.push_back(gameObject().name + "." + what + "(" + other.gameObject().name + ")");
        // The position is read inside the callback, so it is the one at the step that reported the
        // contact. Making a string of the text compares characters; == on two char pointers would
        // compare addresses.
        if (watched) (std::string(what) == "enter" ? positionAtEnter : positionAtExit) = watched->position();
    }
};

class TriggerContactTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        test.platform().SetFrameDeltaSeconds(STEP);
    }

    // The collider keeps its default size of 1, so the scale is also the size of the box in the
    // world.
    GameObject& MakeTriggerBox(Vector3 position, Vector3 scale, float yawDegrees = 0.0f) {
        GameObject& object = GameObject::Create("Trigger");
        object.transform().SetPosition(position);
        object.transform().SetRotation(Euler(0.0f, yawDegrees, 0.0f));
        object.transform().SetLocalScale(scale);
        object.AddComponent<BoxCollider>().isTrigger = true;
        object.AddComponent<ContactListener>();
        return object;
    }

    // A sphere of radius 0.25 on a gravity-free rigidbody.
    Rigidbody& MakeMover(Vector3 position, Vector3 velocity) {
        GameObject& object = GameObject::Create("Mover");
        object.transform().SetPosition(position);
        object.AddComponent<SphereCollider>().radius = 0.25f;
        object.AddComponent<ContactListener>();
        // The collider is already there when the rigidbody arrives, so the two have to be joined
        // in this order as well.
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.velocity = velocity;
        return body;
    }

    std::vector<std::string> Journal() const { return journal; }

    testing_support::TestWorld test;
};

TEST_F(TriggerContactTest, ScaledTurnedBoxReportsOneEnterAndOneExitAtItsWorldExtent) {
    // Scale 4 along local x, turned 90 degrees: the box spans z in [-2, 2].
    GameObject& trigger = MakeTriggerBox(VECTOR3_ZERO, {4.0f, 1.0f, 1.0f}, 90.0f);
    Rigidbody& mover = MakeMover({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f});
    auto& listener = *trigger.GetComponent<ContactListener>();
    listener.watched = Ref<Transform>(mover.transform());

    test.RunFrames(100);  // 10 units of travel

    EXPECT_EQ(Journal(), (std::vector<std::string>{"Trigger.enter(Mover)", "Mover.enter(Trigger)",
                                                   "Trigger.exit(Mover)", "Mover.exit(Trigger)"}));
    // The sphere touches the face at z = -2 from z = -2.25, and leaves it past z = 2.25.
    EXPECT_GE(listener.positionAtEnter.z, -2.25f - 1e-4f);
    // One step moves the sphere 5 * 0.02 = 0.1, so the contact is seen at most that far past the
    // touching point: from -2.25 to -2.15 on entry and from 2.25 to 2.35 on exit. An unturned box
    // would not be entered before z = -0.75.
    EXPECT_LT(listener.positionAtEnter.z, -2.15f);
    EXPECT_GT(listener.positionAtExit.z, 2.25f);
    EXPECT_LE(listener.positionAtExit.z, 2.35f + 1e-4f);
}

TEST_F(TriggerContactTest, RigidbodyOnAParentCountsAndItsObjectHearsToo) {
    MakeTriggerBox(VECTOR3_ZERO, VECTOR3_ONE);
    GameObject& body = GameObject::Create("Body");
    body.transform().SetPosition({0.0f, 0.0f, -3.0f});
    // This object has no collider of its own, so its listener can be reached only through the
    // rigidbody.
    body.AddComponent<ContactListener>();
    Rigidbody& rigidbody = body.AddComponent<Rigidbody>();
    rigidbody.useGravity = false;
    GameObject& part = GameObject::Create("Part", &body.transform());
    auto& collider = part.AddComponent<SphereCollider>();
    collider.radius = 0.25f;
    part.AddComponent<ContactListener>();
    ASSERT_EQ(collider.attachedRigidbody(), &rigidbody);

    // The sphere ends at z = -2.75 and the box begins at -0.5, so these frames show that distance
    // alone keeps the journal empty before the move.
    test.RunFrames(2);
    EXPECT_TRUE(Journal().empty());
    rigidbody.MovePosition(VECTOR3_ZERO);
    test.RunFrames(1);
    // The earlier-enabled collider's object first, then the other's, then its rigidbody's object.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Trigger.enter(Part)", "Part.enter(Trigger)",
                                                   "Body.enter(Trigger)"}));
}

TEST_F(TriggerContactTest, NoContactWithoutRigidbodyOrBetweenPartsOfOneBody) {
    MakeTriggerBox(VECTOR3_ZERO, VECTOR3_ONE);
    GameObject& still = GameObject::Create("Still");
    // Overlaps the trigger box at the origin, but neither side has a rigidbody.
    still.AddComponent<SphereCollider>();
    still.AddComponent<ContactListener>();

    GameObject& body = GameObject::Create("Body");
    body.transform().SetPosition({10.0f, 0.0f, 0.0f});
    // Kinematic, so gravity does not pull it away. Its sensor and hull overlap each other at x =
    // 10, far from the box, and share this one rigidbody.
    body.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& sensor = GameObject::Create("Sensor", &body.transform());
    sensor.AddComponent<SphereCollider>().isTrigger = true;
    sensor.AddComponent<ContactListener>();
    GameObject& hull = GameObject::Create("Hull", &body.transform());
    hull.AddComponent<BoxCollider>();
    hull.AddComponent<ContactListener>();

    test.RunFrames(3);
    EXPECT_TRUE(Journal().empty());
    // An empty journal could still hide a tracked pair; the count shows that none was made.
    EXPECT_EQ(test.world().GetSystem<PhysicsSystem>().ContactCount(), 0);
}

enum class Leave { DisableCollider, DeactivateObject, DestroyObject };

class TriggerLeaveTest : public TriggerContactTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(TriggerLeaveTest, LeavingTheWorldEndsTheContactWithOneExit) {
    GameObject& trigger = MakeTriggerBox(VECTOR3_ZERO, VECTOR3_ONE);
    // Without velocity or gravity the mover rests in the middle of the box, so only the action
    // below can end the contact.
    Rigidbody& mover = MakeMover(VECTOR3_ZERO, VECTOR3_ZERO);
    test.RunFrames(1);
    ASSERT_EQ(Journal().size(), 2u);
    journal.clear();

    switch (GetParam()) {
        case Leave::DisableCollider:
            mover.GetComponent<SphereCollider>()->SetEnabled(false);
            break;
        case Leave::DeactivateObject:
            mover.gameObject().SetActive(false);
            break;
        case Leave::DestroyObject:
            // The journal still names Mover in the exit lines, so the object has to be readable
            // when the exit is delivered.
            Object::Destroy(mover.gameObject());
            break;
    }
    test.RunFrames(3);

    EXPECT_EQ(Journal(), (std::vector<std::string>{"Trigger.exit(Mover)", "Mover.exit(Trigger)"}));
    EXPECT_EQ(test.world().GetSystem<PhysicsSystem>().ContactCount(), 0);

    // Coming back is a new contact.
    if (GetParam() == Leave::DestroyObject) return;
    journal.clear();
    // Both switches are turned on, so the same lines serve the disabled collider and the inactive
    // object. The destroyed mover has returned above and is not touched again.
    mover.GetComponent<SphereCollider>()->SetEnabled(true);
    mover.gameObject().SetActive(true);
    test.RunFrames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Trigger.enter(Mover)", "Mover.enter(Trigger)"}));
    EXPECT_TRUE(trigger.IsAlive());
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerLeaveTest,
                         ::testing::Values(Leave::DisableCollider, Leave::DeactivateObject,
                                           Leave::DestroyObject));

// Disables the other collider from inside its enter callback.
class SwitchOffOnEnter : public Component {
public:
    // The journal line comes before the switch, so anything the disabling sets off is recorded
    // after it.
    void OnTriggerEnter(Collider& other) override {
        journal.push_back("switch-off");
        other.SetEnabled(false);
    }
    void OnTriggerExit(Collider&) override { journal.push_back(gameObject().name + ".exit"); }
};

TEST_F(TriggerContactTest, AColliderSwitchedOffDuringEnterGetsNoLaterCallbacks) {
    GameObject& trigger = MakeTriggerBox(VECTOR3_ZERO, VECTOR3_ONE);
    // Added after the ContactListener, so it hears the enter second, once Trigger.enter is already
    // in the journal.
    trigger.AddComponent<SwitchOffOnEnter>();
    MakeMover(VECTOR3_ZERO, VECTOR3_ZERO);
    // The second frame would reveal an exit delivered twice or a contact that starts again.
    test.RunFrames(2);
    // The mover's collider goes inside the trigger's callbacks: the trigger hears the exit, and
    // the mover, which never heard the enter, hears neither.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Trigger.enter(Mover)", "switch-off",
                                                   "Trigger.exit(Mover)", "Trigger.exit"}));
}

}  // namespace
