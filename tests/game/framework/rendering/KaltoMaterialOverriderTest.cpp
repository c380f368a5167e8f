// The per-renderer material override: its own copy, the surface switch of SetAlpha, the outline
// property block, tweens, the pulse routine and the cleanup with its owner.

#include "game/framework/rendering/KaltoMaterialOverrider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/framework/rendering/KaltoShaderUtilities.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Color;
using engine::Material;
using Pass = KaltoShaderUtilities::KaltoPassKeywords;

class KaltoMaterialOverriderTest : public ::testing::Test {
protected:
    // Red serves as a known starting tint: a copy has to begin with it, and the shared material
    // has to keep it.
    KaltoMaterialOverriderTest() { shared->SetColor("_tint", Color::RED); }

    // A renderer with the shared material and an overrider; `configure` sets the editor values.
    KaltoMaterialOverrider& Make(const std::function<void(KaltoMaterialOverrider&)>& configure = {}) {
        // The shared material is assigned before the overrider is added, so there is something to
        // copy. The editor values are set inside the scope, and the outline test finds them
        // applied as soon as Make returns.
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("Overridden");
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);
        KaltoMaterialOverrider& overrider = object.AddComponent<KaltoMaterialOverrider>();
        if (configure) configure(overrider);
        return overrider;
    }

    testing_support::TestWorld test;
    std::shared_ptr<Material> shared = std::make_shared<Material>("Toon", "Shared");
};

TEST_F(KaltoMaterialOverriderTest, EachRendererGetsItsOwnCopyAndTheSharedMaterialStaysUntouched) {
    KaltoMaterialOverrider& first = Make();
    KaltoMaterialOverrider& second = Make();
    ASSERT_TRUE(first.overriddenRenderer);
    // The overrider and its renderer hold the same material object, so a value set through the
    // overrider is what gets drawn.
    EXPECT_EQ(first.overriddenMaterial, first.overriddenRenderer->material());
    EXPECT_NE(first.overriddenMaterial, second.overriddenMaterial);
    EXPECT_NE(first.overriddenMaterial, shared);

    first.SetTint(Color::BLUE);
    first.SetExposure(2.0f);
    first.SetPulseColor(Color::GREEN);
    first.SetMaskColor(Color::YELLOW);
    EXPECT_EQ(first.GetTint(), Color::BLUE);
    EXPECT_EQ(first.GetExposure(), 2.0f);
    EXPECT_EQ(first.GetPulseColor(), Color::GREEN);
    EXPECT_EQ(first.GetMaskColor(), Color::YELLOW);
    // The mask colour is stored under the shader name _alphaOverride, which the setter's name does
    // not suggest.
    EXPECT_EQ(first.overriddenMaterial->GetColor("_alphaOverride"), Color::YELLOW);
    EXPECT_EQ(second.GetTint(), Color::RED);
    EXPECT_EQ(shared->GetColor("_tint"), Color::RED);
    // Setting a property on the copy must not even create it on the shared material.
    EXPECT_FALSE(shared->HasProperty("_exposure"));
}

TEST_F(KaltoMaterialOverriderTest, SetAlphaSwitchesTheSurfaceOnlyWhenCrossingOne) {
    // Unusual queue numbers show that the switch reads these two fields and not fixed values.
    KaltoMaterialOverrider& overrider = Make([](KaltoMaterialOverrider& o) {
        o.opaqueQueue = 2100;
        o.transparentQueue = 3100;
    });
    Material& material = *overrider.overriddenMaterial;
    // One call to SetAlpha with the state expected after it. The rows build on each other, because
    // the current surface helps to decide the next one.
    struct Step {
        float alpha;
        int queue;
        bool transparent;
    };
    // The material starts opaque. 0.5 makes it transparent, 1.0 opaque again, and 1.5 changes no
    // surface and is stored unclamped. The last two rows pass the same alpha and get opposite
    // results: going up to opaque accepts a value approximately equal to 1, while going down needs
    // only a value below 1.
    const std::vector<Step> steps = {
        {0.5f, 3100, true},       {1.0f, 2100, false},       {1.5f, 2100, false},
        {0.2f, 3100, true},       {0.9999999f, 2100, false},  // approximately 1 on a transparent material
        {0.9999999f, 3100, true},                             // but below 1 on an opaque one
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.alpha);
        overrider.SetAlpha(step.alpha);
        EXPECT_EQ(overrider.GetAlpha(), step.alpha);
        EXPECT_EQ(material.renderQueue, step.queue);
        EXPECT_EQ(material.IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"), step.transparent);
        EXPECT_EQ(material.GetInt("_ZWrite"), step.transparent ? 0 : 1);
        EXPECT_EQ(material.GetTag("RenderType"), step.transparent ? "Transparent" : "");
    }

    // Staying on one side of 1 applies the surface settings once.
    overrider.SetAlpha(0.5f);
    // The 7 is a marker. The material is already transparent, so if SetAlpha applied the surface
    // settings again, it would be overwritten.
    material.SetFloat("_Surface", 7.0f);
    overrider.SetAlpha(0.25f);
    EXPECT_EQ(material.GetFloat("_Surface"), 7.0f);
    EXPECT_EQ(overrider.GetAlpha(), 0.25f);
}

