/*
 * Checks that clipboard text goes to the registered platform while there is one and to an
 * in-memory text otherwise, and that the two never mix.
 */
#include "engine/io/Clipboard.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
namespace {

TEST(ClipboardTest, UsesTheRegisteredPlatformElseMemory) {
    Clipboard::Set("in memory");
    EXPECT_EQ(Clipboard::Get(), "in memory");

    HeadlessPlatform platform;
    Clipboard::SetPlatform(&platform);
    Clipboard::Set("on platform");
    EXPECT_EQ(platform.ClipboardText(), "on platform");
    platform.SetClipboardText("from platform");
    EXPECT_EQ(Clipboard::Get(), "from platform");

    // Unregistering also drops the pointer before the local platform goes out of scope.
    Clipboard::SetPlatform(nullptr);
    EXPECT_EQ(Clipboard::Get(), "in memory");
}

}  // namespace
}  // namespace engine
