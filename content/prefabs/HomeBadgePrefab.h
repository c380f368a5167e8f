#pragma once
// The notification badge the home scene hangs on cards and menu buttons: a red dot with "!".

#include "engine/core/Prefab.h"

namespace content {

engine::Prefab HomeBadgePrefab();

}  // namespace content
