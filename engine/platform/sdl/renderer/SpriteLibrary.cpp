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

// Names are plain file names; anything that could leave the folder is refused.
bool IsPlainName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::string folder)
    : renderer_(renderer), folder_(std::move(folder)) {
    const std::vector<unsigned char> white(WHITE_SIZE * WHITE_SIZE * 4, 255);
    MakeImage(WHITE_SIZE, WHITE_SIZE, white.data(), white_);
    white_.found = false;
}

SpriteLibrary::~SpriteLibrary() {
    for (auto& [name, entry] : images_) Release(entry.image);
    white_.Release();
}

// Names without an image share the white stand-in's texture, which goes last.
void SpriteLibrary::Release(SpriteImage& image) {
    if (image.id != white_.id) image.Release();
}

bool SpriteLibrary::MakeImage(int width, int height, const unsigned char* rgba, SpriteImage& out) {
    // This surface only borrows `rgba`. Make converts it into pixels of its own, so the caller's
    // buffer isn't needed after the return.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool made = SpriteImage::Make(renderer_, surface, out);
    if (surface) SDL_FreeSurface(surface);
    return made;
}

const SpriteImage& SpriteLibrary::Get(const std::string& name) {
    if (name.empty()) return white_;
    const SpriteImage& image = Load(name);
    // The insert succeeds once per name, so a sprite drawn every frame warns a single time. Load
    // adds names whose file failed to load, which keeps them from being reported twice.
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
    if (auto it = images_.find(name); it != images_.end()) {
        it->second.lastAsked = frame_;
        return it->second.image;
    }

    SpriteImage image = white_;
    image.found = false;
    const std::string path = PathFor(name);
    if (!path.empty() && File::Exists(path)) {
        if (SDL_Surface* surface = IMG_Load(path.c_str())) {
            SpriteImage loaded;
            if (SpriteImage::Make(renderer_, surface, loaded)) image = loaded;
            SDL_FreeSurface(surface);
        }
        if (!image.found) {
            Log::Warning("Sprite '" + name + "' couldn't be loaded from " + path + ": " + SDL_GetError());
            warned_.insert(name);
        }
    }
    // Storing a miss too means the disk isn't searched again for that name. Its image.found of
    // false also exempts it from the dropping in EndFrame.
    return images_.emplace(name, Entry{image, frame_, image.found}).first->second.image;
}

void SpriteLibrary::Register(const std::string& name, int width, int height, const unsigned char* rgba) {
    if (name.empty() || width <= 0 || height <= 0 || !rgba) return;
    SpriteImage image;
    if (!MakeImage(width, height, rgba, image)) {
        Log::Warning("Sprite '" + name + "' couldn't be registered: " + SDL_GetError());
        return;
    }
    // Frees the replaced image, so references to it obtained earlier must no longer be used.
    if (auto it = images_.find(name); it != images_.end()) Release(it->second.image);
    // Marked as not from a file, because EndFrame could drop it but Load couldn't bring it back.
    images_[name] = Entry{image, frame_, false};
}

void SpriteLibrary::EndFrame() {
    ++frame_;
    for (auto it = images_.begin(); it != images_.end();) {
        const SpriteImage& image = it->second.image;
        const bool large = size_t(image.width) * size_t(image.height) * 4 >= LARGE_IMAGE_BYTES;
        // The frame count has already advanced, so an image asked for in the frame just ended has
        // an age of 1. A dropped image is read from its file again when next asked for.
        if (it->second.fromFile && large && frame_ - it->second.lastAsked > KEEP_UNASKED_FRAMES) {
            Release(it->second.image);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
