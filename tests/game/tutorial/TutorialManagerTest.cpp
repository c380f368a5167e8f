// The tutorial in the real battle and home scenes: a first run through its five steps with the
// player's taps and drags, what each saved progress starts, and the scenes a step does not
// belong to.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Find.h"
#include "engine/io/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/PublisherSdk.h"
#include "game/battle/areas/FieldSpawnInputHandler.h"
#include "game/battle/hand/TutorialHand.h"
#include "game/battle/hud/GameplayUIInfoPanelController.h"
#include "game/battle/popups/WinPopup.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/framework/core/GameManager.h"
#include "game/home/menu/MenuSelectorManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/content/battle/BattleFlowTest.h"
#include "tests/content/home/HomeSceneFixture.h"

namespace {

using game::TutorialManager;
using TurnType = game::GameTurnManager::TurnType;

const std::string PROGRESS_KEY = "_tutorialIndex";

// The tutorial's analytics events so far, as "<name>_tutorial_started" / "_ended".
std::vector<std::string> TutorialEvents() {
    std::vector<std::string> names;
    for (const engine::Json& line : testing_support::AnalyticsLines()) {
        if (!line.contains("name")) continue;
        const std::string name = line["name"].get<std::string>();
        if (name.find("_tutorial_") != std::string::npos) names.push_back(name);
    }
    return names;
}

int Saved() {
    return engine::Prefs::GetInt(PROGRESS_KEY, 0);
}

TutorialManager* Tutorial() {
    return engine::FindObjectOfType<TutorialManager>();
}

float HandAlpha(const game::TutorialHand& hand) {
    return hand.img ? hand.img->color.a : 0.0f;
}

class TutorialBattleTest : public battle_test::BattleFlowTest {
protected:
    void SetUp() override {
        engine::Prefs::DeleteKey(PROGRESS_KEY);
        BattleFlowTest::SetUp();
    }

    // Whether any area shows its placement hint, the area the last pick landed in included.
    bool AreaHandsShown() const {
        for (auto* area : playerAreas) {
            if (area->tutorialText && area->tutorialText->gameObject().activeSelf()) return true;
        }
        return false;
    }
    game::PlayerCharacterAreaController* OpenArea() const {
        for (auto* area : playerAreas) {
            if (area->fieldSpawnInput && area->fieldSpawnInput->gameObject().activeInHierarchy()) return area;
        }
        return nullptr;
    }

    // One deal: every dealt card's hand clicks; the pick shows the empty areas' hands, which go
    // once the pick is placed and the next deal opens.
    void PickAndPlace(int pass) {
        SCOPED_TRACE("pass " + std::to_string(pass + 1));
        ASSERT_TRUE(WaitForTappableCards());
        test.RunSeconds(0.5);
        ASSERT_EQ(Selection().slots.size(), 3u);
        for (const auto& card : Selection().slots) {
            auto* hand = card->gameObject().GetComponentInChildren<game::TutorialHand>();
            ASSERT_NE(hand, nullptr);
            EXPECT_GT(HandAlpha(*hand), 0.2f);
        }
        EXPECT_FALSE(AreaHandsShown());
        TapCard(size_t(pass % 3));
        test.RunFrames(2);
        if (game::PlayerCharacterAreaController* area = OpenArea()) {
            EXPECT_TRUE(AreaHandsShown());
            PlaceOn(*area);
        }
        EXPECT_EQ(Tutorial()->tutorialIndex, 1);
    }

