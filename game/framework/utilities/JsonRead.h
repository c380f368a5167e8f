#pragma once
// Lenient readers for the records the game keeps in JSON files. A missing or null member reads as
// its type's default (records written by an older build lack newer fields); integers saturate at
// their type's range instead of wrapping, since an out-of-range float-to-int cast is undefined.
// A member of the wrong JSON type still throws nlohmann's type_error; the save layer turns that
// into a log line.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/Json.h"

namespace game {

template <class T>
void ReadJsonValue(const engine::Json& json, T& out);

template <class TInteger>
TInteger SaturatedJsonInteger(const engine::Json& json) {
    using Limits = std::numeric_limits<TInteger>;
    if (json.is_number_unsigned()) {
        const uint64_t value = json.get<uint64_t>();
        return value > static_cast<uint64_t>(Limits::max()) ? Limits::max() : static_cast<TInteger>(value);
    }
    if (json.is_number_integer()) {
        const int64_t value = json.get<int64_t>();
        if constexpr (std::is_unsigned_v<TInteger>) {
            if (value < 0) return 0;
            return static_cast<uint64_t>(value) > static_cast<uint64_t>(Limits::max())
                       ? Limits::max()
                       : static_cast<TInteger>(value);
        } else {
            if (value < static_cast<int64_t>(Limits::min())) return Limits::min();
            if (value > static_cast<int64_t>(Limits::max())) return Limits::max();
            return static_cast<TInteger>(value);
        }
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        if (value <= static_cast<double>(Limits::min())) return Limits::min();
        if (value >= static_cast<double>(Limits::max())) return Limits::max();
        return static_cast<TInteger>(value);
    }
    return json.get<TInteger>();  // not a number: nlohmann reports the type error
}

template <class T>
void ReadJsonValue(const engine::Json& json, std::vector<T>& out) {
    out.clear();
    if (json.is_null()) return;
    if (!json.is_array()) {
        json.get_to(out);  // reports the type error
        return;
    }
    out.reserve(json.size());
    for (const engine::Json& element : json) {
        T value{};
        ReadJsonValue(element, value);
        out.push_back(std::move(value));
    }
}

template <class T>
void ReadJsonValue(const engine::Json& json, T& out) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        out = SaturatedJsonInteger<T>(json);
    } else {
        json.get_to(out);
    }
}

// Reads member `name` of an object; missing or null leaves `out` as T{}.
template <class T>
void ReadJsonMember(const engine::Json& json, std::string_view name, T& out) {
    out = T{};
    if (!json.is_object()) {
        (void)json.at(std::string(name));  // not an object: nlohmann reports the type error
        return;
    }
    auto member = json.find(name);
    if (member == json.end() || member->is_null()) return;
    ReadJsonValue(*member, out);
}

}  // namespace game
