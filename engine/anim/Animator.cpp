/*
 * Runs a small state machine over named states. SetTrigger and Update both lead to TakeTransition,
 * which searches the table in the order it was filled, so earlier entries win, and enters the new
 * state through Play. At most one transition is taken per call.
 */
#include "engine/anim/Animator.h"

#include <cstdint>

#include "engine/core/Time.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::AddTransition(std::string from, std::string_view trigger, std::string to) {
    transitions.push_back(Transition{std::move(from), StringToHash(trigger), std::move(to), std::nullopt});
}

void Animator::AddTimedTransition(std::string from, float exitTime, std::string to) {
    transitions.push_back(Transition{std::move(from), std::nullopt, std::move(to), exitTime});
}

float Animator::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(int id) const {
    auto it = ints_.find(id);
    return it == ints_.end() ? 0 : it->second;
}

bool Animator::GetBool(int id) const {
    auto it = bools_.find(id);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(int id) {
    triggers_.insert(id);
    // An inactive animator keeps the trigger, and a later Update can still take it.
    if (isActiveAndEnabled()) TakeTransition();
}

void Animator::Play(std::string_view stateName) {
    state_ = stateName;
    stateTime_ = 0.0f;
}

void Animator::Awake() {
    // A state set by Play before Awake is kept.
    if (state_.empty()) Play(entryState);
}

void Animator::Update() {
    stateTime_ += Time::deltaTime() * speed;
    TakeTransition();
}

bool Animator::TakeTransition() {
    for (const Transition& transition : transitions) {
        if (!transition.from.empty() && transition.from != state_) continue;
        if (!transition.trigger && !transition.exitTime) continue;  // would fire every frame
        if (transition.trigger && !triggers_.contains(*transition.trigger)) continue;
        // A trigger that comes too early waits: with exitTime 0.5 and a trigger at 0.2, the
        // transition can fire in the first Update that brings stateTime_ to 0.5.
        if (transition.exitTime && stateTime_ < *transition.exitTime) continue;
        if (transition.trigger) triggers_.erase(*transition.trigger);
        Play(transition.to);
        return true;
    }
    return false;
}

}  // namespace engine
