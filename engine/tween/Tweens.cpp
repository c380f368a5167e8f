/*
 * Controls groups of tweens chosen by target, id or playing state. The public calls build a
 * matcher and an action and hand both to ForEachMatching, which walks the current runner's active
 * tweens and counts those it acted on. The two totals ask the runner directly. FindSystem is used
 * with a null check, so a World with no runner simply gives zero.
 */
#include "engine/tween/Tweens.h"

namespace engine {

int Tweens::ForEachMatching(const std::function<bool(const Tween&)>& matches,
                            const std::function<void(Tween&)>& action) {
    if (!World::HasCurrent()) return 0;
    TweenRunner* runner = World::Current().FindSystem<TweenRunner>();
    if (!runner) return 0;
    int touched = 0;
    // ActiveTweens() returns a copy, so actions and the callbacks they trigger can add or end
    // tweens without disturbing this loop.
    for (const std::shared_ptr<Tween>& tween : runner->ActiveTweens()) {
        // Activity is checked again because an earlier action in this same loop may have ended a
        // tween that was active when the copy was made.
        if (!tween->IsActive() || !matches(*tween)) continue;
        action(*tween);
        ++touched;
    }
    return touched;
}

int Tweens::Kill(const Object* target, bool complete) {
    // A null target touches nothing, so it can't be used to reach tweens made without a target;
    // KillAll is the call for everything.
    if (!target) return 0;
    return ForEachMatching([&](const Tween& t) { return t.HasTarget(target); },
                           [&](Tween& t) { t.Kill(complete); });
}

int Tweens::KillById(std::string_view id, bool complete) {
    return ForEachMatching([&](const Tween& t) { return t.Id() == id; }, [&](Tween& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
    return ForEachMatching([](const Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
}

int Tweens::Complete(const Object* target, bool withCallbacks) {
    if (!target) return 0;
    return ForEachMatching([&](const Tween& t) { return t.HasTarget(target); },
                           [&](Tween& t) { t.Complete(withCallbacks); });
}

int Tweens::CompleteById(std::string_view id, bool withCallbacks) {
    return ForEachMatching([&](const Tween& t) { return t.Id() == id; },
                           [&](Tween& t) { t.Complete(withCallbacks); });
}

int Tweens::Pause(const Object* target) {
    if (!target) return 0;
    return ForEachMatching([&](const Tween& t) { return t.HasTarget(target); }, [](Tween& t) { t.Pause(); });
}

int Tweens::Play(const Object* target) {
    if (!target) return 0;
    return ForEachMatching([&](const Tween& t) { return t.HasTarget(target); }, [](Tween& t) { t.Play(); });
}

bool Tweens::IsTweening(const Object* target, bool onlyPlaying) {
    if (!target) return false;
    // The empty action turns the walk into a plain count, so the tweens are left as they are.
    return ForEachMatching(
               [&](const Tween& t) { return t.HasTarget(target) && (!onlyPlaying || t.IsPlaying()); },
               [](Tween&) {}) > 0;
}

int Tweens::TotalActive() {
    if (!World::HasCurrent()) return 0;
    TweenRunner* runner = World::Current().FindSystem<TweenRunner>();
    return runner ? runner->TotalActive() : 0;
}

int Tweens::TotalPlaying() {
    if (!World::HasCurrent()) return 0;
    TweenRunner* runner = World::Current().FindSystem<TweenRunner>();
    return runner ? runner->TotalPlaying() : 0;
}

}  // namespace engine