TEST_F(KaltoMaterialOverriderTest, AClearedTextureBecomesThePlainWhiteOne) {
    KaltoMaterialOverrider& overrider = Make();
    overrider.SetTexture("unit_cop_rookie");
    EXPECT_EQ(overrider.GetTexture(), "unit_cop_rookie");
    overrider.SetTexture("");
    EXPECT_EQ(overrider.GetTexture(), KaltoMaterialOverrider::WHITE_TEXTURE);
    // Read from the material itself, which shows that the fallback is written there and not merely
    // reported by the getter.
    EXPECT_EQ(overrider.overriddenMaterial->GetTexture("_tex"), "white");
}

TEST_F(KaltoMaterialOverriderTest, OutlineValuesGoToTheRenderersPropertyBlockNotTheCopy) {
    KaltoMaterialOverrider& plain = Make();
    // Without the outline override no property block is created, so the renderer keeps the
    // material's own outline values.
    EXPECT_FALSE(plain.overriddenRenderer->HasPropertyBlock());

    KaltoMaterialOverrider& outlined = Make([](KaltoMaterialOverrider& o) {
        o.overrideDefaultOutlineProperties = true;
        o.outlineThickness = 0.05f;
        o.outlineAlpha = 3.0f;
        o.outlineColor = Color::BLUE;
    });
    const engine::MaterialPropertyBlock& block = outlined.overriddenRenderer->propertyBlock();
    EXPECT_EQ(block.GetColor(Pass::outlineColor), Color::BLUE);
    EXPECT_EQ(block.GetFloat(Pass::outlineThickness), 0.05f);
    EXPECT_EQ(block.GetFloat(Pass::outlineAlpha), 1.0f);  // held in [0, 1]
    // The copy must not gain the property, since the outline values belong to the renderer and not
    // to its material.
    EXPECT_FALSE(outlined.overriddenMaterial->HasProperty(Pass::outlineColor));

    // Changing one outline value keeps the others in the block: the alpha, held at 1 above, is
    // still there after both calls.
    outlined.SetOutlineColor(Color::GREEN);
    outlined.SetOutlineThickness(0.02f);
    EXPECT_EQ(outlined.overriddenRenderer->propertyBlock().GetColor(Pass::outlineColor), Color::GREEN);
    EXPECT_EQ(outlined.overriddenRenderer->propertyBlock().GetFloat(Pass::outlineThickness), 0.02f);
    EXPECT_EQ(outlined.overriddenRenderer->propertyBlock().GetFloat(Pass::outlineAlpha), 1.0f);
}

TEST_F(KaltoMaterialOverriderTest, AnimateAlphaFadesFromTheCurrentValueThroughSetAlpha) {
    KaltoMaterialOverrider& overrider = Make();
    EXPECT_EQ(overrider.GetAlpha(), 1.0f);  // never set: drawn opaque
    bool completed = false;
    // With a linear ease 15 frames are 0.25 s, half the duration, so alpha should be about 0.5.
    // The tolerance of 0.02 is smaller than one frame's change of 1/30.
    overrider.AnimateAlpha(0.0f, 0.5f).SetEase(engine::Ease::Linear).OnComplete([&] { completed = true; });
    test.RunFrames(15);
    EXPECT_NEAR(overrider.GetAlpha(), 0.5f, 0.02f);
    // The queue changed along with the value, so the tween goes through SetAlpha instead of
    // writing the property directly.
    EXPECT_EQ(overrider.overriddenMaterial->renderQueue, overrider.transparentQueue);
    test.RunSeconds(0.5);
    EXPECT_TRUE(completed);
    EXPECT_EQ(overrider.GetAlpha(), 0.0f);

    overrider.AnimateAlpha(1.0f, 0.2f);
    test.RunSeconds(0.3);
    EXPECT_EQ(overrider.GetAlpha(), 1.0f);
    // Reaching 1 at the end of the fade brings the opaque surface back.
    EXPECT_EQ(overrider.overriddenMaterial->renderQueue, overrider.opaqueQueue);
}

