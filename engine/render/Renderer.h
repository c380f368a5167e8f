#pragma once
// Base of everything drawn in the world: its materials, sorting and per-renderer property
// overrides. Every renderer is listed in the World's RenderSystem from construction to
// destruction; backends draw those that are active and enabled.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class RenderSystem;

enum class RendererKind { Mesh, Sprite, Line, Trail, Particles };

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    virtual RendererKind kind() const = 0;

    // Within one render queue, lower orders draw first.
    int sortingOrder = 0;

    // The first material slot. Once material() has made this renderer's own copy, the shared
    // material reads as that copy.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials);

    // This renderer's own copy of its first material, made on first access from the shared one
    // (or a new default material when there is none). The renderer holds it and lets go of it
    // when it is destroyed.
    std::shared_ptr<Material> material();
    // Uses `material` as this renderer's own material, without copying it.
    void SetMaterial(std::shared_ptr<Material> material);
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> materials();
    bool HasMaterialInstance(int slot = 0) const;
    // Lets go of the own copies; the slots read their shared materials again.
    void DestroyMaterialInstances();

    // The block is copied; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

    // The values a backend draws material `slot` with: shader globals, overridden by the
    // material's own values, overridden by the property block.
    ShaderProperties ResolvedProperties(int slot = 0) const;

    // The render queue backends sort by: the first material's, else the geometry queue.
    int renderQueue() const;
    // World-space box around what is drawn.
    virtual Bounds bounds() const;

private:
    struct Slot {
        std::shared_ptr<Material> shared;
        std::shared_ptr<Material> instance;
    };

    std::vector<Slot> slots_;
    MaterialPropertyBlock propertyBlock_;
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
