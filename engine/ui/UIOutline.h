#pragma once
// A rim round its text, so that it reads on light ground as on dark: the text drawn in the
// rim's colour at eight points `distance` canvas units around it, under the text itself. The
// rim fades with the text.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class UIOutline : public Component {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 1.0f};
    float distance = 3.0f;  // canvas units
};

}  // namespace engine
