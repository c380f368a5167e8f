/*
 * Checks how shader properties are stored and looked up on materials, property blocks and shader
 * globals. A renderer can share a material with others, get its own copy on the first call of
 * material(), and lay a property block over either. What it draws with is resolved from globals,
 * material and block, the later one winning. Shader globals are static state, so the last test
 * checks that a new world does not see a value set under an earlier one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    testing_support::TestWorld test;
};

// Some values are set by name and read by id, others the reverse, so both forms have to lead to
// the same property.
TEST_F(MaterialTest, PropertiesReadBackByNameOrIdAndMissingOnesReadAsZero) {
    Material material("Toon");
    material.SetFloat("_alpha", 0.25f);
    material.SetInt("_ZWrite", 1);
    material.SetColor(Shader::PropertyToID("_tint"), Color::RED);
    material.SetVector("_Tiling", Vector4{2, 3, 0, 0});
    material.SetTexture("_tex", "troop_cop");

    EXPECT_EQ(0.25f, material.GetFloat(Shader::PropertyToID("_alpha")));
    EXPECT_EQ(1, material.GetInt("_ZWrite"));
    EXPECT_EQ(Color::RED, material.GetColor("_tint"));
    EXPECT_EQ(Vector4(2, 3, 0, 0), material.GetVector("_Tiling"));
    EXPECT_EQ("troop_cop", material.GetTexture("_tex"));
    EXPECT_TRUE(material.HasProperty("_alpha"));
    EXPECT_TRUE(material.HasFloat("_alpha"));
    // HasProperty accepts a value of another type, but HasColor also needs the type to match, so a
    // float is not reported as a colour.
    EXPECT_FALSE(material.HasColor("_alpha"));

    EXPECT_FALSE(material.HasProperty("_missing"));
    // An unset property reads the same as one set to zero or to empty text; the Has calls are what
    // tell the two apart.
    EXPECT_EQ(0.0f, material.GetFloat("_missing"));
    EXPECT_EQ(0, material.GetInt("_missing"));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Color{0, 0, 0, 0}), material.GetColor("_missing"));
    EXPECT_EQ("", material.GetTexture("_missing"));

    // A property holds one type: setting another replaces it.
    material.SetColor("_alpha", Color::BLUE);
    EXPECT_FALSE(material.HasFloat("_alpha"));
    EXPECT_EQ(Color::BLUE, material.GetColor("_alpha"));

    // A name must give the same id on each call, since ids may be looked up once and then used in
    // place of the name.
    EXPECT_EQ(Shader::PropertyToID("_alpha"), Shader::PropertyToID("_alpha"));
    EXPECT_NE(Shader::PropertyToID("_alpha"), Shader::PropertyToID("_pulse"));
    EXPECT_EQ("_pulse", Shader::PropertyName(Shader::PropertyToID("_pulse")));
}

TEST_F(MaterialTest, KeywordsTagsAndQueueTravelWithCopiesButCopiesAreIndependent) {
    Material material("Lit", "Body");
    material.EnableKeyword("_SURFACE_TYPE_TRANSPARENT");
    material.SetOverrideTag("RenderType", "Transparent");
    material.renderQueue = Material::RENDER_QUEUE_TRANSPARENT;
    material.SetFloat("_Surface", 1);

    // The copy takes over the values set so far. From here on the two are separate: the changes
    // made to the copy below must not show in the three closing checks on the source.
    Material copy(material);
    EXPECT_TRUE(copy.IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));
    EXPECT_EQ("Transparent", copy.GetTag("RenderType"));
    EXPECT_EQ(3000, copy.renderQueue);
    EXPECT_EQ(1.0f, copy.GetFloat("_Surface"));

    copy.DisableKeyword("_SURFACE_TYPE_TRANSPARENT");
    copy.SetOverrideTag("RenderType", "");  // back to the shader's own tag
    copy.SetFloat("_Surface", 0);
    EXPECT_FALSE(copy.IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));
    EXPECT_EQ("", copy.GetTag("RenderType"));
    // The third argument is the fallback, returned because no tag is left once the override is
    // gone.
    EXPECT_EQ("Opaque", copy.GetTag("RenderType", false, "Opaque"));
    EXPECT_TRUE(material.IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));
    EXPECT_EQ("Transparent", material.GetTag("RenderType"));
    EXPECT_EQ(1.0f, material.GetFloat("_Surface"));
}

// Two renderers share one material. Calling material() on the first gives it a private copy, so
// its edits stay off the second, which goes on using the shared one.
TEST_F(MaterialTest, MaterialGivesTheRendererItsOwnCopyOnFirstAccessAndDropsItWithTheRenderer) {
    auto shared = std::make_shared<Material>("Sprite", "Unit");
    shared->SetColor("_baseColor", Color::WHITE);
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    SpriteRenderer& first = a.AddComponent<SpriteRenderer>();
    SpriteRenderer& second = b.AddComponent<SpriteRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    EXPECT_FALSE(first.HasMaterialInstance());
    // A weak pointer watches the copy without owning it. A shared pointer kept here would hold the
    // copy alive and the expiry check at the end could not pass.
    std::weak_ptr<Material> own = first.material();
    EXPECT_TRUE(first.HasMaterialInstance());
    EXPECT_EQ(own.lock(), first.material());  // made once
    EXPECT_NE(shared, own.lock());
    EXPECT_EQ("Unit (Instance)", own.lock()->name);

    own.lock()->SetColor("_baseColor", Color::GRAY);
    EXPECT_EQ(Color::WHITE, shared->GetColor("_baseColor"));
    EXPECT_EQ(shared, second.sharedMaterial());
    // Once copied, the renderer's shared material reads as its copy.
    EXPECT_EQ(own.lock(), first.sharedMaterial());

    Object::Destroy(a);
    EXPECT_FALSE(own.expired());  // destruction waits for the end of the frame
    test.RunFrames(1);
    // The renderer was the copy's owner, so the copy goes with it, while the shared material lives
    // on through the test's own pointer.
    EXPECT_TRUE(own.expired());
    EXPECT_EQ(Color::WHITE, shared->GetColor("_baseColor"));
}

TEST_F(MaterialTest, RendererWithoutMaterialGetsADefaultCopyAndSettingSharedDropsTheCopy) {
    MeshRenderer& renderer = GameObject::Create("Mesh").AddComponent<MeshRenderer>();
    // Reading sharedMaterial() does not create anything, so it stays null until material() makes
    // the default copy on the next line.
    EXPECT_EQ(nullptr, renderer.sharedMaterial());
    EXPECT_NE(nullptr, renderer.material());
    EXPECT_EQ(Material::RENDER_QUEUE_GEOMETRY, renderer.renderQueue());

    auto replacement = std::make_shared<Material>();
    replacement->renderQueue = 3000;
    std::weak_ptr<Material> oldCopy = renderer.material();
    // The renderer lets go of its copy during this call, with no frame in between. Code that keeps
    // a plain pointer or reference from material() must not use it past this point.
    renderer.SetSharedMaterial(replacement);
    EXPECT_TRUE(oldCopy.expired());
    EXPECT_EQ(replacement, renderer.sharedMaterial());
    EXPECT_EQ(3000, renderer.renderQueue());
}

TEST_F(MaterialTest, PropertyBlocksAreCopiedIntoTheRendererAndLeaveItsMaterialAlone) {
    auto shared = std::make_shared<Material>();
    MeshRenderer& renderer = GameObject::Create("Mesh").AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(shared);

    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_outlineThickness", 0.01f);
    block.SetColor("_outlineColor", Color::BLACK);
    block.SetVector("_offset", Vector4{1, 2, 3, 4});
    block.SetTexture("_mask", "white");
    renderer.SetPropertyBlock(block);
    block.SetFloat("_outlineThickness", 0.5f);  // after the hand-over: not seen by the renderer

    MaterialPropertyBlock read;
    renderer.GetPropertyBlock(read);
    EXPECT_EQ(0.01f, read.GetFloat("_outlineThickness"));
    EXPECT_EQ(Color::BLACK, read.GetColor("_outlineColor"));
    EXPECT_EQ(Vector4(1, 2, 3, 4), read.GetVector("_offset"));
    EXPECT_EQ("white", read.GetTexture("_mask"));
    EXPECT_FALSE(shared->HasProperty("_outlineThickness"));
    // Per-renderer values set through a block do not cost a material copy, so the renderer still
    // uses the shared material.
    EXPECT_FALSE(renderer.HasMaterialInstance());

    // What a backend draws with: globals, then the material, then the block.
    Shader::SetGlobalFloat("_outlineThickness", 7);
    Shader::SetGlobalFloat("_fog", 0.5f);
    Shader::SetGlobalColor("_sky", Color::BLUE);
    shared->SetFloat("_fog", 0.25f);
    const ShaderProperties resolved = renderer.ResolvedProperties();
    // The block's 0.01 beats the global 7. For _fog, which the block does not set, the material's
    // 0.25 beats the global 0.5. _sky is set only as a global and comes through unchanged.
    EXPECT_EQ(0.01f, resolved.GetFloat(Shader::PropertyToID("_outlineThickness")));
    EXPECT_EQ(0.25f, resolved.GetFloat(Shader::PropertyToID("_fog")));
    EXPECT_EQ(Color::BLUE, resolved.GetColor(Shader::PropertyToID("_sky")));

    // Handing over an empty block removes the earlier one, so this is how a renderer gets back to
    // plain material values.
    renderer.SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(renderer.HasPropertyBlock());
}

TEST_F(MaterialTest, ShaderGlobalsAreSharedByNameAndIdAndStartEmptyInANewWorld) {
    Shader::SetGlobalColor("_kaltoAmbiance_fogColor", Color::CYAN);
    Shader::SetGlobalFloat(Shader::PropertyToID("_kaltoAmbiance_linearFogStart"), 12.5f);
    Shader::SetGlobalVector("_wind", Vector4{1, 0, 0, 2});
    Shader::SetGlobalInt("_quality", 2);
    Shader::EnableKeyword("FOG_LINEAR");
    EXPECT_EQ(Color::CYAN, Shader::GetGlobalColor(Shader::PropertyToID("_kaltoAmbiance_fogColor")));
    EXPECT_EQ(12.5f, Shader::GetGlobalFloat("_kaltoAmbiance_linearFogStart"));
    EXPECT_EQ(Vector4(1, 0, 0, 2), Shader::GetGlobalVector("_wind"));
    EXPECT_EQ(2, Shader::GetGlobalInt("_quality"));
    EXPECT_TRUE(Shader::IsKeywordEnabled("FOG_LINEAR"));
    EXPECT_EQ(0.0f, Shader::GetGlobalFloat("_neverSet"));

    // Globals are not a material's own: a material does not report them.
    Material material;
    EXPECT_FALSE(material.HasProperty("_kaltoAmbiance_fogColor"));
    EXPECT_FALSE(material.IsKeywordEnabled("FOG_LINEAR"));
}

// Uses no fixture because it needs two worlds in turn. The inner braces end the first world before
// the second is built.
TEST(ShaderGlobalsLifetimeTest, ANewWorldStartsWithoutTheGlobalsOfTheLastOne) {
    {
        testing_support::TestWorld first;
        Shader::SetGlobalFloat("_leftBehind", 3);
    }
    testing_support::TestWorld second;
    EXPECT_EQ(0.0f, Shader::GetGlobalFloat("_leftBehind"));
}

}  // namespace
