#pragma once
// The base of everything a canvas draws: a colour, whether it takes pointer hits, and the tint
// of the selectable control (button, toggle, ...) that uses it as its target.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;
class Selectable;

class Graphic : public Component {
public:
    Color color = Color::WHITE;
    // Takes pointer hits (rectangle only); false lets them through to what lies below.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object, or nullptr.
    Canvas* canvas() const;

    // White unless a selectable control targets this graphic; then its state's colour.
    Color tintColor() const;
    // color.a x tint alpha x the canvas groups' alpha.
    float EffectiveAlpha() const;
    // What the renderer draws: colour times tint, with EffectiveAlpha as alpha.
    Color DrawColor() const;

private:
    friend class Selectable;
    Ref<Selectable> tintSource_;
};

}  // namespace engine