TEST_F(KaltoMaterialOverriderTest, AnimateTintStopsAtTheEndColourWithAnOvershootingEase) {
    KaltoMaterialOverrider& overrider = Make();
    const Color to{0.0f, 0.5f, 1.0f, 0.5f};
    // OutBack runs past its target before settling. Blue rises from 0 to 1 and red falls from 1 to
    // 0, so without a limit blue would exceed 1 and red would drop below 0 on the way.
    overrider.AnimateTint(to, 0.5f).SetEase(engine::Ease::OutBack);
    float highestBlue = 0.0f;
    // Sampled after every frame, because the overshoot would show only in mid-tween. Forty frames
    // are about 0.67 s, beyond the 0.5 s duration.
    for (int frame = 0; frame < 40; ++frame) {
        test.RunFrames(1);
        highestBlue = std::max(highestBlue, overrider.GetTint().b);
        EXPECT_GE(overrider.GetTint().r, 0.0f);
    }
    EXPECT_LE(highestBlue, 1.0f);
    EXPECT_EQ(overrider.GetTint(), to);
}

TEST_F(KaltoMaterialOverriderTest, TheOtherTweensDriveTheirValues) {
    KaltoMaterialOverrider& overrider = Make();
    // Four tweens run on one overrider at the same time, and none may cancel another. Each has to
    // land exactly on its end value.
    overrider.AnimateExposure(3.0f, 0.2f);
    overrider.AnimatePulse(0.0f, 1.0f, 0.2f);
    overrider.AnimateOutlineThickness(0.0f, 0.1f, 0.2f);
    overrider.AnimateOutlineAlpha(1.0f, 0.0f, 0.2f);
    test.RunSeconds(0.3);
    EXPECT_EQ(overrider.GetExposure(), 3.0f);
    EXPECT_EQ(overrider.GetPulse(), 1.0f);
    // The outline tweens fill the property block even though the outline override was not switched
    // on for this renderer.
    const engine::MaterialPropertyBlock& block = overrider.overriddenRenderer->propertyBlock();
    EXPECT_EQ(block.GetFloat(Pass::outlineThickness), 0.1f);
    EXPECT_EQ(block.GetFloat(Pass::outlineAlpha), 0.0f);
}

// The pulse value at the end of each frame, until the routine has ended.
std::vector<float> PulseTrace(testing_support::TestWorld& test, KaltoMaterialOverrider& overrider) {
    std::vector<float> trace;
    // The condition is also evaluated once before the first frame, so the trace starts with the
    // value at the call. The push comes before the check, so the value at which the routine ended
    // is included.
    test.RunUntil([&] {
        trace.push_back(overrider.GetPulse());
        return !overrider.pulseRoutine.IsRunning();
    });
    return trace;
}

// How many runs of 1 the trace holds.
int CountPulses(const std::vector<float>& trace) {
    // Counts the steps up to 1, not the samples: 1, 1, 0, 1 gives 2. A trace that begins at 1
    // counts that as its first pulse.
    int pulses = 0;
    for (size_t i = 0; i < trace.size(); ++i) {
        if (trace[i] == 1.0f && (i == 0 || trace[i - 1] != 1.0f)) ++pulses;
    }
    return pulses;
}

