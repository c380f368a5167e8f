// The ambiance globals: every value under its name, sky, horizon and fog colours decoded from
// sRGB, the horizon shift negated.

#include "game/framework/view/AmbianceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Matchers.h"

namespace game {
namespace {

using testing_support::ExpectNear;

using engine::Color;
using engine::Shader;

// The sRGB value 0.5 in linear light: ((0.5 + 0.055) / 1.055) ^ 2.4.
constexpr float SRGB_MID_GREY_LINEAR = 0.21404114f;

TEST(AmbianceManagerTest, PublishesEveryValueAtCreation) {
    testing_support::TestWorld test;
    engine::GameObject& object = engine::GameObject::Create("Ambiance");
    // Held inactive while the fields are set, so the creation step runs at SetActive(true) and
    // publishes these values instead of the defaults. No frame is run before the checks.
    object.SetActive(false);
    AmbianceManager& ambiance = object.AddComponent<AmbianceManager>();
    ambiance.groundColor = {0.5f, 0.25f, 0.0f, 1.0f};
    ambiance.shadowColor = {0.5f, 0.5f, 0.5f, 0.5f};
    ambiance.horizonColor = {1.0f, 1.0f, 1.0f, 1.0f};
    ambiance.skyColor = {0.5f, 0.0f, 0.02f, 0.3f};
    ambiance.horizonLength = 3.0f;
    ambiance.horizonShift = 2.0f;
    ambiance.fogColor = {0.5f, 0.5f, 0.5f, 0.75f};
    ambiance.linearFogStart = 20.0f;
    object.SetActive(true);

    const float lowChannel = 0.02f / 12.92f;  // below the curve's knee it is a straight line
    struct ColorCase {
        std::string name;
        Color expected;
    };
    // Ground and shadow come through unchanged, while 0.5 in sky and fog becomes about 0.214.
    // Alpha is not decoded: 0.3 and 0.75 stay as given. Horizon white is 1 with or without
    // decoding.
    const std::vector<ColorCase> colors = {
        {"_kaltoAmbiance_groundColor", {0.5f, 0.25f, 0.0f, 1.0f}},
        {"_kaltoAmbiance_shadowColor", {0.5f, 0.5f, 0.5f, 0.5f}},
        {"_kaltoAmbiance_horizonColor", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"_kaltoAmbiance_skyColor", {SRGB_MID_GREY_LINEAR, 0.0f, lowChannel, 0.3f}},
        {"_kaltoAmbiance_fogColor",
         {SRGB_MID_GREY_LINEAR, SRGB_MID_GREY_LINEAR, SRGB_MID_GREY_LINEAR, 0.75f}},
    };
    for (const ColorCase& c : colors) {
        SCOPED_TRACE(c.name);
        ExpectNear(Shader::GetGlobalColor(c.name), c.expected);
    }

    struct FloatCase {
        std::string name;
        float expected;
    };
    // Fog depth, fog blend and the vertical fog values were not set above, so these are the
    // component's defaults.
    const std::vector<FloatCase> floats = {
        {"_kaltoAmbiance_horizonLength", 3.0f},     {"_kaltoAmbiance_horizonShift", -2.0f},
        {"_kaltoAmbiance_linearFogStart", 20.0f},   {"_kaltoAmbiance_linearFogDepth", 100.0f},
        {"_kaltoAmbiance_linearFogBlend", 1.0f},    {"_kaltoAmbiance_verticalFogStartHeight", -1.0f},
        {"_kaltoAmbiance_verticalFogDepth", 10.0f}, {"_kaltoAmbiance_verticalFogBlend", 1.0f},
    };
    for (const FloatCase& c : floats) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shader::GetGlobalFloat(c.name), c.expected);
    }

    ambiance.horizonShift = -0.5f;
    // A field changed after creation is published by calling this; the shift of -0.5 arrives
    // negated as 0.5.
    ambiance.ApplyParams();
    EXPECT_EQ(Shader::GetGlobalFloat("_kaltoAmbiance_horizonShift"), 0.5f);
}

TEST(AmbianceManagerTest, ADuplicateLeavesTheRegisteredValuesAlone) {
    testing_support::TestWorld test;
    engine::GameObject::Create("Ambiance").AddComponent<AmbianceManager>().linearFogDepth = 1.0f;
    // The object above was active from the start, so its creation step had run before the depth
    // became 1. This call brings the global up to date.
    AmbianceManager::instance->ApplyParams();

    engine::GameObject& second = engine::GameObject::Create("Second");
    // Set up while inactive so that 7 is in place when its creation step runs; the global staying
    // at 1 then shows that the duplicate published nothing.
    second.SetActive(false);
    second.AddComponent<AmbianceManager>().linearFogDepth = 7.0f;
    second.SetActive(true);
    EXPECT_EQ(Shader::GetGlobalFloat("_kaltoAmbiance_linearFogDepth"), 1.0f);
}

}  // namespace
}  // namespace game
