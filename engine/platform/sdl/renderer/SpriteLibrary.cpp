#include "engine/platform/sdl/renderer/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

namespace {

constexpr int WHITE_SIZE = 4;

void ReleaseTexture(SpriteImage& image) {
    if (image.texture) SDL_DestroyTexture(image.texture);
    image.texture = nullptr;
}

// Names are plain file names; anything that could leave the folder is refused.
bool IsPlainName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::string folder)
    : renderer_(renderer), folder_(std::move(folder)) {
    const std::vector<unsigned char> white(WHITE_SIZE * WHITE_SIZE * 4, 255);
    white_.texture = MakeTexture(WHITE_SIZE, WHITE_SIZE, white.data());
    white_.width = WHITE_SIZE;
    white_.height = WHITE_SIZE;
}

SpriteLibrary::~SpriteLibrary() {
    for (auto& [name, image] : images_) {
        if (image.texture != white_.texture) ReleaseTexture(image);
    }
    ReleaseTexture(white_);
}

SDL_Texture* SpriteLibrary::MakeTexture(int width, int height, const unsigned char* rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

const SpriteImage& SpriteLibrary::Get(const std::string& name) {
    if (name.empty()) return white_;
    const SpriteImage& image = Load(name);
    if (!image.found && warned_.insert(name).second) {
        Log::Warning("Sprite '" + name + "' has no image; drawing a white rectangle");
    }
    return image;
}

const SpriteImage* SpriteLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    const SpriteImage& image = Load(name);
    return image.found ? &image : nullptr;
}

std::string SpriteLibrary::PathFor(const std::string& name) const {
    if (World::HasCurrent()) {
        if (const SpriteRegistry* registry = World::Current().FindSystem<SpriteRegistry>()) {
            if (const SpriteInfo* info = registry->Find(name); info && !info->path.empty()) {
                return Paths::Combine(Paths::AssetsFolder(), info->path);
            }
        }
    }
    if (!IsPlainName(name)) return "";
    return Paths::Combine(folder_, name + ".png");
}

SpriteImage& SpriteLibrary::Load(const std::string& name) {
    if (auto it = images_.find(name); it != images_.end()) return it->second;

    SpriteImage image = white_;
    image.found = false;
    const std::string path = PathFor(name);
    if (!path.empty() && File::Exists(path)) {
        if (SDL_Surface* surface = IMG_Load(path.c_str())) {
            if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface)) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
                image = SpriteImage{texture, surface->w, surface->h, true};
            }
            SDL_FreeSurface(surface);
        }
        if (!image.found) {
            Log::Warning("Sprite '" + name + "' couldn't be loaded from " + path + ": " + SDL_GetError());
            warned_.insert(name);
        }
    }
    return images_.emplace(name, image).first->second;
}

void SpriteLibrary::Register(const std::string& name, int width, int height, const unsigned char* rgba) {
    if (name.empty() || width <= 0 || height <= 0 || !rgba) return;
    SDL_Texture* texture = MakeTexture(width, height, rgba);
    if (!texture) {
        Log::Warning("Sprite '" + name + "' couldn't be registered: " + SDL_GetError());
        return;
    }
    if (auto it = images_.find(name); it != images_.end() && it->second.texture != white_.texture) {
        ReleaseTexture(it->second);
    }
    images_[name] = SpriteImage{texture, width, height, true};
}

}  // namespace engine
