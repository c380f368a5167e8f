/*
 * Keeps a map from handles to buttons and lets other code reach it through static calls. Those
 * check IsInvalid first and then pass on to the instance, whose methods create, find, relabel and
 * destroy the buttons. FixedUpdate walks the map so that the buttons re-evaluate their own
 * predicates.
 */
#include "game/debug/controls/DebugControlsManager.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/debug/DevelopmentBuild.h"

namespace game::KaltoDebugUtils {

void DebugControlsManager::Awake() {
    MonoSingleton::Awake();
    if (!IsDevelopmentBuild() || IsStray()) gameObject().SetActive(false);
}

void DebugControlsManager::FixedUpdate() {
    // Predicates may register or remove buttons, so walk a copy and skip what left meanwhile.
    const std::vector<std::pair<DebugControlRef, engine::Ref<DebugControlButton>>> snapshot(
        buttonDict.begin(), buttonDict.end());
    for (const auto& [reference, button] : snapshot) {
        // A button removed by an earlier predicate is still in the copy, so the live map is asked
        // as well; one added during the walk gets its first refresh on the next step.
        if (button && buttonDict.contains(reference)) button->UpdateState();
    }
}

bool DebugControlsManager::IsInvalid() {
    return !IsDevelopmentBuild() || !instance;
}

DebugControlRef DebugControlsManager::RegisterControl(const std::string& label,
                                                      DebugControlButton::TapCallback tapCallback,
                                                      DebugControlButton::RefreshCallback refreshCallback) {
    if (IsInvalid()) return DebugControlRef::Invalid;
    return instance->CreateControl(label, std::move(tapCallback), std::move(refreshCallback));
}

void DebugControlsManager::UpdateLabel(DebugControlRef reference, const std::string& label) {
    if (!IsInvalid()) instance->UpdateControlLabel(reference, label);
}

void DebugControlsManager::RemoveControl(DebugControlRef reference) {
    if (!IsInvalid()) instance->DestroyControl(reference);
}

DebugControlRef DebugControlsManager::CreateControl(const std::string& label,
                                                    DebugControlButton::TapCallback tapCallback,
                                                    DebugControlButton::RefreshCallback refreshCallback) {
    // Checked before a handle is taken, so a registration that fails here uses up no id.
    if (!controlButtonTemplate) {
        engine::Log::Error("DebugControlsManager | No button template; '" + label + "' is not added");
        return DebugControlRef::Invalid;
    }
    auto& button = engine::Instantiate<DebugControlButton>(controlButtonTemplate, controlParent.Get());
    button.Initialize(label, std::move(tapCallback), std::move(refreshCallback));
    const DebugControlRef reference = GetNewReference();
    buttonDict.emplace(reference, engine::Ref<DebugControlButton>(button));
    return reference;
}

void DebugControlsManager::DestroyControl(DebugControlRef reference) {
    auto entry = buttonDict.find(reference);
    if (entry == buttonDict.end()) return;
    // Copied out before the erase, which invalidates the iterator. With the erase ahead of the
    // destruction, the handle is already unknown when the object goes.
    engine::Ref<DebugControlButton> button = entry->second;
    buttonDict.erase(entry);
    if (button) engine::Object::Destroy(button->gameObject());
}

void DebugControlsManager::UpdateControlLabel(DebugControlRef reference, const std::string& label) {
    // A removed or Invalid handle finds nothing and the call is ignored; ids start at 1, so 0 has
    // no entry.
    if (DebugControlButton* button = Find(reference)) button->UpdateLabel(label);
}

DebugControlRef DebugControlsManager::GetNewReference() {
    // Raised before it is returned: from the initial 0 the first button gets 1 and the second 2,
    // which keeps 0 free for Invalid.
    cachedReference.id += 1;
    return cachedReference;
}

DebugControlButton* DebugControlsManager::Find(DebugControlRef reference) const {
    auto entry = buttonDict.find(reference);
    return entry == buttonDict.end() ? nullptr : entry->second.Get();
}

}  // namespace game::KaltoDebugUtils
