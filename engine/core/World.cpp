/*
 * Runs the frame loop and the life cycle of components and scenes. A new behaviour gets Awake at
 * once or when its construction scope closes or its object is first activated; the next Step
 * merges it into the sorted behaviour list, gives it Start once it is active, and from then on its
 * frame callbacks. Destroy and the deferred scene loads only queue work. Step carries it out near
 * the end of the frame, after the callback phases, so the lists those phases walk stay put.
 * ProcessDestroys runs all callbacks before it frees anything.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

// The constructor overwrites this, and the destructor clears it only if it still points to that
// World, so a newer one stays current.
World* currentWorld = nullptr;

constexpr int PERSISTENT_SCENE_INDEX = -1;
constexpr int MAX_FIXED_STEPS_PER_FRAME = 20;
// Slack for rounding: a time that falls short of its mark by less than this counts as reached.
constexpr double TIME_EPSILON = 1e-9;
// Starting at 0, an async load shows 0.3, 0.6 and 0.9 over three frames, and the scene is swapped
// in on the fourth at the earliest.
constexpr float ASYNC_LOAD_PROGRESS_PER_FRAME = 0.3f;
constexpr float ASYNC_LOAD_READY_PROGRESS = 0.9f;

// Instance IDs break ties, so components of equal order don't depend on where they stand in a
// list.
bool RunsBefore(const Component* a, const Component* b) {
    const int orderA = a->ExecutionOrder(), orderB = b->ExecutionOrder();
    if (orderA != orderB) return orderA < orderB;
    return a->GetInstanceID() < b->GetInstanceID();
}

template <class F>
void ForEachObjectInTree(GameObject& root, F&& visit) {
    visit(root);
    auto& children = root.transform().OwnedChildren();
    // The size is read again on each pass, so a child that the visitor appends is visited too.
    for (size_t i = 0; i < children.size(); ++i) ForEachObjectInTree(*children[i], visit);
}

}  // namespace

World::World(Platform& platform) : platform_(platform) {
    if (currentWorld) Log::Error("A second World was created while one exists; the new one takes over");
    currentWorld = this;
    Time::state = Time::State{};
    Time::state.realtime = platform_.RealtimeSinceStartup();
    activeScene_ = std::make_unique<Scene>("Untitled", 0);
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", PERSISTENT_SCENE_INDEX);
}

World::~World() {
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        // Systems hear of the unloading while the scene's objects still exist.
        for (WorldSystem* system : SortedSystems()) system->SceneUnloading(*scene);
        for (GameObject* root : scene->GetRootGameObjects()) Destroy(*root, 0);
    }
    ProcessDestroys();
    // Systems go after ProcessDestroys, so OnDisable and OnDestroy callbacks can still use them.
    // currentWorld is cleared last for the same reason.
    systemsByNumber_.clear();
    systems_.clear();
    sortedSystems_.clear();
    if (currentWorld == this) currentWorld = nullptr;
}

// Aborts when there is no World instead of returning null; code that may run without one asks
// HasCurrent first, as SetParent does.
World& World::Current() {
    if (!currentWorld) {
        Log::Exception("No World exists");
        std::abort();
    }
    return *currentWorld;
}

bool World::HasCurrent() {
    return currentWorld != nullptr;
}

// ---- frame ------------------------------------------------------------------------------------

bool World::Step() {
    ProcessDestroys();  // requested between frames, e.g. in the creation step of a start-up scene
    // Quitting doesn't cut the frame short: the rest of Step runs and only the return value
    // changes.
    if (!platform_.PollEvents()) quit_ = true;

    Time::State& time = Time::state;
    const double unscaled = platform_.FrameDeltaSeconds();
    time.frameCount++;
    time.unscaledDeltaTime = float(unscaled);
    // The cap comes before the scale: a frame of 1 s with a maximum of 1/3 and a time scale of 0.5
    // gives about 0.167, while unscaledDeltaTime stays 1.
    time.deltaTime = std::min(float(unscaled), time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += unscaled;
    time.realtime = platform_.RealtimeSinceStartup();

    RunFixedSteps();

    for (WorldSystem* system : SortedSystems()) system->Input();
    DeliverFocusChanges();

    // Merging after input and focus lets behaviours created by those handlers start in this frame;
    // ones created from Start onwards wait for the next.
    MergeNewBehaviours();
    RunStarts();

    ForEachStartedBehaviour(Component::UPDATE, [](Component& c) { c.Update(); });
    for (WorldSystem* system : SortedSystems()) system->Tweens();
    // Coroutines resume after Update and the tweens, so LateUpdate sees what all three have moved.
    coroutines_.ResumeDue();
    ForEachStartedBehaviour(Component::LATE_UPDATE, [](Component& c) { c.LateUpdate(); });

    for (WorldSystem* system : SortedSystems()) system->Render();
    platform_.Present();

    // Due times are in scaled time, so a time scale of 0 holds delayed destroys back. Those now
    // due join the queue that ProcessDestroys empties just below.
    const double now = Time::timeAsDouble();
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (now + TIME_EPSILON >= it->dueTime) {
            pendingDestroys_.push_back(*it);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    ProcessDestroys();
    AdvanceLoads();
    for (WorldSystem* system : SortedSystems()) system->EndOfFrame();
    return !quit_;
}

template <class F>
void World::ForEachStartedBehaviour(uint8_t phase, F&& call) {
    // The list does not change during a phase: additions wait for the next Start phase and
    // removals happen at the end of the frame.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        // Tested at each call because an earlier callback in the same phase may have disabled a
        // later component. A component merely queued by Destroy still passes and keeps its
        // callbacks until ProcessDestroys.
        if ((c->framePhases_ & phase) && c->started_ && c->enabled_ && c->IsAlive() &&
            c->gameObject().activeInHierarchy()) {
            call(*c);
        }
    }
}

void World::RunFixedSteps() {
    Time::State& time = Time::state;
    fixedAccumulator_ += time.deltaTime;
    int steps = 0;
    // With a step of 0.02 and a deltaTime of 0.05, two steps run and 0.01 carries over to the next
    // frame.
    while (fixedAccumulator_ + TIME_EPSILON >= time.fixedDeltaTime && steps < MAX_FIXED_STEPS_PER_FRAME) {
        fixedAccumulator_ -= time.fixedDeltaTime;
        ++steps;
        // While this is set, Time::deltaTime() reports the fixed step.
        time.inFixedStep = true;
        ForEachStartedBehaviour(Component::FIXED_UPDATE, [](Component& c) { c.FixedUpdate(); });
        for (WorldSystem* system : SortedSystems()) system->FixedStep(time.fixedDeltaTime);
        time.inFixedStep = false;
    }
    // At the limit the leftover time is dropped, so a slow stretch can't pile up a debt of steps
    // for later frames. Simulated time then falls behind Time::time.
    if (steps == MAX_FIXED_STEPS_PER_FRAME) fixedAccumulator_ = 0;
}

void World::DeliverFocusChanges() {
    // Changes are delivered one by one in order, so focus lost and regained between two frames
    // gives both calls.
    for (bool focused : platform_.TakeFocusChanges()) {
        focused_ = focused;
        for (size_t i = 0; i < behaviours_.size(); ++i) {
            Component* c = behaviours_[i];
            // Start isn't required here: a behaviour may hear of a focus change before its Start
            // has run.
            if (c->awoken_ && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
        }
    }
}

void World::MergeNewBehaviours() {
    if (newBehaviours_.empty()) return;
    std::vector<Component*> added;
    added.swap(newBehaviours_);
    std::erase_if(added, [](Component* c) { return c->destroying_; });
    std::stable_sort(added.begin(), added.end(), RunsBefore);
    const size_t middle = behaviours_.size();
    // Inactive behaviours are added as well; the phases filter them at each call. behaviours_ is
    // already sorted, so sorting the newcomers and merging the two runs is enough.
    behaviours_.insert(behaviours_.end(), added.begin(), added.end());
    std::inplace_merge(behaviours_.begin(), behaviours_.begin() + std::ptrdiff_t(middle), behaviours_.end(),
                       RunsBefore);
    unstarted_.insert(unstarted_.end(), added.begin(), added.end());
    // unstarted_ may still hold inactive behaviours from earlier frames, so newcomers are sorted
    // in among them.
    std::stable_sort(unstarted_.begin(), unstarted_.end(), RunsBefore);
}

void World::RunStarts() {
    const size_t count = unstarted_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = unstarted_[i];
        // A behaviour that is inactive or not yet awake stays in the list and is tried again each
        // frame.
        if (c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    std::erase_if(unstarted_, [](Component* c) { return c->started_ || c->destroying_; });
}

std::vector<WorldSystem*> World::SortedSystems() const {
    // Returns a copy, so a system first used during a loop over the result can't upset that loop;
    // it joins from the next call on.
    return sortedSystems_;
}

size_t World::NextSystemNumber() {
    // One counter serves the whole process, so a World's table can have gaps for numbers it never
    // used.
    static std::atomic<size_t> next{0};
    return next++;
}

void World::Remember(size_t number, WorldSystem& system) {
    // Storing number 5 in a table of two entries grows it to six and leaves 2 to 4 null.
    if (systemsByNumber_.size() <= number) systemsByNumber_.resize(number + 1, nullptr);
    systemsByNumber_[number] = &system;
}

std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>>::iterator World::AddSystem(
    std::type_index type, std::unique_ptr<WorldSystem> system) {
    // emplace keeps an existing entry of the same type, yet the pointer is pushed below either
    // way, so a type must be added only once.
    auto it = systems_.emplace(type, std::move(system)).first;
    // Equal priorities keep the order in which the systems were first used.
    sortedSystems_.push_back(it->second.get());
    std::stable_sort(
        sortedSystems_.begin(), sortedSystems_.end(),
        [](const WorldSystem* a, const WorldSystem* b) { return a->Priority() < b->Priority(); });
    return it;
}

// ---- creation and activation ------------------------------------------------------------------

void World::BeginConstruction() {
    ++constructionDepth_;
}

void World::EndConstruction() {
    // Scopes nest, and only closing the outermost one runs the waiting Awakes. The depth is 0 by
    // then, so components added by an Awake to active objects are awakened at once.
    if (constructionDepth_ > 0 && --constructionDepth_ == 0) AwakePending();
}

Scene& World::SceneForNewRoots() {
    return sceneBeingBuilt_ ? *sceneBeingBuilt_ : *activeScene_;
}

void World::OnComponentAdded(Component& component) {
    if (!component.IsBehaviour()) {
        // Components such as Transform have no life-cycle callbacks to wait for and count as awake
        // from the start.
        component.awoken_ = true;
        return;
    }
    newBehaviours_.push_back(&component);
    if (constructionDepth_ > 0 || !component.gameObject().activeInHierarchy()) {
        // Held as a Ref because the component may be destroyed before its turn comes.
        pendingAwake_.push_back(Ref<Component>(component));
    } else {
        Awaken(component);
    }
}

void World::AwakePending() {
    std::vector<Ref<Component>> pending;
    // An Awake may open and close a scope of its own and fill pendingAwake_ again, so this pass
    // works on a list of its own.
    pending.swap(pendingAwake_);
    std::stable_sort(pending.begin(), pending.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        // Dead references sort last, which keeps null pointers out of RunsBefore.
        if (!a || !b) return bool(a) && !b;
        return RunsBefore(a.Get(), b.Get());
    });
    for (const Ref<Component>& ref : pending) {
        Component* c = ref.Get();
        // An earlier Awake may have activated this object and so awakened the component already.
        if (!c || c->awoken_ || c->destroying_) continue;
        if (c->gameObject().activeInHierarchy()) {
            Awaken(*c);
        } else {
            pendingAwake_.push_back(ref);  // waits for its first activation
        }
    }
}

void World::Awaken(Component& component) {
    // Set before the call, so that activating the object from within Awake can't run Awake a
    // second time.
    component.awoken_ = true;
    component.Awake();
    // Awake may have disabled or destroyed its own component, in which case OnEnable is not sent.
    if (component.IsAlive() && !component.destroying_ && component.isActiveAndEnabled()) {
        NotifyEnabled(component, true);
    }
}

// enableNotified_ pairs the calls: OnDisable follows only an OnEnable, and a repeated state sends
// nothing. The flag flips before the callback, so a callback that toggles the component again gets
// the matching opposite call.
void World::NotifyEnabled(Component& component, bool enabled) {
    if (enabled && !component.enableNotified_) {
        component.enableNotified_ = true;
        component.OnEnable();
    } else if (!enabled && component.enableNotified_) {
        component.enableNotified_ = false;
        component.OnDisable();
    }
}

void World::OnComponentEnabledChanged(Component& component) {
    // Before Awake there is nothing to report, since Awaken sends OnEnable itself.
    if (!component.awoken_ || component.destroying_) return;
    NotifyEnabled(component, component.isActiveAndEnabled());
}

void World::OnActiveInHierarchyChanged(GameObject& object, bool active) {
    std::vector<GameObject*> affected;
    // Descendants switched off themselves keep their state.
    auto collect = [&](auto& self, GameObject& node) -> void {
        if (&node != &object && !node.activeSelf()) return;
        affected.push_back(&node);
        for (auto& child : node.transform().OwnedChildren()) self(self, *child);
    };
    // The list is gathered before any callback, so callbacks that change the hierarchy don't
    // disturb the walk. If a parent is switched on with child A on and child B off, A is affected
    // while B and everything below it is skipped.
    collect(collect, object);

    if (!active) {
        for (GameObject* node : affected) {
            for (size_t i = 0; i < node->Components().size(); ++i) {
                Component& c = *node->Components()[i];
                if (c.IsBehaviour() && !c.destroying_) NotifyEnabled(c, false);
            }
        }
        coroutines_.StopAllOnObjectTree(object);
        return;
    }

    std::vector<Ref<Component>> toAwaken;
    for (GameObject* node : affected) {
        for (const auto& c : node->Components()) {
            if (c->IsBehaviour() && !c->awoken_ && !c->destroying_) toAwaken.push_back(Ref<Component>(*c));
        }
    }
    // Inside a construction scope the Awakes wait for its end, but components already awake still
    // get OnEnable below.
    if (constructionDepth_ > 0) {
        pendingAwake_.insert(pendingAwake_.end(), toAwaken.begin(), toAwaken.end());
    } else {
        std::stable_sort(toAwaken.begin(), toAwaken.end(),
                         [](const auto& a, const auto& b) { return RunsBefore(a.Get(), b.Get()); });
        for (const Ref<Component>& ref : toAwaken) {
            // Checked again because an Awake earlier in this loop may have destroyed this
            // component or switched its object off.
            if (Component* c = ref.Get(); c && !c->awoken_ && c->gameObject().activeInHierarchy()) Awaken(*c);
        }
    }
    for (GameObject* node : affected) {
        if (!node->IsAlive() || !node->activeInHierarchy()) continue;
        for (size_t i = 0; i < node->Components().size(); ++i) {
            Component& c = *node->Components()[i];
            // Components awakened just above already had OnEnable; enableNotified_ makes this
            // second call do nothing for them.
            if (c.IsBehaviour() && c.awoken_ && !c.destroying_ && c.enabled_) NotifyEnabled(c, true);
        }
    }
}

// ---- destruction ------------------------------------------------------------------------------

void World::Destroy(Object& object, float delaySeconds) {
    if (!object.IsAlive()) return;
    if (auto* transform = dynamic_cast<Transform*>(&object)) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject '" + transform->GetName() +
                   "'");
        return;
    }
    // The entry keeps the raw pointer with the object's liveness token, so ProcessDestroys can
    // tell that the object is gone without touching it.
    DelayedDestroy entry{&object, object.Life(), 0};
    if (delaySeconds > 0) {
        entry.dueTime = Time::timeAsDouble() + delaySeconds;
        delayedDestroys_.push_back(entry);
    } else {
        pendingDestroys_.push_back(entry);
    }
}

void World::ProcessDestroys() {
    // Callbacks first, for everything queued (callbacks may queue more), then removal.
    std::vector<GameObject*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
    while (!pendingDestroys_.empty()) {
        std::vector<DelayedDestroy> batch;
        batch.swap(pendingDestroys_);
        for (const DelayedDestroy& entry : batch) {
            auto life = entry.life.lock();
            // Must come before any use of entry.object, which may point to freed memory once the
            // token is gone.
            if (!life || !life->alive) continue;
            if (auto* object = dynamic_cast<GameObject*>(entry.object)) {
                if (std::find(destroyedObjects.begin(), destroyedObjects.end(), object) !=
                    destroyedObjects.end()) {
                    // Objects stay alive until the callback stage ends, so the liveness test above
                    // doesn't catch one that was queued twice.
                    continue;
                }
                NotifyDestroyTree(*object);
                coroutines_.StopAllOnObjectTree(*object);
                destroyedObjects.push_back(object);
            } else if (auto* component = static_cast<Component*>(entry.object); !component->destroying_) {
                // Whatever isn't a GameObject is taken to be a Component, so nothing else may be
                // queued. A component queued twice is skipped by this flag.
                component->destroying_ = true;
                // A component that never woke up gets neither OnDisable nor OnDestroy.
                if (component->awoken_) {
                    NotifyEnabled(*component, false);
                    component->OnDestroy();
                }
                coroutines_.StopAll(*component);
                destroyedComponents.push_back(component);
            }
        }
    }
    if (destroyedObjects.empty() && destroyedComponents.empty()) return;

    // Marking waits until the callbacks are done, so dying objects can still reach each other
    // through Ref in OnDestroy.
    for (GameObject* object : destroyedObjects) MarkTreeDestroyed(*object);
    for (Component* component : destroyedComponents) component->MarkDestroyed();
    auto gone = [](Component* c) { return !c->IsAlive(); };
    // The raw pointer lists are purged before anything is freed, because the test reads the
    // components themselves.
    std::erase_if(behaviours_, gone);
    std::erase_if(newBehaviours_, gone);
    std::erase_if(unstarted_, gone);

    // Components on surviving objects are removed one by one; objects go with their top-most
    // destroyed ancestor.
    for (Component* component : destroyedComponents) {
        GameObject& owner = component->gameObject();
        // If the owner is dying as well, the component is freed together with it below.
        if (owner.IsAlive()) owner.ReleaseComponent(*component).reset();
    }
    std::vector<GameObject*> tops;
    for (GameObject* object : destroyedObjects) {
        Transform* parent = object->transform().parent();
        // With a parent and its child both queued, only the parent is listed, and erasing it frees
        // the child. The list is completed before the first erase, as this test reads objects an
        // erase would free.
        if (!parent || parent->gameObject().IsAlive()) tops.push_back(object);
    }
    for (GameObject* object : tops) {
        auto& owner = object->transform().parent() ? object->transform().parent()->OwnedChildren()
                                                   : object->scene().OwnedRoots();
        auto it = std::find_if(owner.begin(), owner.end(), [&](const auto& o) { return o.get() == object; });
        if (it != owner.end()) owner.erase(it);
    }
}

void World::NotifyDestroyTree(GameObject& root) {
    ForEachObjectInTree(root, [&](GameObject& node) {
        for (size_t i = 0; i < node.Components().size(); ++i) {
            Component& c = *node.Components()[i];
            if (c.destroying_) continue;
            // Set before OnDisable, so OnComponentEnabledChanged ignores changes made from inside
            // that callback.
            c.destroying_ = true;
            if (c.IsBehaviour() && c.awoken_) NotifyEnabled(c, false);
        }
        for (size_t i = 0; i < node.Components().size(); ++i) {
            Component& c = *node.Components()[i];
            if (c.IsBehaviour() && c.awoken_) c.OnDestroy();
        }
    });
}

void World::MarkTreeDestroyed(GameObject& root) {
    ForEachObjectInTree(root, [](GameObject& node) {
        for (const auto& c : node.Components()) c->MarkDestroyed();
        node.MarkDestroyed();
    });
}

// ---- scenes -----------------------------------------------------------------------------------

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering a non-negative index again replaces the old entry. Scenes with a negative index,
    // such as test scenes, pile up and can be found by name only.
    std::erase_if(sceneRegistry_,
                  [&](const SceneEntry& e) { return e.buildIndex == buildIndex && buildIndex >= 0; });
    sceneRegistry_.push_back(SceneEntry{buildIndex, std::move(name), std::move(builder)});
}

void World::RegisterTestScene(std::string name, SceneBuilder builder) {
    RegisterScene(-1, std::move(name), std::move(builder));
}

const World::SceneEntry* World::FindScene(int buildIndex) const {
    for (const SceneEntry& e : sceneRegistry_) {
        if (e.buildIndex == buildIndex && buildIndex >= 0) return &e;
    }
    return nullptr;
}

const World::SceneEntry* World::FindScene(const std::string& name) const {
    for (const SceneEntry& e : sceneRegistry_) {
        // If several scenes share a name, the one registered first wins.
        if (e.name == name) return &e;
    }
    return nullptr;
}

bool World::HasScene(int buildIndex) const {
    return FindScene(buildIndex) != nullptr;
}

bool World::HasScene(const std::string& name) const {
    return FindScene(name) != nullptr;
}

int World::BuildIndexOf(const std::string& name) const {
    const SceneEntry* entry = FindScene(name);
    return entry ? entry->buildIndex : -1;
}

void World::LoadScene(int buildIndex) {
    const SceneEntry* entry = FindScene(buildIndex);
    if (!entry) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: not registered");
        return;
    }
    // Only notes the request; AdvanceLoads acts on it at the end of the frame. There is a single
    // slot, so the last request wins.
    pendingLoad_ = PendingLoad{entry, nullptr};
}

void World::LoadScene(const std::string& name) {
    const SceneEntry* entry = FindScene(name);
    if (!entry) {
        Log::Error("Scene '" + name + "' couldn't be loaded: not registered");
        return;
    }
    pendingLoad_ = PendingLoad{entry, nullptr};
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
    const SceneEntry* entry = FindScene(buildIndex);
    if (!entry) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: not registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    pendingLoad_ = PendingLoad{entry, operation};
    return operation;
}

// Swaps the scene on the spot, so it belongs between frames: called from a frame callback, it
// would shrink the lists that the running phase is walking.
void World::LoadSceneImmediately(int buildIndex) {
    if (const SceneEntry* entry = FindScene(buildIndex)) {
        ReplaceActiveScene(*entry);
    } else {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: not registered");
    }
}

void World::LoadSceneImmediately(const std::string& name) {
    if (const SceneEntry* entry = FindScene(name)) {
        ReplaceActiveScene(*entry);
    } else {
        Log::Error("Scene '" + name + "' couldn't be loaded: not registered");
    }
}

std::shared_ptr<AsyncOperation> World::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    // The operation frees nothing itself; AdvanceLoads marks it done at the end of the frame.
    pendingUnloads_.push_back(operation);
    return operation;
}

void World::AdvanceLoads() {
    if (!pendingUnloads_.empty()) {
        // Moved out first, so a completed handler that asks for another unload gets it in the next
        // frame.
        auto unloads = std::move(pendingUnloads_);
        pendingUnloads_.clear();
        for (auto& operation : unloads) {
            operation->progress = 1;
            operation->isDone = true;
            operation->completed.Raise(*operation);
        }
    }
    if (!pendingLoad_) return;
    PendingLoad load = *pendingLoad_;
    if (load.operation) {
        if (load.operation->progress < ASYNC_LOAD_READY_PROGRESS) {
            load.operation->progress =
                std::min(ASYNC_LOAD_READY_PROGRESS, load.operation->progress + ASYNC_LOAD_PROGRESS_PER_FRAME);
            return;
        }
        // A load that may not activate yet waits at 0.9 and is checked again each frame.
        if (!load.operation->allowSceneActivation) return;
    }
    // Emptied before the swap, so a LoadScene call from the builder or an Awake is kept for the
    // next frame.
    pendingLoad_.reset();
    ReplaceActiveScene(*load.entry);
    if (load.operation) {
        load.operation->progress = 1;
        load.operation->isDone = true;
        load.operation->completed.Raise(*load.operation);
    }
}

void World::ReplaceActiveScene(const SceneEntry& entry) {
    for (WorldSystem* system : SortedSystems()) system->SceneUnloading(*activeScene_);
    for (GameObject* root : activeScene_->GetRootGameObjects()) Destroy(*root, 0);
    // The old scene is gone before the new one is built, so the builder never meets its objects.
    // The persistent scene is left alone.
    ProcessDestroys();
    // Delayed destroys of the old scene's objects are dropped; those for surviving objects keep
    // their due time.
    std::erase_if(delayedDestroys_,
                  [](const DelayedDestroy& d) { return d.life.expired() || !d.life.lock()->alive; });

    auto scene = std::make_unique<Scene>(entry.name, entry.buildIndex);
    activeScene_ = std::move(scene);
    sceneBeingBuilt_ = activeScene_.get();
    BeginConstruction();
    entry.builder(*activeScene_);
    sceneBeingBuilt_ = nullptr;
    // Awakes the new objects together, unless an outer construction scope is still open.
    EndConstruction();
    // Objects that destroyed themselves in their creation step never reach their first frame.
    ProcessDestroys();
    Log::Info("Scene '" + entry.name + "' loaded (build index " + std::to_string(entry.buildIndex) + ")");
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, even when a child is passed in, because only roots belong directly to
    // a scene.
    GameObject& root = object.transform().root().gameObject();
    Scene& from = root.scene();
    if (&from == persistentScene_.get()) return;
    auto& roots = from.OwnedRoots();
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& o) { return o.get() == &root; });
    if (it == roots.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    // The root alone needs the new scene pointer, since SetParent leaves it null on parented
    // objects.
    owned->scene_ = persistentScene_.get();
    persistentScene_->OwnedRoots().push_back(std::move(owned));
    ++GameObject::structureClock_;
}

std::vector<Scene*> World::LoadedScenes() {
    return {persistentScene_.get(), activeScene_.get()};
}

}  // namespace engine
