/*
 * Boxes the flat sprite locally, then transforms it into world space.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Bounds local{VECTOR3_ZERO, Vector3(size, 0.0f)};
    return local.Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
