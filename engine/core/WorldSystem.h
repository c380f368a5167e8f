#pragma once
// An engine module that takes part in the frame (tweens, physics, UI input, rendering). Systems
// are created on first use through World::GetSystem<T>() and live as long as the World.

namespace engine {

class Scene;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Lower runs first within a phase.
    virtual int Priority() const { return 0; }

    virtual void FixedStep(float /*fixedDeltaTime*/) {}  // after every FixedUpdate of the step
    virtual void Input() {}                              // after the platform's events
    virtual void Tweens() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}                         // after pending destroys
    virtual void SceneUnloading(Scene&) {}
};

}  // namespace engine