TEST_F(KaltoMaterialOverriderTest, TriggerPulseAlternatesThenClearsItsHandle) {
    KaltoMaterialOverrider& overrider = Make();
    test.RunFrames(1);
    overrider.TriggerPulse(3, 0.1f);
    EXPECT_EQ(overrider.GetPulse(), 1.0f);  // the first step runs at once
    const std::vector<float> trace = PulseTrace(test, overrider);
    // Each pulse is one hold at 1 and one at 0, so three pulses make six holds and the trace ends
    // at 0.
    EXPECT_EQ(CountPulses(trace), 3);
    EXPECT_EQ(trace.back(), 0.0f);
    // Six holds of 0.1 s at 60 frames a second.
    EXPECT_NEAR(double(trace.size()), 36.0, 2.0);
    EXPECT_FALSE(overrider.pulseRoutine.IsRunning());

    // Zero pulses leave the value at 0 and no routine running, so the handle does not claim work
    // that isn't there.
    overrider.TriggerPulse(0, 0.1f);
    EXPECT_EQ(overrider.GetPulse(), 0.0f);
    EXPECT_FALSE(overrider.pulseRoutine.IsRunning());
}

TEST_F(KaltoMaterialOverriderTest, ASecondTriggerRestartsTheCount) {
    KaltoMaterialOverrider& overrider = Make();
    test.RunFrames(1);
    overrider.TriggerPulse(2, 0.1f);
    test.RunSeconds(0.15);  // in the first pulse's low half
    EXPECT_EQ(overrider.GetPulse(), 0.0f);
    // Replaces the running routine. The full two pulses follow, four holds of 0.1 s or about 24
    // frames, instead of just the one that was still due.
    overrider.TriggerPulse(2, 0.1f);
    EXPECT_EQ(overrider.GetPulse(), 1.0f);
    const std::vector<float> trace = PulseTrace(test, overrider);
    EXPECT_EQ(CountPulses(trace), 2);
    EXPECT_NEAR(double(trace.size()), 24.0, 2.0);
}

TEST_F(KaltoMaterialOverriderTest, TheCopyGoesWithItsOwner) {
    KaltoMaterialOverrider& overrider = Make();
    // A weak pointer does not keep the material alive, so it can show when the last owner has let
    // go.
    const std::weak_ptr<Material> copy = overrider.overriddenMaterial;
    // The object and its renderer outlive the overrider destroyed below, so they are fetched while
    // it can still be asked.
    engine::GameObject& object = overrider.gameObject();
    engine::Renderer* renderer = overrider.overriddenRenderer.Get();
    test.RunFrames(1);

    // The overrider alone: the renderer draws its shared material again.
    overrider.TriggerPulse(5, 0.1f);
    // A pulse routine and a tween are both under way when the overrider goes, so cleanup has to
    // stop running work and not just drop the material.
    overrider.AnimateAlpha(0.0f, 1.0f);
    engine::Object::Destroy(overrider);
    test.RunFrames(2);
    EXPECT_TRUE(copy.expired());
    EXPECT_FALSE(renderer->HasMaterialInstance());
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    // This counts the active tweens everywhere, so the fade that had most of its 1 s left must
    // have been removed.
    EXPECT_EQ(engine::Tweens::TotalActive(), 0);

    // With its object.
    KaltoMaterialOverrider& second = object.AddComponent<KaltoMaterialOverrider>();
    // The overrider was added to the same renderer again, which works because the first cleanup
    // put the shared material back.
    const std::weak_ptr<Material> secondCopy = second.overriddenMaterial;
    engine::Object::Destroy(object);
    test.RunFrames(1);
    EXPECT_TRUE(secondCopy.expired());
}

TEST_F(KaltoMaterialOverriderTest, WorksOnSpriteRenderersAndSurvivesAMissingRenderer) {
    engine::GameObject& sprite = engine::GameObject::Create("Sprite");
    sprite.AddComponent<engine::SpriteRenderer>();
    KaltoMaterialOverrider& onSprite = sprite.AddComponent<KaltoMaterialOverrider>();
    onSprite.SetPulse(0.5f);
    // Read through the sprite renderer, to show that the value reached the material it draws with.
    EXPECT_EQ(sprite.GetComponent<engine::SpriteRenderer>()->material()->GetFloat("_pulse"), 0.5f);

    KaltoMaterialOverrider& bare = engine::GameObject::Create("Bare").AddComponent<KaltoMaterialOverrider>();
    EXPECT_TRUE(test.log().Contains("has no renderer"));
    // With no renderer the setters must still be harmless to call, and the alpha set here can be
    // read back.
    bare.SetAlpha(0.5f);
    bare.SetOutlineAlpha(0.5f);
    EXPECT_EQ(bare.GetAlpha(), 0.5f);
}

}  // namespace
}  // namespace game
