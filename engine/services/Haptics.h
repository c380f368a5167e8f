#pragma once
// Haptic impacts. Every impact is recorded with its frame; a rumble backend, when the platform
// registers one, makes it felt.

#include <functional>
#include <vector>

namespace engine {

// None is the empty impact: recorded, never felt.
enum class HapticStrength { None, Light, Medium, Heavy };

struct HapticEvent {
    HapticStrength strength = HapticStrength::None;
    int frame = 0;
};

class Haptics {
public:
    static void Play(HapticStrength strength);

    // Called on every impact but None; an empty function removes the backend.
    static void SetBackend(std::function<void(HapticStrength)> backend);

    // The impacts so far, oldest first (the most recent thousand or so).
    static const std::vector<HapticEvent>& Recorded();
    static void ClearRecordedForTests();
};

}  // namespace engine
