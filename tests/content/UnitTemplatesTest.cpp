/*
 * Checks that the unit, visual and bullet templates build objects with the parts the battle code
 * reaches for. The character list comes from the shared assets; the visual and bullet templates
 * are first bound to it by lookup through FindTemplate, and then each kind's template is
 * instantiated and its components inspected. The unit template is the same for all kinds and is
 * instantiated directly. Each test has a world of its own to hold the instances, while the assets
 * are reached through one shared accessor.
 */
#include <gtest/gtest.h>

#include "content/Assets.h"
#include "content/prefabs/Templates.h"
#include "content/prefabs/UnitTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/bullets/BulletController.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterHealthController.h"
#include "game/battle/characters/CharacterSpriteMaterialOverrider.h"
#include "game/battle/characters/CharacterVisualController.h"
#include "game/battle/data/BulletSO.h"
#include "game/battle/data/CharacterSO.h"
#include "tests/support/TestWorld.h"

namespace {

class UnitTemplatesTest : public ::testing::Test {
protected:
    testing_support::TestWorld test;
};

TEST_F(UnitTemplatesTest, EveryUnitKindHasAVisualWithItsPointsAnimatorAndOverriddenSprite) {
    content::Assets& assets = content::Assets::Get();
    // An empty list would let the loop below pass without checking a single kind.
    ASSERT_FALSE(assets.Characters().empty());
    // Binding has to come before the loop, which instantiates the visualTemplate of each kind.
    EXPECT_EQ(assets.BindVisualTemplates(content::prefabs::FindTemplate), 0);
    for (game::CharacterSO* kind : assets.Characters()) {
        SCOPED_TRACE(kind->name);
        engine::GameObject& object = engine::Instantiate(kind->visualTemplate);
        auto* visual = object.GetComponent<game::CharacterVisualController>();
        ASSERT_NE(visual, nullptr);
        EXPECT_TRUE(visual->Mesh && visual->torsoTarget && visual->bulletSpawnPos && visual->deathParticle);
        EXPECT_TRUE(visual->bulletSpawnPos->IsChildOf(*visual->Mesh));  // it turns with the body
        ASSERT_TRUE(visual->animator);
        // Exactly one overrider is expected, and the assertion also guards the index 0 used on the
        // next line.
        ASSERT_EQ(visual->spriteMaterialOverriders.size(), 1u);
        auto* sprite = visual->spriteMaterialOverriders[0]->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        // The sprite comes from the character's data, so a template bound to the wrong kind shows
        // up here.
        EXPECT_EQ(sprite->sprite, kind->charSprite);
        EXPECT_TRUE(sprite->faceCamera);
        for (const char* trigger : {"Idle", "Drag", "Shoot", "Damage", "Die"}) {
            visual->animator->SetTrigger(trigger);
            // The state is read with no frame run in between: a trigger takes effect at once and
            // leads to the state of the same name. A renamed state or trigger breaks this pairing.
            EXPECT_EQ(visual->animator->state(), trigger);
        }
    }
}

TEST_F(UnitTemplatesTest, EveryBulletKindFliesOnARigidbodyWithATriggerAVisualAndItsEffects) {
    content::Assets& assets = content::Assets::Get();
    // Bound again here for the bullets, so that this test doesn't depend on another having run
    // first.
    EXPECT_EQ(assets.BindBulletTemplates(content::prefabs::FindTemplate), 0);
    for (game::CharacterSO* kind : assets.Characters()) {
        SCOPED_TRACE(kind->name);
        ASSERT_NE(kind->bulletSO, nullptr);
        engine::GameObject& object = engine::Instantiate(kind->bulletSO->bulletTemplate);
        auto* bullet = object.GetComponent<game::BulletController>();
        ASSERT_NE(bullet, nullptr);
        auto* body = object.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // Gravity bends the flight and a kinematic body would ignore it, so both flags are needed
        // together.
        EXPECT_TRUE(body->useGravity && !body->isKinematic);
        auto* collider = object.GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        // A trigger reports what it touches without being pushed off its path by it.
        EXPECT_TRUE(collider->isTrigger);
        EXPECT_TRUE(bullet->visual && bullet->hitEffect);
        ASSERT_FALSE(bullet->specialParticles.empty());
        // The effects must wait until they are started; with playOnAwake they would already show
        // as the bullet appears.
        EXPECT_FALSE(bullet->hitEffect->main.playOnAwake);
        EXPECT_FALSE(bullet->specialParticles.front()->main.playOnAwake);
        engine::Object::Destroy(object);
    }
}

TEST_F(UnitTemplatesTest, TheUnitCarriesItsControllersHealthBarAndHitTextPanel) {
    engine::GameObject& unit = engine::Instantiate(content::prefabs::UnitTemplate());
    ASSERT_NE(unit.GetComponent<game::CharController>(), nullptr);
    auto* health = unit.GetComponent<game::CharacterHealthController>();
    ASSERT_NE(health, nullptr);
    EXPECT_TRUE(health->slider);
    EXPECT_TRUE(health->rb);
    ASSERT_TRUE(health->damageTextPanel);
    // Passing true lets an inactive text count, so the panel may keep its text hidden until there
    // is a hit to show.
    EXPECT_NE(health->damageTextPanel->gameObject().GetComponentInChildren<engine::Text>(true), nullptr);
}

}  // namespace