    engine::Camera& Camera() { return *test.world().GetSystem<engine::RenderSystem>().MainCamera(); }
    void WaitForView() {
        auto* brain = Camera().gameObject().GetComponent<engine::CameraBrain>();
        test.RunFrames(2);
        ASSERT_TRUE(test.RunUntil([&] { return !brain->IsBlending(); }, 600));
    }
    game::PlayerCharacterAreaController* AreaReadyToSelect() const {
        for (auto* area : playerAreas) {
            if (area->button && area->button->gameObject().activeInHierarchy()) return area;
        }
        return nullptr;
    }
};

TEST_F(TutorialBattleTest, AFirstRunIsTaughtItsBattleInFourStepsAndTheTroopMenuInTheFifth) {
    // Step 1: both side buttons pulse until a side is chosen.
    TutorialManager& tutorial = *Tutorial();
    EXPECT_EQ(tutorial.tutorialIndex, 0);
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"First Tutorial_tutorial_started"});
    test.RunSeconds(0.5);
    for (const auto& button : {tutorial.copButton, tutorial.proButton}) {
        const float scale = button->localScale().x;
        EXPECT_GT(scale, 0.9f);
        EXPECT_LT(scale, 1.1f);
        EXPECT_NE(scale, 1.0f);
    }
    ChooseSide(game::CharType::Cops);
    test.RunFrames(1);
    EXPECT_EQ(tutorial.copButton->localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(tutorial.proButton->localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(tutorial.tutorialIndex, 1);

    // Step 2: the five picks of the first round, ended only by the round's first turn.
    for (int pass = 0; pass < 5; ++pass) PickAndPlace(pass);
    EXPECT_EQ(TutorialEvents().size(), 3u);
    ASSERT_TRUE(
        test.RunUntil([] { return game::GameTurnManager::instance->currentTurn != TurnType::None; }, 1200));
    test.RunFrames(1);
    EXPECT_EQ(tutorial.tutorialIndex, 2);
    EXPECT_FALSE(AreaHandsShown());

    // Step 3: waits through the opposing turns for the player's squad selection, shows the drag
    // hint's hand, and ends with the shot.
    game::GameplayUIInfoPanelController& hints = *game::GameplayUIInfoPanelController::instance;
    ASSERT_TRUE(test.RunUntil([&] { return AreaReadyToSelect() != nullptr; }, 3000));
    WaitForView();
    test.RunSeconds(0.3);
    EXPECT_EQ(tutorial.tutorialIndex, 2);
    test.Tap(OnScreen(AreaReadyToSelect()->button->transform().position()));
    ASSERT_TRUE(hints.isDragPanelActive);
    test.RunSeconds(0.5);
    EXPECT_GT(HandAlpha(*hints.tutorialHand), 0.0f);
    EXPECT_EQ(tutorial.tutorialIndex, 2);
    test.Press({540, 900});
    for (int i = 1; i <= 10; ++i) test.Move(engine::Vector2{540, 900} + engine::Vector2{-20, -20} * float(i));
    test.Release();
    test.RunFrames(1);
    EXPECT_FALSE(hints.isDragPanelActive);
    EXPECT_EQ(tutorial.tutorialIndex, 3);

    // Step 4: nothing is saved until the level ends; then 3, won or lost.
    EXPECT_EQ(Saved(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey(PROGRESS_KEY));
    game::WinPopup::instance->Show();
    test.RunFrames(1);
    EXPECT_EQ(Saved(), 3);
    EXPECT_EQ(TutorialEvents(), (std::vector<std::string>{
                                    "First Tutorial_tutorial_started",
                                    "First Tutorial_tutorial_ended",
                                    "Second Tutorial_tutorial_started",
                                    "Third Tutorial_tutorial_started",
                                    "Second Tutorial_tutorial_ended",
                                    "Third Tutorial_tutorial_ended",
                                    "Fourth Tutorial_tutorial_started",
                                    "Fourth Tutorial_tutorial_ended",
                                }));

    // Step 5 in the home scene the popup leads to, ended by the Troop menu.
    test.RunSeconds(1.0);
    TapOn(*testing_support::FindChildNamed(game::WinPopup::instance->gameObject(), "ReturnButton"));
    test.RunFrames(2);
    ASSERT_EQ(test.world().activeScene().buildIndex(), 1);
    EXPECT_EQ(Tutorial()->tutorialIndex, 4);
    TapOn(Named("TroopMenuButton"));
    test.RunFrames(1);
    EXPECT_EQ(Saved(), 5);
    const std::vector<std::string> events = TutorialEvents();
    ASSERT_EQ(events.size(), 10u);
    EXPECT_EQ(events[8], "Fifth Tutorial_tutorial_started");
    EXPECT_EQ(events[9], "Fifth Tutorial_tutorial_ended");
}

TEST_F(TutorialBattleTest, ASideChosenEarlierInTheRunEndsTheFirstStepAtItsFirstTest) {
    game::ChoosingSideManager::SetSide(game::CharType::Pros, "");
    test.RunFrames(1);
    EXPECT_EQ(Tutorial()->tutorialIndex, 1);
    EXPECT_EQ(Tutorial()->copButton->localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(TutorialEvents().size(), 3u);
    game::ChoosingSideManager::SetSide(game::CharType::None, "");
}

class TutorialHomeTest : public home_test::HomeSceneFixture {
protected:
    TutorialHomeTest() {
        engine::PublisherSdk::ResetForTests();
        // The analytics sender the entry scene leaves for the run.
        engine::ConstructionScope scope;
        engine::GameObject& events = engine::GameObject::Create("GameEvents");
        events.AddComponent<game::GameEvents>();
        engine::DontDestroyOnLoad(events);
    }
};

TEST_F(TutorialHomeTest, TheFifthStepHoldsPlayAndTheOtherTabsUntilTheTroopMenuOpens) {
    engine::Prefs::SetInt(PROGRESS_KEY, 3);
    OpenHome();
    TutorialManager& tutorial = *Tutorial();
    EXPECT_EQ(tutorial.tutorialIndex, 4);
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"Fifth Tutorial_tutorial_started"});
    ASSERT_EQ(tutorial.deActivedButtons.size(), 3u);
    for (const auto& button : tutorial.deActivedButtons) EXPECT_FALSE(button->interactable);
    test.RunSeconds(1.0);
    EXPECT_GT(HandAlpha(*tutorial.tutorialHand), 0.9f);

    Tap("PlayButton");
    Tap("LeaderboardMenuButton");
    EXPECT_EQ(test.world().activeScene().buildIndex(), 1);
    EXPECT_EQ(game::MenuSelectorManager::instance->currentMenu, game::MenuType::Play);
    EXPECT_EQ(Saved(), 3);

    Tap("TroopMenuButton", 0.0f);
    test.RunFrames(1);
    EXPECT_EQ(Saved(), 5);
    for (const auto& button : tutorial.deActivedButtons) EXPECT_TRUE(button->interactable);
    EXPECT_EQ(TutorialEvents(),
              (std::vector<std::string>{"Fifth Tutorial_tutorial_started", "Fifth Tutorial_tutorial_ended"}));
    // The tutorial's object goes 0.1 s after it finished; the hand stays, faded out.
    game::TutorialHand& hand = *tutorial.tutorialHand;
    test.RunSeconds(0.5);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(HandAlpha(hand), 0.0f);
}

// One saved progress in one scene.
struct SavedProgressCase {
    int scene;
    int saved;
};

// Each case loads its scene anew in the same world; the analytics sender stays.
class SavedProgressTest : public TutorialHomeTest {
protected:
    SavedProgressTest() { test.RunFrames(1); }  // the sender's first frame, outside the cases

    void Open(const SavedProgressCase& c) {
        game::ChoosingSideManager::SetSide(game::CharType::None, "");
        engine::Prefs::SetInt(PROGRESS_KEY, c.saved);
        eventsBefore = TutorialEvents().size();
        test.log().Clear();
        test.world().LoadSceneImmediately(c.scene);
        test.RunFrames(1);
    }
    size_t NewEvents() const { return TutorialEvents().size() - eventsBefore; }

    size_t eventsBefore = 0;
};

TEST_F(SavedProgressTest, AFinishedTutorialIsWrittenAgainAndRemovesItselfWithoutEvents) {
    for (int scene : {1, 2}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        Open({scene, 5});
        ASSERT_NE(Tutorial(), nullptr);
        EXPECT_EQ(Tutorial()->tutorialIndex, 5);
        EXPECT_NE(testing_support::ReadBytes(engine::Prefs::FilePath()).find("\"_tutorialIndex\":5"),
                  std::string::npos);
        test.RunSeconds(0.05);
        EXPECT_NE(Tutorial(), nullptr);
        test.RunSeconds(0.1);
        EXPECT_EQ(Tutorial(), nullptr);
        EXPECT_EQ(NewEvents(), 0u);
    }
}

// 1, 2, 4 and 6 are never written; 3 belongs to the home scene and 0 to the battle scene: a
// scene that does not hold a step's objects leaves it alone, sends nothing and dereferences
// nothing.
TEST_F(SavedProgressTest, ProgressTheSceneHasNoStepForLeavesTheTutorialIdle) {
    const std::vector<SavedProgressCase> cases = {{2, 1}, {2, 2}, {2, 4}, {2, 6}, {2, 3},
                                                  {1, 1}, {1, 2}, {1, 4}, {1, 6}, {1, 0}};
    for (const SavedProgressCase& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + ", saved " + std::to_string(c.saved));
        Open(c);
        test.RunSeconds(2.0);
        ASSERT_NE(Tutorial(), nullptr);
        EXPECT_EQ(Tutorial()->tutorialIndex, c.saved);
        EXPECT_EQ(NewEvents(), 0u);
        EXPECT_EQ(Saved(), c.saved);
        if (c.scene == 1) {
            // The home scene's buttons stay usable: Play leads to the battle.
            Tap("PlayButton", 0.0f);
            test.RunFrames(1);
            EXPECT_EQ(test.world().activeScene().buildIndex(), 2);
        } else {
            EXPECT_EQ(Tutorial()->copButton->localScale(), engine::Vector3(1.0f));
        }
        EXPECT_TRUE(test.log().Messages(engine::LogType::Error).empty());
    }
}

}  // namespace
