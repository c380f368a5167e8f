#pragma once
// A small handle to a named image of the SpriteRegistry. An empty name means no sprite; a name
// the registry does not know draws as a plain rectangle (with one warning per name).

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

struct SpriteInfo;

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : name_(std::move(name)) {}
    static Sprite Named(std::string name) { return Sprite(std::move(name)); }

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    explicit operator bool() const { return !name_.empty(); }

    // The registry's entry, or nullptr (warning once for an unknown name).
    const SpriteInfo* Info() const;
    bool IsKnown() const;
    // Pixels; zero when empty or unknown.
    Vector2 size() const;
    // Left, bottom, right, top in pixels; zero when empty or unknown.
    Vector4 border() const;

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    std::string name_;
};

}  // namespace engine
