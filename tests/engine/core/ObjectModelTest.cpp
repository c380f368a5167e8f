/*
 * Checks the life cycle of objects and components: when their callbacks run, when destruction
 * takes effect and what a scene load replaces. Recorder components append their label and the
 * callback's name to a shared journal, so a test can compare the order of calls as a list of
 * strings. Awake, OnEnable and OnDisable are expected without a frame when an object is built or
 * switched, while Start, Update, destruction and LoadScene take effect as TestWorld runs frames.
 * The journal is global, so the fixture clears it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string label;
    int order = 0;
    // Reads a field, so order must be set before the world sorts the component.
    int ExecutionOrder() const override { return order; }
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// Sets label and order after AddComponent returns. A test that expects labelled Awake entries
// therefore needs something that holds Awake back, such as a ConstructionScope, an inactive parent
// or a prefab build.
Recorder& AddRecorder(GameObject& object, std::string label, int order = 0) {
    Recorder& recorder = object.AddComponent<Recorder>();
    recorder.label = std::move(label);
    recorder.order = order;
    return recorder;
}

class ObjectModelTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    testing_support::TestWorld test;
};

TEST_F(ObjectModelTest, EveryCreationStepOfASceneRunsBeforeAnyStart) {
    test.world().RegisterScene(0, "Scene", [](Scene&) {
        GameObject& a = GameObject::Create("A");
        a.AddComponent<Recorder>().label = "A";
        GameObject& b = GameObject::Create("B");
        b.AddComponent<Recorder>().label = "B";
    });
    test.world().LoadSceneImmediately(0);
    // Awake and OnEnable come as a pair per component, so B.Awake follows A.OnEnable.
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[0], "A.Awake");
    EXPECT_EQ(journal[1], "A.OnEnable");
    EXPECT_EQ(journal[2], "B.Awake");
    test.RunFrames(1);
    // Skips the four creation entries. Both objects get Start before either gets Update.
    EXPECT_EQ(std::vector<std::string>(journal.begin() + 4, journal.end()),
              (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update"}));
}

TEST_F(ObjectModelTest, ExecutionOrderSortsEachPhaseThenCreationOrder) {
    {
        // Awake has to wait until this scope closes. By then all three orders are set, which lets
        // first at -9999 and plain at 0 go ahead of late at 10, although late was added first.
        ConstructionScope scope;
        GameObject& object = GameObject::Create("Object");
        AddRecorder(object, "late", 10);
        AddRecorder(object, "first", -9999);
        AddRecorder(object, "plain");
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Awake", "first.OnEnable", "plain.Awake", "plain.OnEnable",
                                                 "late.Awake", "late.OnEnable"}));
    journal.clear();
    test.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Start", "plain.Start", "late.Start", "first.Update",
                                                 "plain.Update", "late.Update"}));
}

TEST_F(ObjectModelTest, DestroyIsDeferredToTheEndOfTheFrameAndIdempotent) {
    GameObject& object = GameObject::Create("Doomed");
    Ref<Recorder> recorder = AddRecorder(object, "d");
    Ref<GameObject> ref = object;
    test.RunFrames(1);
    journal.clear();

    Object::Destroy(object);
    Object::Destroy(object);
    EXPECT_TRUE(ref);  // still there until the frame ends
    test.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(ref, nullptr);
    // A whole frame ran, yet there is no d.Update: an object marked for destruction gets no
    // further Update. The second Destroy call adds no second pair of callbacks.
    EXPECT_EQ(journal, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
    Object::Destroy(ref.Get());  // destroying nothing is harmless
    test.RunFrames(1);
}

TEST_F(ObjectModelTest, DestroyDuringAwakeKeepsTheObjectFromStarting) {
    struct SelfDestroying : Recorder {
        void Awake() override {
            Recorder::Awake();
            Object::Destroy(gameObject());
        }
    };
    GameObject& object = GameObject::Create("Duplicate");
    object.AddComponent<SelfDestroying>().label = "s";
    test.RunFrames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "s.Start"), 0);
    // Passing true includes inactive objects, so an empty result means the component is gone and
    // not just switched off.
    EXPECT_TRUE(FindObjectsOfType<SelfDestroying>(true).empty());
}

TEST_F(ObjectModelTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> object = GameObject::Create("Later");
    Object::Destroy(*object, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the next 0.1 s brings the total to 0.55 s.
    test.RunSeconds(0.45);
    EXPECT_TRUE(object);
    test.RunSeconds(0.1);
    EXPECT_FALSE(object);
}

TEST_F(ObjectModelTest, DestroyingAParentDestroysItsChildren) {
    GameObject& parent = GameObject::Create("Parent");
    Ref<GameObject> child = GameObject::Create("Child", &parent.transform());
    Ref<GameObject> grandchild = GameObject::Create("Grandchild", &child->transform());
    // The grandchild is now due for destruction twice, by itself and through its ancestor, and the
    // end of the frame must cope with both.
    Object::Destroy(*grandchild);
    Object::Destroy(parent);
    test.RunFrames(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(test.world().activeScene().rootCount(), 0);
}

TEST_F(ObjectModelTest, InactiveObjectsAwakeOnFirstActivation) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    // The child is active itself, but its parent isn't, which is enough to hold back Awake.
    GameObject& child = GameObject::Create("Child", &parent.transform());
    AddRecorder(child, "c");
    EXPECT_TRUE(journal.empty());
    test.RunFrames(1);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    // Checked without running a frame: SetActive makes the callbacks before it returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
}

TEST_F(ObjectModelTest, InstantiateUnderAnActiveParentAwakesInsideTheCall) {
    GameObject& parent = GameObject::Create("Parent");
    Prefab prefab{"Unit", [](GameObject& root) {
                      AddRecorder(root, "root");
                      AddRecorder(GameObject::Create("Part", &root.transform()), "part");
                  }};
    GameObject& copy = Instantiate(prefab, &parent.transform());
    EXPECT_EQ(copy.name, "Unit(Clone)");
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    // No frame has run, so the callbacks came from inside Instantiate, after the builder had set
    // the labels and with the root ahead of its part.
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable", "part.Awake", "part.OnEnable"}));
}

TEST_F(ObjectModelTest, FindObjectsOfTypeSeesInactiveOnlyWhenAsked) {
    GameObject& shown = GameObject::Create("Shown");
    AddRecorder(shown, "a");
    GameObject& hidden = GameObject::Create("Hidden");
    AddRecorder(hidden, "b");
    hidden.SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(ObjectModelTest, SceneLoadReplacesTheSceneAndKeepsPersistentObjects) {
    test.world().RegisterScene(0, "First", [](Scene&) {
        GameObject& keeper = GameObject::Create("Keeper");
        // Takes Keeper out of the scene's roots. It was created first, so if it had stayed there,
        // front() below would return it instead of Local.
        DontDestroyOnLoad(keeper);
        GameObject::Create("Local");
    });
    test.world().RegisterScene(1, "Second", [](Scene&) { GameObject::Create("Next"); });
    test.world().LoadSceneImmediately(0);
    Ref<GameObject> local = test.world().activeScene().GetRootGameObjects().front();
    // Just requests the load: the old scene stays active until the next frame, unlike with
    // LoadSceneImmediately.
    test.world().LoadScene(1);
    EXPECT_EQ(test.world().activeScene().name(), "First");
    test.RunFrames(1);
    EXPECT_EQ(test.world().activeScene().name(), "Second");
    EXPECT_FALSE(local);
    EXPECT_EQ(test.world().persistentScene().GetRootGameObjects().front()->name, "Keeper");
}

TEST_F(ObjectModelTest, AsyncLoadReportsProgressThenDone) {
    test.world().RegisterScene(2, "Battle", [](Scene&) { GameObject::Create("Arena"); });
    auto operation = test.world().LoadSceneAsync(2);
    ASSERT_TRUE(operation);
    std::vector<float> progress;
    // Samples progress before testing isDone, so the last value recorded is the one seen on
    // completion.
    test.RunUntil([&] {
        progress.push_back(operation->progress);
        return operation->isDone;
    });
    EXPECT_EQ(test.world().activeScene().buildIndex(), 2);
    EXPECT_FLOAT_EQ(operation->progress, 1.0f);
    // At least three samples mean the load is spread over several checks; is_sorted permits equal
    // neighbours but no step back.
    EXPECT_GE(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(ObjectModelTest, UnknownSceneIsLoggedAndIgnored) {
    // No scene was registered under 7, so the request must end in a log message.
    test.world().LoadScene(7);
    test.RunFrames(1);
    EXPECT_TRUE(test.log().Contains("build index 7"));
}

}  // namespace
