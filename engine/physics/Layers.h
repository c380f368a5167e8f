#pragma once
// The table of named layers (0..31) shared by the whole program. The built-in names are "Default" 0,
// "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and "UI" 5; content names the others.

#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;
    static constexpr int IGNORE_RAYCAST = 2;

    // Names a layer; an empty name clears it. Built-in layers keep their names, and an index out of
    // range or a name already used by another layer is refused with an error in the log.
    static bool Define(int index, std::string_view name);
    // -1 when no layer has that name.
    static int IndexOf(std::string_view name);
    // Empty for an unnamed layer or an index out of range.
    static std::string NameOf(int index);
    // Back to the built-in names only; for tests.
    static void ResetToDefaults();
};

}  // namespace engine
