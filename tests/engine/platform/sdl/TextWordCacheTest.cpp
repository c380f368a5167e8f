// The text renderer's cache of rendered words gives their memory back once it weighs much,
// however few the words.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/sdl/OffscreenRenderer.h"
#include "engine/platform/sdl/renderer/SceneRenderer.h"
#include "engine/platform/sdl/renderer/TextRenderer.h"
#include "engine/ui/TextElements.h"

namespace {

TEST(TextWordCacheTest, FewLargeWordsNotDrawnForAWhileAreLetGo) {
    engine::OffscreenRenderer renderer{{64, 64}};
    ASSERT_TRUE(renderer.IsReady());
    engine::SceneRenderer& scene = *renderer.sceneRenderer();
    engine::TextRenderer& text = scene.text();
    if (!text.HasFont()) GTEST_SKIP() << "no font";
    engine::TextStyle style;
    style.fontSize = 300.0f;
    style.wordWrap = false;
    auto draw = [&](const std::string& words) {
        text.Draw(scene.painter(), scene.sprites(), engine::ParseTextRuns(words), {0, 0, 64, 64}, style);
    };
    // Forty words of some hundreds of kilobytes each: far below the cache's count of words.
    for (int i = 0; i < 40; ++i) draw("Word" + std::to_string(i));
    draw("Kept");
    const size_t drawnBytes = text.cachedWordBytes();
    EXPECT_GT(drawnBytes, size_t(8) << 20);
    for (int frame = 0; frame < 200; ++frame) {
        draw("Kept");
        text.EndFrame();
    }
    EXPECT_EQ(text.cachedWords(), 1u) << "only the word drawn every frame stays";
    EXPECT_LT(text.cachedWordBytes(), drawnBytes / 40);
}

}  // namespace
