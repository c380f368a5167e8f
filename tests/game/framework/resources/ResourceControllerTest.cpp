// The gold counter: its start from the store, the throttled save, the flashes and the icon flights.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/resources/ResourceController.h"
#include "tests/game/framework/resources/GoldDisplay.h"
#include "tests/support/Files.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Color;

// The tests compare this with the raw file text, so key order and the lack of spaces matter.
// GoldFile(42) gives {"items":[{"left":"Gold","right":42}]}.
std::string GoldFile(int count) {
    return R"({"items":[{"left":"Gold","right":)" + std::to_string(count) + "}]}";
}

class ResourceControllerTest : public ::testing::Test {
protected:
    // Save is static and outlives a single test, so it is reset on both sides. Both resets run
    // while test_ is alive: members are constructed before this body and destroyed after the
    // destructor's body.
    ResourceControllerTest() { ResourceController::Save::ResetForTests(); }
    ~ResourceControllerTest() override { ResourceController::Save::ResetForTests(); }

    std::string FileText() const { return testing_support::ReadBytes(test_.dataDir() + "/Resources.kalto"); }

    // Replaces counter_, which Label(), Icon(), Copies() and Flashing() all dereference, so a test
    // calls this before any of them.
    engine::Ref<ResourceController> MakeCounter(int startingCount) {
        counter_ = game_test::BuildGoldDisplay(startingCount);
        return counter_;
    }

    engine::Text& Label() const { return *counter_->resourceCountText; }
    engine::RectTransform& Icon() const { return *counter_->resourceIcon; }

    // The flying copies of the icon beside it.
    std::vector<engine::RectTransform*> Copies() const {
        // The pointers are raw and go stale once a copy is destroyed. Call this again after
        // running frames, or hold a Ref.
        std::vector<engine::RectTransform*> copies;
        engine::Transform* parent = Icon().parent();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Transform& child = parent->GetChild(i);
            // A copy is recognised as a sibling of the icon with the same object name. Renaming
            // copies or parenting them elsewhere would make every count here zero.
            if (&child != &Icon() && child.gameObject().name == Icon().gameObject().name)
                copies.push_back(static_cast<engine::RectTransform*>(&child));
        }
        return copies;
    }

    // A flash tweens the label's colour and the icon's scale; either one still running counts.
    bool Flashing() const {
        return engine::Tweens::IsTweening(Label()) || engine::Tweens::IsTweening(Icon());
    }

    testing_support::TestWorld test_;
    engine::Ref<ResourceController> counter_;
};

TEST_F(ResourceControllerTest, AFreshInstallStartsAtTheAuthoredCountAndWritesItAtOnce) {
    ResourceController::Save::resources.GetAllKeys();  // the store's first access writes it
    EXPECT_EQ(FileText(), R"({"items":[]})");

    MakeCounter(100);
    // No frame has run yet: the creation step happens when BuildGoldDisplay closes its
    // construction scope, so label, store and file are already set here.
    EXPECT_EQ(Label().text, "100");
    EXPECT_EQ(counter_->GetResource(), 100);
    EXPECT_EQ(counter_->saveName, "Gold");
    EXPECT_EQ(FileText(), GoldFile(100));
    EXPECT_EQ(counter_->iconSprite.name(), game_test::GOLD_SPRITE);
    // GoldDisplay.h authors this label as "000"; the creation step must blank it so that an idle
    // icon shows no amount.
    EXPECT_EQ(Icon().gameObject().GetComponentInChildren<engine::Text>()->text, "");
}

