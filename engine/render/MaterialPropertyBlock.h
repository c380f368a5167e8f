#pragma once
// Property values one renderer draws with on top of its materials, without a material copy.
// Renderer::SetPropertyBlock copies the block in.

#include "engine/render/PropertyHolder.h"

namespace engine {

class MaterialPropertyBlock : public PropertyHolder {
public:
    bool isEmpty() const { return properties_.IsEmpty(); }
    void Clear() { properties_.Clear(); }
};

}  // namespace engine
