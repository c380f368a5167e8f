#pragma once
// Pictures of a test's world drawn offscreen into the build folder (screenshots/<subfolder>/),
// for a person to look at, each checked for having more than a background.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/sdl/OffscreenRenderer.h"
#include "tests/engine/platform/sdl/PixelChecks.h"

namespace testing_support {

class Screenshots {
public:
    static constexpr size_t MIN_COLOURS = 40;

    explicit Screenshots(const std::string& subfolder, engine::Vector2Int size = {1080, 1920})
        : renderer_(size) {
        std::error_code error;
        folder_ = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() /
                  "screenshots" / subfolder;
        std::filesystem::create_directories(folder_, error);
        ready_ = !error && renderer_.IsReady();
    }

    bool IsReady() const { return ready_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Writes <name>.png and returns the picture.
    engine::FramePixels Shoot(engine::World& world, const std::string& name) {
        const std::string path = (folder_ / (name + ".png")).string();
        EXPECT_TRUE(renderer_.RenderToPng(world, path)) << path;
        engine::FramePixels frame = renderer_.Render(world);
        EXPECT_GE(sdl_test::DistinctColors(frame), MIN_COLOURS) << name << " looks empty";
        return frame;
    }

private:
    engine::OffscreenRenderer renderer_;
    std::filesystem::path folder_;
    bool ready_ = false;
};

}  // namespace testing_support