TEST_F(ResourceControllerTest, TheStoredCountWinsAndTheNextScenesCounterReadsIt) {
    testing_support::WriteBytes(test_.dataDir() + "/Resources.kalto", GoldFile(42));
    MakeCounter(100);
    EXPECT_EQ(Label().text, "42");

    // 42 - 50 = -8: AddResource lets the balance go below zero, unlike TrySpendResource, which
    // refuses a price above the balance.
    counter_->AddResource(-50);
    EXPECT_EQ(Label().text, "-8");
    // The first frame lets the pending save be written while the counter still exists; the one
    // after Destroy lets the old display go before another is built.
    test_.RunFrames(1);
    engine::Object::Destroy(counter_->gameObject());
    test_.RunFrames(1);

    // Save isn't reset between the two counters, so the second finds -8 in the shared store and
    // ignores its authored 100.
    MakeCounter(100);
    EXPECT_EQ(counter_->GetResource(), -8);
    EXPECT_EQ(FileText(), GoldFile(-8));
}

TEST_F(ResourceControllerTest, ABurstOfChangesIsWrittenOnceAfterTheThrottle) {
    MakeCounter(100);
    int delayedEvents = 0;
    int changeEvents = 0;
    // ResourceChangedEvent fires with each change, ResourceChangedDelayedEvent with each throttled
    // write, so the two counts differ for the same burst.
    counter_->ResourceChangedDelayedEvent.AddListener([&](ResourceController&) { ++delayedEvents; });
    counter_->ResourceChangedEvent.AddListener([&](ResourceController&) { ++changeEvents; });

    counter_->AddResource(50);
    counter_->AddResource(50);
    EXPECT_EQ(Label().text, "200");
    EXPECT_EQ(changeEvents, 2);
    EXPECT_EQ(FileText(), GoldFile(100));  // nothing written until the next frame

    // Each frame, note when the file changed; more gold arrives during the throttle time.
    std::vector<float> writeTimes;
    std::string last = FileText();
    // The first write carries 200. The two single coins come after it but within the throttle
    // time, so they share the second write: 200 + 1 + 1 = 202.
    for (int frame = 0; frame < 30; ++frame) {
        test_.RunFrames(1);
        if (frame == 1 || frame == 3) counter_->ModifyResource(1);
        const std::string now = FileText();
        if (now != last) writeTimes.push_back(engine::Time::time());
        last = now;
    }
    ASSERT_EQ(writeTimes.size(), 2u);
    EXPECT_EQ(delayedEvents, 2);
    EXPECT_EQ(FileText(), GoldFile(202));
    const float gap = writeTimes[1] - writeTimes[0];
    // A write can only happen on a frame, so the gap may overshoot the interval by up to two
    // frames of 1/60 s. The small allowance below it absorbs float rounding.
    EXPECT_GE(gap, ResourceController::SAVE_INTERVAL_SECONDS - 1e-4f);
    EXPECT_LT(gap, ResourceController::SAVE_INTERVAL_SECONDS + 2.0f / 60.0f);
}

