// volley_assetgen: draws the placeholder sprites and synthesises the sound effects into an
// assets folder (default: the source tree's assets/). Its output is committed; the build does
// not run it.
//
//     volley_assetgen [ASSETS_FOLDER] [--only PREFIX]

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/assetgen/Art.h"
#include "tools/assetgen/Sounds.h"

namespace {

// Builds one line of the JSON object without its separator, which the caller adds. The border is
// written only when the recipe has one, in the order left, bottom, right, top. The name goes in
// unescaped, so it must not contain quotes or backslashes.
std::string ManifestEntry(const assetgen::SpriteRecipe& recipe) {
    std::string entry = "  \"" + recipe.name + "\": {\"size\": [" + std::to_string(recipe.width) + ", " +
                        std::to_string(recipe.height) + "]";
    if (recipe.border) {
        const auto& b = *recipe.border;
        entry += ", \"border\": [" + std::to_string(b.left) + ", " + std::to_string(b.bottom) + ", " +
                 std::to_string(b.right) + ", " + std::to_string(b.top) + "]";
    }
    return entry + "}";
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = VOLLEY_ASSETS_DIR;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else {
            assets = arg;
        }
    }
    const std::filesystem::path sprites = std::filesystem::path(assets) / "sprites";
    const std::filesystem::path sounds = std::filesystem::path(assets) / "sounds";
    std::error_code error;
    // The error_code overload keeps a failure from throwing; folders that already exist are fine.
    std::filesystem::create_directories(sprites, error);
    std::filesystem::create_directories(sounds, error);
    IMG_Init(IMG_INIT_PNG);

    std::vector<assetgen::SpriteRecipe> recipes;
    // The order of these lists is the order of entries in the manifest.
    for (auto list : {assetgen::UnitSprites(), assetgen::InterfaceSprites(), assetgen::IconSprites(),
                      assetgen::BackgroundSprites()}) {
        recipes.insert(recipes.end(), list.begin(), list.end());
    }
    int failures = 0;
    std::string manifest = "{\n";
    for (size_t i = 0; i < recipes.size(); ++i) {
        const assetgen::SpriteRecipe& recipe = recipes[i];
        // The entry is added before the filter below, so a run with --only still writes a manifest
        // of all the sprites. The last entry gets no comma, as JSON requires.
        manifest += ManifestEntry(recipe) + (i + 1 < recipes.size() ? ",\n" : "\n");
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: "head_" selects the head icons.
        if (!only.empty() && recipe.name.rfind(only, 0) != 0) continue;
        assetgen::Raster raster(recipe.width, recipe.height);
        recipe.draw(raster);
        // A failed save is counted and the loop goes on, so one bad file doesn't stop the rest.
        if (!raster.SavePng((sprites / (recipe.name + ".png")).string())) ++failures;
    }
    manifest += "}\n";
    std::ofstream((sprites / "sprites.json").string(), std::ios::binary) << manifest;

    for (const assetgen::SoundRecipe& sound : assetgen::SoundEffects()) {
        // The same prefix filters sounds, so "unit_" skips all of them and "w" keeps win and
        // whoosh.
        if (!only.empty() && sound.name.rfind(only, 0) != 0) continue;
        if (!assetgen::WriteWav((sounds / (sound.name + ".wav")).string(), sound.synthesize())) ++failures;
    }
    IMG_Quit();
    std::printf("assetgen: %zu sprites and %zu sounds in %s%s\n", recipes.size(),
                assetgen::SoundEffects().size(), assets.c_str(), failures ? " (with failures)" : "");
    // A non-zero exit status lets a calling script notice counted failures.
    return failures ? 1 : 0;
}
