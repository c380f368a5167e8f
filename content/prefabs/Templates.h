#pragma once
// Every object template the data assets name, found by that name: what content::Assets binds
// into the unit kinds and bullets.

#include <string>

#include "engine/core/Prefab.h"

namespace content::prefabs {

// An empty template for a name no template has.
engine::Prefab FindTemplate(const std::string& templateName);

}  // namespace content::prefabs
