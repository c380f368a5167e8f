#pragma once
// Casts a component to another type (a base, a derived type or an interface) without walking the
// class hierarchy on every call. Each concrete component type gets a small number when it is
// attached to an object; each target type keeps a table from those numbers to the cast's result
// for that concrete type (no match, or the pointer adjustment to the target), filled by one
// dynamic_cast the first time the pair meets. The adjustment is fixed for a most-derived type,
// virtual bases included, so the table answers what dynamic_cast would. Main thread only, like
// the rest of the object model.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {

// The number of a concrete component type, from 1; 0 marks a component not attached yet.
uint32_t ComponentTypeNumber(const std::type_info& type);

inline constexpr std::ptrdiff_t CAST_UNKNOWN = std::numeric_limits<std::ptrdiff_t>::min();
inline constexpr std::ptrdiff_t CAST_NO_MATCH = std::numeric_limits<std::ptrdiff_t>::max();

// Per target type: the pointer adjustment from a Component to the target, by type number.
template <class T>
inline std::vector<std::ptrdiff_t> castTable;

template <class T>
std::ptrdiff_t AdjustmentOf(Component* component) {
    T* match = dynamic_cast<T*>(component);
    if (!match) return CAST_NO_MATCH;
    return reinterpret_cast<const char*>(match) - reinterpret_cast<const char*>(component);
}

// The first meeting of a target type and a concrete type: one dynamic_cast, kept in the table.
template <class T>
[[gnu::noinline]] std::ptrdiff_t LearnAdjustment(Component* component, uint32_t typeNumber) {
    if (typeNumber == 0) return AdjustmentOf<T>(component);
    std::vector<std::ptrdiff_t>& table = castTable<T>;
    if (table.size() <= typeNumber) table.resize(typeNumber + 1, CAST_UNKNOWN);
    return table[typeNumber] = AdjustmentOf<T>(component);
}

template <class T>
std::ptrdiff_t CachedAdjustment(Component* component, uint32_t typeNumber) {
    const std::vector<std::ptrdiff_t>& table = castTable<T>;
    // Number 0 (not attached) is never learned, so it always takes the uncached cast.
    const std::ptrdiff_t known = typeNumber < table.size() ? table[typeNumber] : CAST_UNKNOWN;
    return known != CAST_UNKNOWN ? known : LearnAdjustment<T>(component, typeNumber);
}

}  // namespace detail

// What dynamic_cast<T*>(component) gives, answered from the tables once the pair was seen.
template <class T>
T* ComponentCast(Component* component);
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace engine
