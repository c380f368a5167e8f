// Surface switching and renderer fades: the exact settings of each surface type, and the fade's
// timing, end values, callback and lifetime on the GameManager.

#include "game/framework/rendering/KaltoShaderExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/rendering/KaltoShaderUtilities.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Material;

TEST(KaltoShaderUtilitiesTest, IdsNameTheShaderProperties) {
    using Toon = KaltoShaderUtilities::KaltoToonKeywords;
    using Pass = KaltoShaderUtilities::KaltoPassKeywords;
    using Standard = KaltoShaderUtilities::StandardKeywords;
    // Pairs each id with the exact shader name, including its capitals: _alpha and _ClipAlpha are
    // different properties.
    const std::vector<std::pair<int, std::string>> cases = {
        {Toon::tint, "_tint"},
        {Toon::texture, "_tex"},
        {Toon::maskColor, "_alphaOverride"},
        {Toon::exposure, "_exposure"},
        {Toon::alpha, "_alpha"},
        {Toon::alphaClip, "_ClipAlpha"},
        {Toon::pulse, "_pulse"},
        {Toon::pulseColor, "_pulseColor"},
        {Toon::tiling, "_Tiling"},
        {Toon::offset, "_Offset"},
        {Pass::outlineColor, "_outlineColor"},
        {Pass::outlineThickness, "_outlineThickness"},
        {Pass::outlineAlpha, "_outlineAlpha"},
        {Standard::baseMap, "_BaseMap"},
        {Standard::baseColor, "_BaseColor"},
    };
    for (const auto& [id, name] : cases) {
        // The first check finds an id registered under another name. The second shows that looking
        // the name up again gives the same id and no new one.
        EXPECT_EQ(engine::Shader::PropertyName(id), name);
        EXPECT_EQ(engine::Shader::PropertyToID(name), id);
    }
}

// The complete set of surface settings expected for one shader type, so a setting left over from
// the other type is noticed.
struct SurfaceCase {
    KaltoShaderType type;
    std::string renderType;
    float surface;
    int zWrite, srcBlend, dstBlend;
    bool transparentKeyword;
    int queue;
};

