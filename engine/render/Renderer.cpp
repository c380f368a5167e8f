/*
 * Keeps a renderer's material slots and works out what a backend draws with. Each slot pairs a
 * shared material with an optional own copy; wherever a slot is read, the own copy wins. Own
 * copies appear lazily, through the non-const accessors, and replacing a shared material drops the
 * copy made over it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// With nothing to copy it builds a default material, so the result is never null.
std::shared_ptr<Material> CopyOf(const std::shared_ptr<Material>& shared) {
    auto copy =
        shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>("Standard", "Default");
    copy->name += " (Instance)";
    return copy;
}

}  // namespace

Renderer::Renderer() {
    if (World::HasCurrent()) {
        // Kept for the destructor, which must unregister from this same system even if another
        // World is current by then. It stays null when no World exists.
        system_ = &World::Current().GetSystem<RenderSystem>();
        system_->Add(*this);
    }
}

Renderer::~Renderer() {
    if (system_) system_->Remove(*this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    if (slots_.empty()) return nullptr;
    return slots_.front().instance ? slots_.front().instance : slots_.front().shared;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) slots_.emplace_back();
    // Replaces the whole slot, so an own copy goes too; otherwise it would keep hiding the new
    // material.
    slots_.front() = Slot{std::move(material), nullptr};
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    std::vector<std::shared_ptr<Material>> result;
    result.reserve(slots_.size());
    for (const Slot& slot : slots_) result.push_back(slot.instance ? slot.instance : slot.shared);
    return result;
}

void Renderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
    slots_.clear();
    for (const auto& material : materials) slots_.push_back(Slot{material, nullptr});
}

std::shared_ptr<Material> Renderer::material() {
    if (slots_.empty()) slots_.emplace_back();
    Slot& slot = slots_.front();
    // Copied once: later changes to the shared material don't reach the copy.
    if (!slot.instance) slot.instance = CopyOf(slot.shared);
    return slot.instance;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) slots_.emplace_back();
    // The shared material stays underneath, and a null makes the slot read it again.
    slots_.front().instance = std::move(material);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    // Creates the first slot, so the result is never empty.
    if (slots_.empty()) material();
    std::vector<std::shared_ptr<Material>> result;
    for (Slot& slot : slots_) {
        if (!slot.instance) slot.instance = CopyOf(slot.shared);
        result.push_back(slot.instance);
    }
    return result;
}

bool Renderer::HasMaterialInstance(int slot) const {
    return slot >= 0 && slot < int(slots_.size()) && slots_[size_t(slot)].instance != nullptr;
}

void Renderer::DestroyMaterialInstances() {
    for (Slot& slot : slots_) slot.instance.reset();
}

ShaderProperties Renderer::ResolvedProperties(int slot) const {
    // A copy, so the overlays below don't write into the globals. With a value of 1 in the
    // globals, 2 in the material and 3 in the block, the result is 3.
    ShaderProperties resolved = Shader::Globals();
    if (slot >= 0 && slot < int(slots_.size())) {
        const Slot& entry = slots_[size_t(slot)];
        if (const auto& material = entry.instance ? entry.instance : entry.shared)
            resolved.Overlay(material->properties());
    }
    resolved.Overlay(propertyBlock_.properties());
    return resolved;
}

int Renderer::renderQueue() const {
    const auto first = sharedMaterial();
    return first ? first->renderQueue : Material::RENDER_QUEUE_GEOMETRY;
}

Bounds Renderer::bounds() const {
    return Bounds{transform().position(), VECTOR3_ZERO};
}

}  // namespace engine
