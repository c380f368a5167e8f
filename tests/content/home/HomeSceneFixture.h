#pragma once
// The real home scene, loaded headless on a 1080 x 1920 screen with fresh stores, and the
// player's fingers on what it shows.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/services/Haptics.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/battle/data/TroopDatabaseSO.h"
#include "game/battle/data/TroopSO.h"
#include "game/framework/audio/HapticManager.h"
#include "game/framework/indicators/Indicator.h"
#include "game/framework/indicators/IndicatorManager.h"
#include "game/framework/resources/ResourceController.h"
#include "game/framework/ui/IBasePopup.h"
#include "game/home/collection/TroopDisplayer.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/profile/ToastMessagePopup.h"
#include "game/home/troops/TroopStatsManager.h"
#include "tests/support/Files.h"
#include "tests/support/SceneQueries.h"
#include "tests/support/TestWorld.h"

namespace home_test {

inline constexpr float POPUP_SETTLE_SECONDS = 0.5f;

class HomeSceneFixture : public ::testing::Test {
protected:
    HomeSceneFixture() {
        ForgetStores();
        test.platform().SetScreenSize({1080, 1920});
        engine::SpriteManifest::RegisterShippedSprites(test.world().GetSystem<engine::SpriteRegistry>());
        content::RegisterScenes(test.world());
    }
    ~HomeSceneFixture() override {
        engine::Time::SetTimeScale(1);
        ForgetStores();
    }

    // Every static store forgets what it read, so the next use reads this test's data folder.
    static void ForgetStores() {
        game::ResourceController::Save::ResetForTests();
        game::TroopDatabaseSO::ResetDataFileForTests();
        game::TroopStatsManager::ResetForTests();
        game::LeaderboardManager::ResetForTests();
        game::HapticManager::ResetForTests();
        engine::AudioListener::ResetForTests();
        engine::Haptics::ClearRecordedForTests();
    }

    // Loads the home scene and runs its first frames.
    void OpenHome() {
        test.world().LoadSceneImmediately(1);
        test.RunFrames(2);
    }

    // A missing object fails the test (the throw ends it; gtest reports it).
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* found = testing_support::FindObjectNamed(name);
        if (!found) throw std::runtime_error("no active object named " + name);
        return *found;
    }
    template <class T>
    T& Component(const std::string& name) {
        T* component = Object(name).GetComponent<T>();
        if (!component) throw std::runtime_error(name + " lacks the component asked for");
        return *component;
    }
    std::string TextOf(engine::GameObject& parent, const std::string& child) {
        engine::GameObject* found = testing_support::FindChildNamed(parent, child, true);
        engine::Text* label = found ? found->GetComponent<engine::Text>() : nullptr;
        return label ? label->text : "<no label " + child + ">";
    }
    std::string TextOf(const std::string& name) { return TextOf(Object(name), name); }

    // A finger tap on the centre of the element, then time for fades and slides to settle.
    void Tap(const std::string& name, float settleSeconds = POPUP_SETTLE_SECONDS) {
        Tap(Object(name), settleSeconds);
    }
    void Tap(engine::GameObject& object, float settleSeconds = POPUP_SETTLE_SECONDS) {
        test.Tap(testing_support::ScreenCentre(object));
        if (settleSeconds > 0) test.RunSeconds(settleSeconds);
    }
    // The element `child` inside `parent` (a popup, a card).
    void TapIn(const std::string& parent, const std::string& child,
               float settleSeconds = POPUP_SETTLE_SECONDS) {
        engine::GameObject* found = testing_support::FindChildNamed(Object(parent), child);
        if (!found) throw std::runtime_error(parent + " has no active " + child);
        Tap(*found, settleSeconds);
    }

    std::string FileBytes(const std::string& store) const {
        return testing_support::ReadBytes(test.dataDir() + "/" + store + ".kalto");
    }
    void PlantFile(const std::string& store, const std::string& bytes) const {
        testing_support::WriteBytes(test.dataDir() + "/" + store + ".kalto", bytes);
    }

    // The troop whose card sits in deck slot `slot`, or "" for an empty slot.
    std::string DeckTroop(int slot) {
        engine::GameObject* card =
            testing_support::FindChildNamed(Object("Slot" + std::to_string(slot)), "TroopDeckCard(Clone)");
        auto* display = card ? card->GetComponent<game::TroopDisplayer>() : nullptr;
        return display && display->troopSO ? display->troopSO->name : "";
    }
    // The assign popup's row for a troop, or nullptr when it is not listed.
    engine::GameObject* ListRow(const std::string& troop) {
        engine::GameObject& rows = Object("Cards");
        for (int i = 0; i < rows.transform().childCount(); ++i) {
            engine::GameObject& row = rows.transform().GetChild(i).gameObject();
            auto* display = row.GetComponent<game::TroopDisplayer>();
            if (row.IsAlive() && display && display->troopSO && display->troopSO->name == troop) return &row;
        }
        return nullptr;
    }
    // Whether a badge shows on the element.
    bool HasBadge(const std::string& name) {
        game::Indicator* badge = game::IndicatorManager::FindIndicator(Object(name).transform());
        return badge && badge->gameObject().activeSelf();
    }
    // The toast's text while it is shown, "" when hidden.
    std::string Toast() {
        game::ToastMessagePopup* toast = game::ToastMessagePopup::instance.Get();
        return toast && toast->IsShown() ? TextOf(toast->gameObject(), "Message") : "";
    }
    bool IsShown(const std::string& popup) { return Component<game::IBasePopup>(popup).IsShown(); }

    testing_support::TestWorld test;
};

}  // namespace home_test
