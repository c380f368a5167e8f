/*
 * Ties a component to its object and the current World: activity is judged from both the component
 * and its object, enabled changes are reported to the World, and coroutines go to the World's
 * scheduler with this component as host.
 */
#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

uint32_t detail::ComponentTypeNumber(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint32_t> numbers;
    // The size is read before the insertion, so the first type gets 1, the second 2, and 0 stays
    // free for unattached components.
    return numbers.try_emplace(std::type_index(type), uint32_t(numbers.size() + 1)).first->second;
}

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::GetName() const {
    return gameObject_->name;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || !IsBehaviour()) return;
    enabled_ = enabled;
    if (World::HasCurrent() && gameObject_ && IsAlive()) World::Current().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
    // Only the object's activity counts here, so a disabled component can still start a routine.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + GetName() + "' is inactive");
        return {};
    }
    return World::Current().coroutines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& coroutine) {
    World::Current().coroutines().Stop(coroutine);
}

void Component::StopAllCoroutines() {
    World::Current().coroutines().StopAll(*this);
}

}  // namespace engine
