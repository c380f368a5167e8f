/*
 * Ties a drawer to the current World's RenderSystem from construction to destruction; without a
 * World it stays unregistered.
 */
#include "engine/render/IGizmoDrawer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

IGizmoDrawer::IGizmoDrawer() {
    if (World::HasCurrent()) {
        system_ = &World::Current().GetSystem<RenderSystem>();
        system_->Add(*this);
    }
}

IGizmoDrawer::~IGizmoDrawer() {
    if (system_) system_->Remove(*this);
}

}  // namespace engine
