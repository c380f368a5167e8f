#pragma once
// Sprite textures by name, loaded on first use: from the path the World's SpriteRegistry gives
// the name (relative paths are inside the assets folder), else NAME.png in the sprites folder.
// A name without an image draws as a flat white rectangle, so tinted placeholders still show.
// A large image read from a file (a screen's background) that no frame has asked for in
// KEEP_UNASKED_FRAMES frames is let go, to be read again when it is next asked for: a scene's
// backgrounds don't stay in memory once the scene has gone.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/platform/sdl/renderer/SpriteImage.h"

struct SDL_Renderer;

namespace engine {

class SpriteLibrary {
public:
    static constexpr long long KEEP_UNASKED_FRAMES = 180;
    static constexpr size_t LARGE_IMAGE_BYTES = size_t(1) << 20;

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

    // The frame is drawn: large images not asked for in a while are let go. Images got before
    // stay valid until then.
    void EndFrame();
    // Whether an image is held for `name` (read or registered, or known to have none).
    bool Holds(const std::string& name) const { return images_.count(name) != 0; }

    const std::string& folder() const { return folder_; }

private:
    struct Entry {
        SpriteImage image;
        long long lastAsked = 0;
        bool fromFile = false;  // can be read again
    };

    SpriteImage& Load(const std::string& name);
    std::string PathFor(const std::string& name) const;
    // False with SDL's error set when the pixels couldn't be made into an image.
    bool MakeImage(int width, int height, const unsigned char* rgba, SpriteImage& out);
    void Release(SpriteImage& image);

    SDL_Renderer* renderer_;
    std::string folder_;
    SpriteImage white_;
    std::unordered_map<std::string, Entry> images_;
    long long frame_ = 0;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine
