#pragma once
// What the scripted player sees of the screen: where an element or a point of the field shows,
// what is on top at a point (the engine's own pointer hit test, as a finger would meet it), and
// whether a control has come to rest where it can take a tap. It reads the scene and changes
// nothing. It remembers, for each control it watches, where it saw it last, so that a control
// still sliding, popping or riding a moving camera waits until it stands still.

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace game {

class Sight {
public:
    static constexpr int STEADY_FRAMES = 4;
    static constexpr float STEADY_PIXELS = 1.5f;

    // The centre of a user-interface element in screen pixels.
    static engine::Vector2 CentreOf(const engine::GameObject& element);
    // The topmost element under a screen point; nullptr when there is none.
    static engine::GameObject* TopmostAt(engine::Vector2 point);
    // Whether a press at `point` lands on `target`: it, or an element inside it, is on top there.
    static bool Reaches(engine::Vector2 point, const engine::GameObject& target);
    // A world point on the screen through the main camera; none off the screen or behind it.
    static std::optional<engine::Vector2> OnScreen(const engine::Vector3& world);
    static bool InsideScreen(engine::Vector2 point);

    // Where to tap a control: its centre, once it is shown, on top there, takes taps (a button:
    // interactable) and has stood still for a few frames. Asked once a frame while waiting on it.
    std::optional<engine::Vector2> TapPoint(const engine::GameObject& control);

private:
    struct Watch {
        engine::Ref<engine::GameObject> object;
        engine::Vector2 centre{0, 0};
        int stillFrames = 0;
        int seenFrame = -1;
    };
    Watch& WatchOf(const engine::GameObject& control);

    std::vector<Watch> watches_;
};

}  // namespace game
