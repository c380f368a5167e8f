#pragma once
// Haptic impacts in three strengths, at most one per strength per frame, while the player has
// haptics switched on. Static: the frame record lives for the whole run.

#include <map>
#include <optional>
#include <string>

namespace game {

class HapticManager {
public:
    enum class Haptic : int { None = -1, Low = 0, Medium = 1, High = 2 };

    static inline const std::string STATE_KEY = "kalto_haptics_enabled";

    static void Trigger(Haptic type);
    static bool GetHapticState();
    static void SetHapticState(bool state);

    // Forgets the frame record, as at the start of a run.
    static void ResetForTests();

private:
    // The frame in which each strength last fired; made at the first Trigger.
    static inline std::optional<std::map<Haptic, int>> triggerFrameDict;
};

}  // namespace game
