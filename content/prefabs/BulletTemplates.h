#pragma once
// The bullet templates, one per bullet kind, named as the bullet data names them
// ("RifleBulletTemplate", ...). Each is a rigidbody root under gravity with the BulletController
// and a small trigger sphere, a camera-facing visual that spins, a hit burst and the dust the
// bullet throws up where it hits or lands.

#include <string>
#include <vector>

#include "engine/core/Prefab.h"

namespace content::prefabs {

// An empty template for a name no bullet kind uses.
engine::Prefab BulletTemplate(const std::string& templateName);
std::vector<std::string> BulletTemplateNames();

}  // namespace content::prefabs
