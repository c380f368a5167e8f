#pragma once
// Every sprite the generator draws: its name, image size, optional nine-slice border and the
// drawing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/Raster.h"

namespace assetgen {

struct SpriteBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
};

struct SpriteRecipe {
    std::string name;
    int width = 0, height = 0;
    std::optional<SpriteBorder> border;
    std::function<void(Raster&)> draw;
};

// Troop kinds in catalogue order, as used in sprite names.
inline const std::vector<std::string> TROOPS = {"rookie", "sniper", "grenadier", "gunner", "jeep", "tank"};

std::vector<SpriteRecipe> UnitSprites();
std::vector<SpriteRecipe> InterfaceSprites();
std::vector<SpriteRecipe> IconSprites();
std::vector<SpriteRecipe> BackgroundSprites();

}  // namespace assetgen
