#pragma once
// What the popup companions (animator, hider) need of a popup without knowing its type.

#include <functional>

#include "engine/core/Event.h"

namespace game {

class IBasePopup {
public:
    virtual ~IBasePopup() = default;

    virtual engine::EventToken SubscribeShown(std::function<void()> handler, const engine::Object* owner) = 0;
    virtual void UnsubscribeShown(engine::EventToken token) = 0;
    virtual engine::EventToken SubscribeHidden(std::function<void()> handler,
                                               const engine::Object* owner) = 0;
    virtual void UnsubscribeHidden(engine::EventToken token) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace game