TEST(KaltoShaderExtensionsTest, SetKaltoShaderAppliesEachTypesSurfaceSettings) {
    const std::vector<SurfaceCase> cases = {
        {KaltoShaderType::Transparent, "Transparent", 1.0f, 0, 5, 10, true, 3000},
        {KaltoShaderType::Opaque, "", 0.0f, 1, 1, 0, false, 2000},
    };
    for (const SurfaceCase& c : cases) {
        SCOPED_TRACE(int(c.type));
        // From the other type's settings, so every value has to change.
        Material material;
        KaltoShaderExtensions::SetKaltoShader(material, c.type == KaltoShaderType::Opaque
                                                            ? KaltoShaderType::Transparent
                                                            : KaltoShaderType::Opaque);
        KaltoShaderExtensions::SetKaltoShader(material, c.type);

        EXPECT_EQ(material.GetTag("RenderType"), c.renderType);
        // When a case expects no tag, it has to be gone from the overrides and not just read as
        // blank.
        EXPECT_EQ(material.overrideTags().contains("RenderType"), !c.renderType.empty());
        // Checks the type under which the property is stored as well as its value: _Surface as a
        // float, the three below as ints.
        EXPECT_TRUE(material.HasFloat("_Surface"));
        EXPECT_EQ(material.GetFloat("_Surface"), c.surface);
        for (const char* name : {"_ZWrite", "_SrcBlend", "_DstBlend"})
            EXPECT_TRUE(material.HasInt(name)) << name;
        EXPECT_EQ(material.GetInt("_ZWrite"), c.zWrite);
        EXPECT_EQ(material.GetInt("_SrcBlend"), c.srcBlend);
        EXPECT_EQ(material.GetInt("_DstBlend"), c.dstBlend);
        EXPECT_EQ(material.IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"), c.transparentKeyword);
        EXPECT_EQ(material.renderQueue, c.queue);
    }
}

TEST(KaltoShaderExtensionsTest, AnUnknownTypeLeavesTheMaterialAlone) {
    Material material;
    material.renderQueue = 2450;
    material.SetFloat("_Surface", 7.0f);
    // The cast gives a value that no case handles. The queue and _Surface were set to marker
    // values first, so any partial change would show.
    KaltoShaderExtensions::SetKaltoShader(material, static_cast<KaltoShaderType>(2));
    EXPECT_EQ(material.renderQueue, 2450);
    EXPECT_EQ(material.GetFloat("_Surface"), 7.0f);
    EXPECT_FALSE(material.HasProperty("_ZWrite"));
    EXPECT_TRUE(material.overrideTags().empty());
    EXPECT_TRUE(material.shaderKeywords().empty());
}

class FadeTest : public ::testing::Test {
protected:
    // Fades run on the GameManager, so it is created first. The shared material starts with alpha
    // 1, and one frame runs before a test begins.
    FadeTest() {
        manager = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        shared = std::make_shared<Material>("Toon", "Shared");
        shared->SetFloat("_alpha", 1.0f);
        engine::GameObject& object = engine::GameObject::Create("Faded");
        renderer = &object.AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        test.RunFrames(1);
    }

    // Reads the alpha of the renderer's own material, so it does not show what happened to the
    // shared one.
    float Alpha() const { return renderer->material()->GetFloat("_alpha"); }

    // Runs frames until the callback fired; the alpha seen at the end of each frame.
    std::vector<float> RunUntilCalledBack(const bool& called) {
        std::vector<float> alphas;
        test.RunUntil([&] {
            if (!called) alphas.push_back(Alpha());
            return called;
        });
        alphas.erase(alphas.begin());  // the value at the call, before any frame
        return alphas;
    }

    testing_support::TestWorld test;
    GameManager* manager = nullptr;
    std::shared_ptr<Material> shared;
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(FadeTest, FadingOutLowersAlphaLinearlyOnTheRenderersOwnCopyThenCallsBackAFrameLater) {
    bool called = false;
    engine::Renderer* calledWith = nullptr;
    KaltoShaderExtensions::Fade(*renderer, 0.0f, 0.5f, [&](engine::Renderer& r) {
        called = true;
        calledWith = &r;
    });
    ASSERT_TRUE(renderer->HasMaterialInstance());
    // The surface is already transparent at full alpha, so the first lowered value can show.
    EXPECT_EQ(renderer->material()->renderQueue, 3000);
    EXPECT_EQ(Alpha(), 1.0f);  // the first step shows `from` exactly
    // The shared material keeps its alpha, so other renderers using it would not fade along.
    EXPECT_EQ(shared->GetFloat("_alpha"), 1.0f);

    const std::vector<float> alphas = RunUntilCalledBack(called);
    EXPECT_EQ(calledWith, renderer);
    // About 30 frames of 1/60 s down to 0, which shows for one frame before the callback.
    ASSERT_GE(alphas.size(), 29u);
    ASSERT_LE(alphas.size(), 30u);
    // Each frame lowers alpha by (1/60) / 0.5 = 1/30. The first sample is therefore 29/30, and the
    // fifteenth, at index 14, is one half.
    EXPECT_NEAR(alphas[0], 1.0f - 1.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(alphas[14], 0.5f, 1e-4f);
    for (size_t i = 1; i < alphas.size(); ++i) EXPECT_LE(alphas[i], alphas[i - 1]);
    EXPECT_EQ(alphas.back(), 0.0f);
    // After a fade to 0 the transparent surface stays, or the renderer would be drawn solid again.
    EXPECT_EQ(renderer->material()->renderQueue, 3000);
    EXPECT_TRUE(renderer->material()->IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));
}

TEST_F(FadeTest, TheEndAlphaDecidesTheFinalSurface) {
    struct Case {
        float to;
        int queue;
    };
    // An end of 1 or more finishes opaque, an end below 1 stays transparent. 1.25 also shows that
    // the end value is stored unclamped.
    for (const Case& c : {Case{1.0f, 2000}, Case{1.25f, 2000}, Case{0.5f, 3000}}) {
        SCOPED_TRACE(c.to);
        // Each case starts from 0.2, because the one before left its own end alpha on the same
        // material.
        renderer->material()->SetFloat("_alpha", 0.2f);
        bool called = false;
        KaltoShaderExtensions::Fade(*renderer, c.to, 0.1f, [&](engine::Renderer&) { called = true; });
        RunUntilCalledBack(called);
        EXPECT_EQ(Alpha(), c.to);
        EXPECT_EQ(renderer->material()->renderQueue, c.queue);
        EXPECT_EQ(renderer->material()->GetInt("_ZWrite"), c.queue == 2000 ? 1 : 0);
    }
}

TEST_F(FadeTest, AZeroDurationSetsTheEndAtOnceAndCallsBackOneFrameLater) {
    int calls = 0;
    KaltoShaderExtensions::Fade(*renderer, 0.25f, 0.0f, [&](engine::Renderer&) { ++calls; });
    // The end value is set within the call itself, but the callback still waits for the next
    // frame.
    EXPECT_EQ(Alpha(), 0.25f);
    EXPECT_EQ(calls, 0);
    test.RunFrames(1);
    EXPECT_EQ(calls, 1);
    // Further frames show that the callback fires just once.
    test.RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeTest, FadeOutAndDestroyRemovesTheObjectAndItsCopyAfterAboutTheDuration) {
    // Held weakly, so the test does not keep the copy alive and can see it released together with
    // the object.
    const std::weak_ptr<Material> copy = renderer->material();
    const engine::Ref<engine::GameObject> object(renderer->gameObject());
    const float start = engine::Time::time();
    KaltoShaderExtensions::FadeOutAndDestroy(*renderer, 1.0f);

    float reachedZero = -1.0f;
    ASSERT_TRUE(test.RunUntil([&] {
        // The check on object comes first because the copy goes with it, and lock() would then
        // return null. Only the first moment at zero alpha is kept; -1 means not yet seen.
        if (object && reachedZero < 0.0f && copy.lock()->GetFloat("_alpha") == 0.0f)
            reachedZero = engine::Time::time();
        return !object;
    }));
    EXPECT_TRUE(copy.expired());
    EXPECT_EQ(shared->GetFloat("_alpha"), 1.0f);
    const float gone = engine::Time::time();
    // Summed frame times may need a frame or two past the duration.
    EXPECT_NEAR(gone - start, 1.0f + 1.0f / 60.0f, 1.5f / 60.0f);
    // The fully faded object stays for one frame before it is removed.
    EXPECT_NEAR(gone - reachedZero, 1.0f / 60.0f, 1e-4f);
}

TEST_F(FadeTest, TheFadeEndsWithTheGameManagerWithoutACallback) {
    bool called = false;
    KaltoShaderExtensions::Fade(*renderer, 0.0f, 1.0f, [&](engine::Renderer&) { called = true; });
    test.RunFrames(10);
    // Ten frames into a 1 s fade alpha is still about 0.83, so the fade is clearly cut short.
    engine::Object::Destroy(manager->gameObject());
    test.RunFrames(1);
    const float left = Alpha();
    EXPECT_GT(left, 0.0f);
    // Ninety frames are 1.5 s, longer than the fade had left. An unchanged alpha therefore proves
    // that it stopped rather than paused near its end.
    test.RunFrames(90);
    EXPECT_EQ(Alpha(), left);
    EXPECT_FALSE(called);
}

TEST_F(FadeTest, ARendererDestroyedMidFadeStopsTheFade) {
    bool called = false;
    KaltoShaderExtensions::Fade(*renderer, 0.0f, 0.2f, [&](engine::Renderer&) { called = true; });
    // Three frames are 0.05 s, a quarter of the fade, so the renderer goes while steps are still
    // due.
    test.RunFrames(3);
    engine::Object::Destroy(renderer->gameObject());
    test.RunFrames(30);
    EXPECT_FALSE(called);
    // The manager is still there, so it was the lost renderer that ended the fade without a
    // callback.
    EXPECT_TRUE(GameManager::instance);
}

TEST_F(FadeTest, WithoutAGameManagerTheFadeEndsAtOnceAndCallsBack) {
    engine::Object::Destroy(manager->gameObject());
    test.RunFrames(1);
    int callbacks = 0;
    // With nothing to run the steps, the call sets the end value and calls back before it returns.
    // No frame runs between it and the checks.
    KaltoShaderExtensions::Fade(*renderer, 0.0f, 0.2f, [&](engine::Renderer&) { ++callbacks; });
    EXPECT_EQ(KaltoShaderExtensions::GetAlpha(*renderer->material()), 0.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(test.log().Contains("No GameManager runs the fade"));
}

TEST_F(FadeTest, AMaterialThatNeverSetAlphaFadesFromOpaque) {
    // This material has no _alpha value at all, so the fade cannot read a starting point from it
    // and has to take 1.
    shared = std::make_shared<Material>("Toon", "NoAlpha");
    renderer->SetSharedMaterial(shared);
    // The callback is left out, which Fade allows.
    KaltoShaderExtensions::Fade(*renderer, 0.0f, 1.0f);
    EXPECT_EQ(Alpha(), 1.0f);
    // Thirty frames are 0.5 s, half of the duration, so a fade from 1 to 0 stands at one half.
    test.RunFrames(30);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace game
