#pragma once
// Owns the scenes and runs one frame at a time: time, fixed steps, input, Start, Update, tweens,
// routines, LateUpdate, render, end of frame (destroys, then scene loads).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Component;
class GameObject;
class Platform;

class World {
public:
    explicit World(Platform& platform);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The one World of the process; engine code reaches it through here.
    static World& Current();
    static bool HasCurrent();

    // Runs one frame. False once the platform asked to quit.
    bool Step();

    Platform& platform() const { return platform_; }
    bool isFocused() const { return focused_; }

    // Scenes.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    void RegisterTestScene(std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const;
    bool HasScene(const std::string& name) const;
    int BuildIndexOf(const std::string& name) const;  // -1 when unknown
    // Replaces the active scene at the end of this frame.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Replaces the active scene now; for start-up, outside a frame.
    void LoadSceneImmediately(int buildIndex);
    void LoadSceneImmediately(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    void DontDestroyOnLoad(GameObject& object);
    // Roots of the persistent scene, then of the active scene.
    std::vector<Scene*> LoadedScenes();

    // Object lifetime.
    void Destroy(Object& object, float delaySeconds);
    void BeginConstruction();
    void EndConstruction();
    Scene& SceneForNewRoots();

    CoroutineScheduler& coroutines() { return coroutines_; }

    template <class TSystem>
    TSystem& GetSystem() {
        if (TSystem* known = KnownSystem<TSystem>()) return *known;
        auto it = systems_.find(std::type_index(typeid(TSystem)));
        if (it == systems_.end())
            it = AddSystem(std::type_index(typeid(TSystem)), std::make_unique<TSystem>());
        Remember(SystemNumber<TSystem>(), *it->second);
        return static_cast<TSystem&>(*it->second);
    }
    template <class TSystem>
    TSystem* FindSystem() {
        if (TSystem* known = KnownSystem<TSystem>()) return known;
        auto it = systems_.find(std::type_index(typeid(TSystem)));
        if (it == systems_.end()) return nullptr;
        Remember(SystemNumber<TSystem>(), *it->second);
        return static_cast<TSystem*>(it->second.get());
    }

    // Called by GameObject.
    void OnComponentAdded(Component& component);
    void OnComponentEnabledChanged(Component& component);
    void OnActiveInHierarchyChanged(GameObject& object, bool active);

private:
    struct SceneEntry {
        int buildIndex;
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        const SceneEntry* entry;
        std::shared_ptr<AsyncOperation> operation;
    };
    struct DelayedDestroy {
        Object* object;
        std::weak_ptr<LifeToken> life;
        double dueTime;
    };

    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>>::iterator AddSystem(
        std::type_index type, std::unique_ptr<WorldSystem> system);
    // Systems are looked up by a number per type, given on first use, so that the frame's many
    // lookups hash no type names.
    static size_t NextSystemNumber();
    template <class TSystem>
    static size_t SystemNumber() {
        static const size_t number = NextSystemNumber();
        return number;
    }
    template <class TSystem>
    TSystem* KnownSystem() const {
        const size_t number = SystemNumber<TSystem>();
        return number < systemsByNumber_.size() ? static_cast<TSystem*>(systemsByNumber_[number]) : nullptr;
    }
    void Remember(size_t number, WorldSystem& system);
    const SceneEntry* FindScene(int buildIndex) const;
    const SceneEntry* FindScene(const std::string& name) const;
    void ReplaceActiveScene(const SceneEntry& entry);
    void AwakePending();
    void Awaken(Component& component);
    void NotifyEnabled(Component& component, bool enabled);
    void MergeNewBehaviours();
    void RunStarts();
    template <class F>
    void ForEachStartedBehaviour(uint8_t phase, F&& call);
    void RunFixedSteps();
    void DeliverFocusChanges();
    void ProcessDestroys();
    void NotifyDestroyTree(GameObject& object);
    void MarkTreeDestroyed(GameObject& object);
    void AdvanceLoads();
    std::vector<WorldSystem*> SortedSystems() const;

    Platform& platform_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* sceneBeingBuilt_ = nullptr;
    std::vector<SceneEntry> sceneRegistry_;
    std::optional<PendingLoad> pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingUnloads_;

    int constructionDepth_ = 0;
    std::vector<Ref<Component>> pendingAwake_;
    uint64_t nextCreationIndex_ = 1;
    // Live behaviours sorted by (execution order, creation); new ones wait in newBehaviours_
    // until the next Start phase so that lists never change while they are walked.
    std::vector<Component*> behaviours_;
    std::vector<Component*> newBehaviours_;
    std::vector<Component*> unstarted_;
    bool behavioursDirty_ = false;

    std::vector<DelayedDestroy> pendingDestroys_;  // dueTime unused
    std::vector<DelayedDestroy> delayedDestroys_;

    CoroutineScheduler coroutines_;
    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemsByNumber_;  // null where a type has no system yet
    mutable std::vector<WorldSystem*> sortedSystems_;
    double fixedAccumulator_ = 0;
    bool focused_ = true;
    bool quit_ = false;
};

// Opens a construction scope for the lifetime of the object: components added inside it get
// their Awake when the outermost scope closes.
class ConstructionScope {
public:
    ConstructionScope() { World::Current().BeginConstruction(); }
    ~ConstructionScope() { World::Current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
