#pragma once
// The tween facade: makes tweens and sequences and controls them by target or id. Every tween
// made here plays on its own in the frame's tween phase until it ends or joins a sequence.
//
//   Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f).SetDelay(1);
//   Sequence& seq = Tweens::Sequence();
//   seq.Append(TweenScale(card, 1.2f, 0.1f)).Append(TweenScale(card, 1.0f, 0.1f));
//
// Other modules add typed shortcuts on top of To(target, getter, setter, end, duration) (the
// target makes Kill(target) find the tween and ends it quietly with the target) or, for tweens
// of their own kind, Create<T>(...).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Tweens {
public:
    template <Tweenable T>
    static Tweener<T>& To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, const T& endValue,
                          float duration) {
        return To<T>(nullptr, std::move(getter), std::move(setter), endValue, duration);
    }
    template <Tweenable T>
    static Tweener<T>& To(Object* target, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, const T& endValue,
                          float duration) {
        if (!getter || !setter) Log::Error("A tween needs both a getter and a setter; this one does nothing");
        Tweener<T>& tween = Create<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
        tween.SetTarget(target);
        return tween;
    }

    static engine::Sequence& Sequence() { return Create<engine::Sequence>(); }

    // Makes a tween of any Tween subclass and sets it playing.
    template <class TTween, class... Args>
    requires std::is_base_of_v<Tween, TTween>
    static TTween& Create(Args&&... args) {
        auto tween = std::make_shared<TTween>(std::forward<Args>(args)...);
        TTween& result = *tween;
        Runner().Add(std::move(tween));
        return result;
    }

    // Each returns how many top-level tweens it touched. Tweens inside sequences are not
    // looked at: they go with their sequence.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const Object& target, bool complete = false) { return Kill(&target, complete); }
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target, bool withCallbacks = false);
    static int CompleteById(std::string_view id, bool withCallbacks = false);
    static int Pause(const Object* target);
    static int Play(const Object* target);

    // Whether an active tween has this target (only a playing one, when asked).
    static bool IsTweening(const Object* target, bool onlyPlaying = false);
    static bool IsTweening(const Object& target, bool onlyPlaying = false) {
        return IsTweening(&target, onlyPlaying);
    }
    static int TotalActive();
    // Active and not paused.
    static int TotalPlaying();

private:
    static TweenRunner& Runner() { return World::Current().GetSystem<TweenRunner>(); }
    // Applies `action` to every active top-level tween that `matches`; no World, no tweens.
    static int ForEachMatching(const std::function<bool(const Tween&)>& matches,
                               const std::function<void(Tween&)>& action);
};

}  // namespace engine
