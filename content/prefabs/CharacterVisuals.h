#pragma once
// The visual templates of the unit kinds, one per kind and side, named as the unit-kind data
// names them ("CopRookieVisual", ...). Each draws the kind's unit sprite facing the camera,
// turned toward the player's side (the player's units are turned round by their spawner), with
// a torso point, a muzzle, a death dust burst, the animator of the five unit triggers and the
// sprite's material overrider.

#include <string>
#include <vector>

#include "engine/core/Prefab.h"

namespace content::prefabs {

// An empty template for a name no kind uses.
engine::Prefab CharacterVisualTemplate(const std::string& templateName);
std::vector<std::string> CharacterVisualTemplateNames();

}  // namespace content::prefabs
