// How the battle reads at phone size (1080 x 1920) through the field view: the select button
// and the field's texts are large enough and clear of the squads, what marks the player's side
// and the opponent's follows the side chosen, and the hit texts stand out on every level's
// ground.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/io/Paths.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIOutline.h"
#include "game/battle/characters/CharacterHealthController.h"
#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/level/BackgroundManager.h"
#include "game/battle/sides/VSPanelController.h"
#include "tests/content/battle/BattleFlowTest.h"

namespace battle_test {
namespace {

// Measures the loaded battle scene as a player sees it, in screen pixels and in colour contrast.
// World rectangles and sprite bounds go through the main camera into a ScreenBox, which gives
// sizes and overlaps; colours go through Luminance into Contrast. Projection depends on where the
// camera stands, so the size test hides the opening screens and waits for the view to settle
// before it measures. The side test compares colour channels on live graphics, and the ground test
// reads the background pictures from disk instead of the rendered frame.
constexpr float MIN_TAP_WIDTH = 160.0f;  // screen pixels
constexpr float MIN_TAP_HEIGHT = 80.0f;
constexpr float MIN_TEXT_PIXELS = 36.0f;
constexpr double MIN_CONTRAST = 4.5;

// An axis-aligned rectangle grown point by point. It starts inside out, so the first Add sets both
// corners to that point. Until then Size is negative and Overlaps is false against other boxes.
struct ScreenBox {
    engine::Vector2 low{1e9f, 1e9f};
    engine::Vector2 high{-1e9f, -1e9f};
    void Add(engine::Vector2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    engine::Vector2 Size() const { return high - low; }
    // The comparisons are strict: boxes that merely share an edge do not overlap.
    bool Overlaps(const ScreenBox& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

// WCAG 2 relative luminance and contrast ratio of two opaque sRGB colours.
double Luminance(const engine::Color& colour) {
    // Undoes the sRGB curve per channel, which must lie in 0 to 1; alpha plays no part.
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}
// The lighter colour goes on top, so argument order does not matter and the result is at least 1.
// White on black gives 1.05 / 0.05 = 21; the 0.05 also keeps black from dividing by zero.
double Contrast(const engine::Color& a, const engine::Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class BattleLooksTest : public BattleFlowTest {
protected:
    ScreenBox OnScreenBox(const engine::RectTransform& rect) {
        ScreenBox box;
        for (const engine::Vector3& corner : rect.GetWorldCorners()) box.Add(OnScreen(corner));
        return box;
    }
    ScreenBox OnScreenBox(const engine::Bounds& bounds) {
        ScreenBox box;
        const engine::Vector3 lo = bounds.min(), hi = bounds.max();
        // Projects all eight corners, since depth can move the outermost point to a different
        // corner. The bits of i choose high or low per axis: i = 5 takes high x, low y and high z.
        for (int i = 0; i < 8; ++i)
            box.Add(OnScreen({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
        return box;
    }
    // The text's size in screen pixels, as the renderer scales a world canvas's text.
    float TextPixels(const engine::Text& text) {
        // Scales the font size by projected height over the rect's own height, which must not be
        // zero. A 40 unit font in a rect 100 units high that covers 90 pixels reads as 40 * 90 /
        // 100 = 36, just enough to pass.
        const engine::RectTransform& rect = *text.rectTransform();
        return text.fontSize * OnScreenBox(rect).Size().y / rect.rect().height;
    }
};

TEST_F(BattleLooksTest, TheSelectButtonAndTheFieldsTextsReadAtPhoneSizeClearOfTheSquads) {
    HideOpeningScreens();
    WaitForView();
    ASSERT_EQ(playerAreas.size(), 3u);
    // Full squads: the units reach the grid's every edge.
    const char* kinds[3] = {"CopRookie", "CopGunner", "CopGrenadier"};
    for (size_t i = 0; i < 3; ++i) playerAreas[i]->SpawnCharacterForLoad(Kind(kinds[i]), 30, i % 2 == 0);
    test.RunFrames(30);
    for (game::PlayerCharacterAreaController* area : playerAreas) {
        SCOPED_TRACE(area->gameObject().name);
        area->OpenSelectButton();
    }
    // The button pops in, so it is measured only after this second has passed.
    test.RunSeconds(1.0);
    for (game::PlayerCharacterAreaController* area : playerAreas) {
        SCOPED_TRACE(area->gameObject().name);
        const ScreenBox button =
            OnScreenBox(dynamic_cast<const engine::RectTransform&>(area->button->transform()));
        EXPECT_GE(button.Size().x, MIN_TAP_WIDTH);
        EXPECT_GE(button.Size().y, MIN_TAP_HEIGHT);
        ASSERT_FALSE(area->ownedChars.empty());
        for (const auto& unit : area->ownedChars) {
            ASSERT_TRUE(unit);
            for (const engine::SpriteRenderer* sprite :
                 unit->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
                // Compares enclosing rectangles, not drawn pixels, so a sprite's empty margin
                // counts as standing under the button too.
                EXPECT_FALSE(button.Overlaps(OnScreenBox(sprite->bounds())))
                    << "a unit of the squad stands under its select button";
            }
        }
        EXPECT_GE(TextPixels(*area->button->gameObject().GetComponentInChildren<engine::Text>()),
                  MIN_TEXT_PIXELS);
        EXPECT_GE(TextPixels(*area->cooldownText), MIN_TEXT_PIXELS);
        EXPECT_GE(TextPixels(*area->tutorialText->gameObject().GetComponent<engine::Text>()),
                  MIN_TEXT_PIXELS);
        auto* health = area->ownedChars.front()->gameObject().GetComponent<game::CharacterHealthController>();
        ASSERT_NE(health, nullptr);
        EXPECT_GE(
            TextPixels(*health->damageTextPanel->gameObject().GetComponentInChildren<engine::Text>(true)),
            MIN_TEXT_PIXELS);
    }
}

// The player's fields, bar, banner and VS plate wear the chosen side's colour (the Cops blue,
// the Pros red, as their units do), the opponent's the other side's.
TEST_F(BattleLooksTest, WhatMarksEachSideFollowsTheSideChosen) {
    for (const game::CharType side : {game::CharType::Cops, game::CharType::Pros}) {
        SCOPED_TRACE(side == game::CharType::Cops ? "Cops" : "Pros");
        // The fixture has already loaded the scene for the Cops; the Pros need a fresh one with
        // the side reset to None, because ChooseSide taps the opening screen.
        if (side == game::CharType::Pros) SetUp();
        ChooseSide(side);
        test.RunSeconds(0.5);
        const game::TurnUIManager& hud = *game::TurnUIManager::instance;
        const game::VSPanelController& vs = *game::VSPanelController::instance;
        auto fill = [](const engine::Slider& bar) {
            return bar.fillRect->gameObject().GetComponent<engine::Image>();
        };
        auto image = [](const engine::RectTransform& rect) {
            return rect.gameObject().GetComponent<engine::Image>();
        };
        // Graphics are gathered first and checked for null in the loops below. The pointers belong
        // to this pass's scene and must not outlive it, as the next SetUp loads another.
        std::vector<const engine::Graphic*> mine = {fill(*hud.playerSlider), image(*hud.playerRect),
                                                    image(*vs.playerPanelRect)};
        std::vector<const engine::Graphic*> theirs = {fill(*hud.opponentSlider), image(*hud.opponentRect),
                                                      image(*vs.opponentPanelRect)};
        for (auto* area : playerAreas) mine.push_back(area->fieldImg.Get());
        for (auto* area : opposingAreas) {
            engine::GameObject* field =
                testing_support::FindChildNamed(area->gameObject(), "FieldImage", true);
            ASSERT_NE(field, nullptr);
            theirs.push_back(field->GetComponent<engine::Image>());
        }
        // The 0.3 margin makes neutral colours fail both tests: white has equal red and blue, so
        // it is neither. Blue 0.9 with red 0.2 passes, as 0.9 > 0.5.
        auto blue = [](const engine::Graphic* g) { return g->color.b > g->color.r + 0.3f; };
        auto red = [](const engine::Graphic* g) { return g->color.r > g->color.b + 0.3f; };
        const bool cops = side == game::CharType::Cops;
        for (const engine::Graphic* g : mine) {
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(cops ? blue(g) : red(g)) << "the player's " << g->gameObject().name;
        }
        for (const engine::Graphic* g : theirs) {
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(cops ? red(g) : blue(g)) << "the opponent's " << g->gameObject().name;
        }
    }
}

// Every pixel of each level's ground (the lower part of its background picture) stands out
// from the hit text's fill or from its rim, and the rim from the fill.
TEST_F(BattleLooksTest, HitTextsStandOutOnEveryLevelsGround) {
    // Despite its name, this is an area controller. One rookie is spawned in it just to reach the
    // hit text that its health controller holds.
    auto& unit = *engine::FindObjectsOfType<game::PlayerCharacterAreaController>().front();
    unit.SpawnCharacterForLoad(Kind("CopRookie"), 1, true);
    test.RunFrames(5);
    ASSERT_FALSE(unit.ownedChars.empty());
    auto* health = unit.ownedChars.front()->gameObject().GetComponent<game::CharacterHealthController>();
    const engine::Text& text =
        *health->damageTextPanel->gameObject().GetComponentInChildren<engine::Text>(true);
    const auto* rim = text.gameObject().GetComponent<engine::UIOutline>();
    ASSERT_NE(rim, nullptr);
    EXPECT_GE(Contrast(text.color, rim->effectColor), MIN_CONTRAST);

    auto* backgrounds = engine::FindObjectsOfType<game::BackgroundManager>().front();
    ASSERT_EQ(backgrounds->backgrounds.size(), 2u);
    for (const auto& background : backgrounds->backgrounds) {
        const std::string sprite = background->GetComponentInChildren<engine::SpriteRenderer>(true)->sprite;
        SCOPED_TRACE(sprite);
        SDL_Surface* loaded =
            IMG_Load((engine::Paths::AssetsFolder() + "/sprites/" + sprite + ".png").c_str());
        ASSERT_NE(loaded, nullptr);
        // The fixed format makes the shifts below valid whatever the file's own layout. The
        // conversion yields a new surface, so the loaded one is freed at once, before the check
        // that may end the test.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture, nullptr);
        double worst = 1e9;
        // Rows count from the top, and multiplying before dividing keeps the integer percentages
        // from becoming zero. A picture 1920 high is read from row 1056 up to, not including,
        // 1824. Steps of 3 both ways sample about one pixel in nine.
        for (int y = picture->h * 55 / 100; y < picture->h * 95 / 100; y += 3) {
            // The pitch is in bytes and may include padding, so the row is found on a byte pointer
            // before the cast to 32-bit pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                                                size_t(y) * size_t(picture->pitch));
            for (int x = 0; x < picture->w; x += 3) {
                const uint32_t p = row[x];
                const engine::Color ground{float((p >> 16) & 0xFF) / 255.0f, float((p >> 8) & 0xFF) / 255.0f,
                                           float(p & 0xFF) / 255.0f, 1.0f};
                // A pixel counts by the better of fill and rim, and the picture by its worst
                // pixel. With a white fill and a black rim, ground at 3 against the fill has 7
                // against the rim, so it counts as 7 and passes 4.5.
                worst = std::min(worst,
                                 std::max(Contrast(text.color, ground), Contrast(rim->effectColor, ground)));
            }
        }
        SDL_FreeSurface(picture);
        EXPECT_GE(worst, MIN_CONTRAST);
    }
}

}  // namespace
}  // namespace battle_test
