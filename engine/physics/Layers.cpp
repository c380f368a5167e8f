/*
 * Keeps one process-wide table of layer names, in which an empty string marks a free slot. Define
 * is the checked way to change an entry, and lookups read the same table. The defaults are rebuilt
 * on demand, so they also serve to tell which slots are locked and to restore the table.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::array<std::string, Layers::COUNT> DefaultNames() {
    std::array<std::string, Layers::COUNT> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, Layers::COUNT>& Names() {
    // Created on first use, so static initialisers elsewhere can call in at any time.
    static std::array<std::string, Layers::COUNT> names = DefaultNames();
    return names;
}

bool IsBuiltIn(int index) {
    // Asks the defaults and not the live table, or each name added by content would become locked
    // too. The index must already be in range.
    return !DefaultNames()[size_t(index)].empty();
}

}  // namespace

bool Layers::Define(int index, std::string_view name) {
    if (index < 0 || index >= COUNT) {
        Log::Error("Layer index " + std::to_string(index) + " is out of range 0.." +
                   std::to_string(COUNT - 1));
        return false;
    }
    if (IsBuiltIn(index)) {
        if (name == Names()[size_t(index)]) return true;
        Log::Error("Layer " + std::to_string(index) + " is built in and keeps its name '" +
                   Names()[size_t(index)] + "'");
        return false;
    }
    // Clearing skips the duplicate check, as many layers may be unnamed. Giving a layer its
    // present name again passes, while Define(3, "Water") fails because layer 4 holds it.
    const int existing = name.empty() ? -1 : IndexOf(name);
    if (existing >= 0 && existing != index) {
        Log::Error("Layer name '" + std::string(name) + "' is already used by layer " +
                   std::to_string(existing));
        return false;
    }
    Names()[size_t(index)] = std::string(name);
    return true;
}

int Layers::IndexOf(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < COUNT; ++i) {
        if (names[size_t(i)] == name) return i;
    }
    return -1;
}

std::string Layers::NameOf(int index) {
    if (index < 0 || index >= COUNT) return {};
    return Names()[size_t(index)];
}

void Layers::ResetToDefaults() {
    Names() = DefaultNames();
}

}  // namespace engine