TEST_F(ResourceControllerTest, ChangesFlashTheDisplayInTheirColour) {
    struct Case {
        const char* what;
        int start;
        bool spend;
        int amount;
        bool result;
        int after;
        bool flashes;
        Color colour;
    };
    // Only a gain above zero flashes green. Zero and negative changes flash red, and so does every
    // accepted spend, even one of -10 that raises 30 to 40. A refused spend doesn't flash at all.
    const Case cases[] = {
        {"gain", 20, false, 50, true, 70, true, ResourceController::FLASH_GREEN},
        {"loss", 20, false, -5, true, 15, true, ResourceController::FLASH_RED},
        {"nothing added", 20, false, 0, true, 20, true, ResourceController::FLASH_RED},
        {"spend too much", 20, true, 30, false, 20, false, Color::WHITE},
        {"spend all", 30, true, 30, true, 0, true, ResourceController::FLASH_RED},
        {"spend nothing", 30, true, 0, true, 30, true, ResourceController::FLASH_RED},
        {"spend a negative amount", 30, true, -10, true, 40, true, ResourceController::FLASH_RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset has to come before the counter is built, so that the store loads this case's
        // file instead of keeping the previous case's count.
        ResourceController::Save::ResetForTests();
        testing_support::WriteBytes(test_.dataDir() + "/Resources.kalto", GoldFile(c.start));
        MakeCounter(0);
        // AddResource reports nothing, so the rows that use it expect this initial true.
        bool result = true;
        if (c.spend) {
            result = counter_->TrySpendResource(c.amount);
        } else {
            counter_->AddResource(c.amount);
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Label().text, std::to_string(c.after));
        // Read before any frame runs: the colour snaps at the call itself and only the way back to
        // white is animated.
        EXPECT_EQ(Label().color, c.colour);
        EXPECT_EQ(Flashing(), c.flashes);
        // A change of zero flashes but leaves the count as it was, so it must not schedule a
        // write.
        EXPECT_EQ(counter_->needsSave, c.start != c.after);

        // The icon dips to 0.55 and springs back past 1; the label returns to white in 0.5 s.
        float smallest = 1.0f;
        float largest = 1.0f;
        // 40 frames are about 0.67 s, enough for the 0.5 s colour fade to finish before the
        // resting values are checked below.
        for (int frame = 0; frame < 40; ++frame) {
            test_.RunFrames(1);
            smallest = std::min(smallest, Icon().localScale().x);
            largest = std::max(largest, Icon().localScale().x);
        }
        if (c.flashes) {
            EXPECT_NEAR(smallest, 0.55f, 0.02f);
            EXPECT_GT(largest, 1.05f);
        } else {
            // Exact comparison is right here: without a flash nothing has touched the scale.
            EXPECT_EQ(smallest, 1.0f);
            EXPECT_EQ(largest, 1.0f);
        }
        EXPECT_EQ(Label().color, Color::WHITE);
        EXPECT_EQ(Icon().localScale().x, 1.0f);
        engine::Object::Destroy(counter_->gameObject());
        test_.RunFrames(1);
    }
}

TEST_F(ResourceControllerTest, ScatteredIconsFlashOnArrivalAndTheLastMadeCarriesTheAmount) {
    MakeCounter(100);
    // Per icon: angle, distance, duration. The icon made last is the fastest, so it arrives first.
    testing_support::ScriptedRandom random(
        {0.0, 0.5, 0.9, 0.25, 0.5, 0.7, 0.5, 0.5, 0.5, 0.75, 0.5, 0.3, 0.9, 0.5, 0.0});
    int callbacks = 0;
    int changes = 0;
    counter_->ResourceChangedEvent.AddListener([&](ResourceController&) { ++changes; });
    const engine::Vector3 start = Icon().position();
    counter_->AddScatteredResource(40, start, 5, 1.0f, 1.0f, [&] { ++callbacks; });
    // Three draws for each of five icons. The duration draws fall from 0.9 through 0.7, 0.5 and
    // 0.3 to 0.0, which keeps the arrivals apart.
    EXPECT_EQ(random.Draws(), 15u);
    ASSERT_EQ(Copies().size(), 5u);
    EXPECT_EQ(Copies()[0]->localScale().x, 0.0f);  // each grows from nothing

    // Follow the label's red channel: every arrival snaps it back to green.
    int flashes = 0;
    // The number of the flash at which the full 140 was first seen; -1 means not yet.
    int creditedAtFlash = -1;
    float lastRed = Label().color.r;
    // 180 frames are 3 s, which covers the flights as well as the later removal of the copies.
    for (int frame = 0; frame < 180; ++frame) {
        test_.RunFrames(1);
        const float red = Label().color.r;
        // Between arrivals red only climbs back towards white, so a drop of more than 0.05 marks a
        // new one. Two arrivals in one frame would count as one.
        if (red < lastRed - 0.05f) {
            ++flashes;
            if (counter_->GetResource() == 140 && creditedAtFlash < 0) creditedAtFlash = flashes;
        }
        lastRed = red;
    }
    EXPECT_EQ(flashes, 5);
    // The first arrival credits all 40. The other four icons only flash, which is why there is one
    // change event and one callback for five flashes.
    EXPECT_EQ(creditedAtFlash, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(counter_->GetResource(), 140);
    EXPECT_TRUE(Copies().empty());  // each copy goes 2 s after it started flying in
}

// The last icon made carries the whole amount, so with a count of zero there is no carrier and the
// 40 is never credited.
TEST_F(ResourceControllerTest, NoIconsMeansNothingIsAdded) {
    MakeCounter(100);
    counter_->AddScatteredResource(40, engine::Vector3(0.0f), 0, 1.0f, 1.0f);
    test_.RunSeconds(2);
    EXPECT_EQ(counter_->GetResource(), 100);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(ResourceControllerTest, WithoutAnIconToFlyTheGoldStillArrives) {
    {
        // This outer scope holds back the creation step, so the counter starts up with its icon
        // already null instead of losing it later.
        engine::ConstructionScope scope;
        MakeCounter(100);
        counter_->resourceIcon = nullptr;
    }
    int callbacks = 0;
    counter_->AddResourceWithIcon(10, 1.0f, true, [&] { ++callbacks; });
    counter_->AddScatteredResource(20, 3, 1.0f, 1.0f, [&] { ++callbacks; });
    EXPECT_TRUE(counter_->TrySpendResourceWithIcon(5, engine::Ref<engine::Transform>(counter_->transform()),
                                                   1.0f,
                                                   [&](engine::Ref<engine::Transform>) { ++callbacks; }));
    // 100 + 10 + 20 - 5 = 125, with all three callbacks run, before a single frame: without a
    // flight the credit is immediate.
    EXPECT_EQ(counter_->GetResource(), 125);
    EXPECT_EQ(callbacks, 3);
    // A second of frames shows that no delayed flight credits the same amounts again.
    test_.RunSeconds(1);
    EXPECT_EQ(counter_->GetResource(), 125);
}

TEST_F(ResourceControllerTest, AnIconFlightShowsTheAmountAndCreditsItOnArrival) {
    engine::GameObject& cameraObject = engine::GameObject::Create("MainCamera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.transform().SetPosition({0, 0, -10});
    MakeCounter(100);
    int callbacks = 0;
    const engine::Vector3 world{1, 2, 0};
    counter_->AddResourceWithIcon(25, world, 1.5f, true, [&] { ++callbacks; });
    ASSERT_EQ(Copies().size(), 1u);
    engine::RectTransform& copy = *Copies()[0];
    EXPECT_EQ(copy.gameObject().GetComponentInChildren<engine::Text>()->text, "+25");
    EXPECT_EQ(copy.gameObject().GetComponentInChildren<engine::Text>()->color,
              ResourceController::FLASH_GREEN);
    EXPECT_EQ(copy.gameObject().GetComponent<engine::Image>()->sprite().name(), game_test::GOLD_SPRITE);
    // The display sits on an overlay canvas, so the copy's position is in screen pixels and must
    // match the camera's projection of the world point.
    const engine::Vector3 screenPoint = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(copy.position().x, screenPoint.x, 1e-3f);
    EXPECT_NEAR(copy.position().y, screenPoint.y, 1e-3f);

    // The credit belongs to the arrival, which falls between 0.7 s and 0.8 s: still 100 at the
    // first check, 125 at the second.
    test_.RunSeconds(0.7);
    EXPECT_EQ(counter_->GetResource(), 100);
    test_.RunSeconds(0.1);
    EXPECT_EQ(counter_->GetResource(), 125);
    EXPECT_EQ(callbacks, 1);
    EXPECT_LT(Label().color.r, 0.5f);  // flashed green on arrival, a few frames ago
    // 0.7 + 0.1 + 1.25 = 2.05 s since the start, just past the copy's 2 s life.
    test_.RunSeconds(1.25);
    EXPECT_TRUE(Copies().empty());

    // A plain copy carries no amount.
    counter_->AddResourceWithIcon(-5, 1.0f, false);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0]->gameObject().GetComponentInChildren<engine::Text>()->text, "");
    test_.RunSeconds(1);
    EXPECT_EQ(counter_->GetResource(), 120);
}

TEST_F(ResourceControllerTest, ASpentIconFliesToItsTargetEvenWhenTheTargetDies) {
    MakeCounter(100);
    engine::GameObject& target = engine::GameObject::CreateWith<engine::RectTransform>("Upgrade");
    // The Ref turns false when its object is destroyed, which is how the callback can tell that
    // the target has gone.
    engine::Ref<engine::Transform> targetRef(target.transform());
    std::vector<bool> callbackTargetsAlive;
    auto callback = [&](engine::Ref<engine::Transform> t) { callbackTargetsAlive.push_back(bool(t)); };

    // 150 is more than the 100 held, so the spend is refused before anything starts: no copy, no
    // flash and, as the single entry checked later proves, no callback.
    EXPECT_FALSE(counter_->TrySpendResourceWithIcon(150, targetRef, 1.0f, callback, true));
    EXPECT_TRUE(Copies().empty());
    EXPECT_FALSE(Flashing());

    EXPECT_TRUE(counter_->TrySpendResourceWithIcon(30, targetRef, 1.0f, callback, true));
    // Unlike a gain, a spend is taken at departure: the count is 70 and the label red before the
    // icon moves.
    EXPECT_EQ(counter_->GetResource(), 70);
    EXPECT_EQ(Label().color, ResourceController::FLASH_RED);
    ASSERT_EQ(Copies().size(), 1u);
    // A Ref rather than the raw pointer, because the copy's destruction is checked further down.
    engine::Ref<engine::RectTransform> copy(Copies()[0]);
    EXPECT_EQ(copy->gameObject().GetComponentInChildren<engine::Text>()->text, "-30");
    EXPECT_EQ(copy->gameObject().GetComponentInChildren<engine::Text>()->color,
              ResourceController::FLASH_RED);

    test_.RunSeconds(0.4);
    // The target dies in mid-flight. The flight must still finish and call back exactly once,
    // handing over a dead Ref.
    engine::Object::Destroy(target);
    ASSERT_TRUE(test_.RunUntil([&] { return !callbackTargetsAlive.empty(); }, 120));
    EXPECT_EQ(callbackTargetsAlive, std::vector<bool>{false});
    ASSERT_TRUE(copy);
    // On arrival the copy is only hidden; the object itself is destroyed later, within the next
    // 1.05 s.
    EXPECT_FALSE(copy->gameObject().activeSelf());
    test_.RunSeconds(1.05);
    EXPECT_FALSE(copy);

    // No live target: the gold is taken without a flight.
    EXPECT_TRUE(counter_->TrySpendResourceWithIcon(10, engine::Ref<engine::Transform>(), 1.0f, callback));
    EXPECT_EQ(counter_->GetResource(), 60);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(ResourceControllerTest, ACountNearTheIntLimitStopsThereInsteadOfWrapping) {
    testing_support::WriteBytes(test_.dataDir() + "/Resources.kalto", GoldFile(2147483600));
    MakeCounter(100);
    // 2147483600 + 150 would be 103 past the largest int, so the count stops at 2147483647.
    counter_->AddResource(150);
    EXPECT_EQ(counter_->GetResource(), 2147483647);
    // At the limit both ways of adding one leave the count alone, and the spend still reports
    // success.
    counter_->ModifyResource(1);
    EXPECT_TRUE(counter_->TrySpendResource(-1));  // a negative price pays the player
    EXPECT_EQ(counter_->GetResource(), 2147483647);
    EXPECT_EQ(Label().text, "2147483647");
    // Long enough for the throttled save, so the file is seen to hold the limit too.
    test_.RunSeconds(0.2);
    EXPECT_EQ(FileText(), GoldFile(2147483647));
}

}  // namespace
}  // namespace game
