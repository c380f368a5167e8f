/*
 * Records each impact, then passes it to the backend if one is set and the strength isn't None.
 * Both live in function-local statics, shared by the whole process.
 */
#include "engine/services/Haptics.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

// Enough to check what happened lately without growing through a long session.
constexpr size_t MAX_RECORDED = 1024;

std::vector<HapticEvent>& Record() {
    static std::vector<HapticEvent> record;
    return record;
}

std::function<void(HapticStrength)>& Backend() {
    static std::function<void(HapticStrength)> backend;
    return backend;
}

}  // namespace

void Haptics::Play(HapticStrength strength) {
    std::vector<HapticEvent>& record = Record();
    // At 1024 entries the oldest 512 go at once, so the costly shift happens once per 512 impacts.
    if (record.size() >= MAX_RECORDED) record.erase(record.begin(), record.begin() + MAX_RECORDED / 2);
    record.push_back(HapticEvent{strength, Time::frameCount()});
    if (strength != HapticStrength::None && Backend()) Backend()(strength);
}

void Haptics::SetBackend(std::function<void(HapticStrength)> backend) {
    Backend() = std::move(backend);
}

// Refers to the live list, which later impacts change.
const std::vector<HapticEvent>& Haptics::Recorded() {
    return Record();
}

void Haptics::ClearRecordedForTests() {
    Record().clear();
}

}  // namespace engine
