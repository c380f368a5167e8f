#pragma once
// Drives a pose by name from parameters. Parameters (floats, integers, bools and triggers) are
// keyed by the hash of their name and exist once set. The current state is a name that backends
// use to pick sprite poses; it changes through Play or through a small transition table, where
// a transition fires on a trigger, after a time in the state, or both. Triggers stay set until a
// transition uses them, ResetTrigger, or ConsumeTrigger.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    struct Transition {
        std::string from;            // empty: from any state
        std::optional<int> trigger;  // hash of the trigger that fires it
        std::string to;
        std::optional<float> exitTime;  // seconds in `from` (scaled by speed) before it may fire
    };

    // 32-bit FNV-1a of the name: the same for the same name in every run.
    static int StringToHash(std::string_view name);

    float speed = 1.0f;
    // The state entered at creation.
    std::string entryState;
    std::vector<Transition> transitions;

    // Adds a transition on a trigger, from `from` ("" for any state) to `to`.
    void AddTransition(std::string from, std::string_view trigger, std::string to);
    // Adds a transition taken after `exitTime` seconds in `from`.
    void AddTimedTransition(std::string from, float exitTime, std::string to);

    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;  // 0 when never set
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int value) { ints_[id] = value; }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetBool(int id, bool value) { bools_[id] = value; }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    // Sets the trigger; an active animator takes a transition it fires at once.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id) { triggers_.erase(id); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    bool GetTrigger(int id) const { return triggers_.contains(id); }
    bool GetTrigger(std::string_view name) const { return GetTrigger(StringToHash(name)); }
    // True once per SetTrigger: reports the trigger and clears it.
    bool ConsumeTrigger(int id) { return triggers_.erase(id) > 0; }
    bool ConsumeTrigger(std::string_view name) { return ConsumeTrigger(StringToHash(name)); }

    const std::string& state() const { return state_; }
    bool IsInState(std::string_view name) const { return state_ == name; }
    // Seconds in the current state, scaled by speed.
    float stateTime() const { return stateTime_; }
    // Enters the state now, from its start.
    void Play(std::string_view stateName);

    void Awake() override;
    void Update() override;

private:
    // Takes the first transition whose conditions hold; true when one was taken.
    bool TakeTransition();

    std::unordered_map<int, float> floats_;
    std::unordered_map<int, int> ints_;
    std::unordered_map<int, bool> bools_;
    std::unordered_set<int> triggers_;
    std::string state_;
    float stateTime_ = 0.0f;
};

}  // namespace engine
