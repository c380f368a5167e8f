#pragma once
// Sprite textures by name, loaded on first use: from the path the World's SpriteRegistry gives
// the name (relative paths are inside the assets folder), else NAME.png in the sprites folder.
// A name without an image draws as a flat white rectangle, so tinted placeholders still show.

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/platform/sdl/renderer/SpriteImage.h"

struct SDL_Renderer;

namespace engine {

class SpriteLibrary {
public:
    // `renderer` null: images keep their pixels alone, for a painter that draws them itself.
    SpriteLibrary(SDL_Renderer* renderer, std::string folder);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The image for a sprite name; an empty or unknown name gives the white stand-in (warned
    // once per name).
    const SpriteImage& Get(const std::string& name);
    // The image when the name has one, else nullptr; no warning.
    const SpriteImage* Find(const std::string& name);
    const SpriteImage& White() const { return white_; }

    // Makes `name` draw these RGBA pixels (rows from the top); replaces a loaded image.
    void Register(const std::string& name, int width, int height, const unsigned char* rgba);

    const std::string& folder() const { return folder_; }

private:
    SpriteImage& Load(const std::string& name);
    std::string PathFor(const std::string& name) const;
    // False with SDL's error set when the pixels couldn't be made into an image.
    bool MakeImage(int width, int height, const unsigned char* rgba, SpriteImage& out);
    void Release(SpriteImage& image);

    SDL_Renderer* renderer_;
    std::string folder_;
    SpriteImage white_;
    std::unordered_map<std::string, SpriteImage> images_;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine
