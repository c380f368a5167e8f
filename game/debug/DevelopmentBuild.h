#pragma once
// Whether this run is a development build (the build flag, or --dev / --no-dev): the debug
// overlay and its registry exist only then.

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace game::KaltoDebugUtils {

inline bool IsDevelopmentBuild() {
    return engine::World::HasCurrent() && engine::World::Current().platform().IsDevelopmentBuild();
}

}  // namespace game::KaltoDebugUtils
