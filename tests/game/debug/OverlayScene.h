/*
 * Gives the debug tests one object that builds the overlay, finds its parts and taps them. The
 * constructor prepares platform and sprites before it builds; afterwards each lookup searches
 * below the root again, so nothing found is cached. A tap goes through the world's pointer to the
 * centre of an element, which must therefore be visible and in place. The test world is held by
 * reference and has to outlive this object.
 */
#pragma once
// The debug overlay as the game builds it, in a test world on a 1080 x 1920 screen, with a
// pointer dispatcher; lookups of its parts and the screen centre of any of its elements.

#include <string>
#include <vector>

#include "content/debug/DebugOverlay.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/debug/console/LogDetailsManager.h"
#include "game/debug/console/LogDisplayManager.h"
#include "game/debug/console/LogElementController.h"
#include "game/debug/console/LogToggleController.h"
#include "game/debug/controls/DebugControlsManager.h"
#include "game/debug/overlay/DebugCanvasManager.h"
#include "tests/support/TestWorld.h"

namespace debug_test {

namespace debug = game::KaltoDebugUtils;

class OverlayScene {
public:
    explicit OverlayScene(testing_support::TestWorld& test, bool developmentBuild = true) : test_(test) {
        test.platform().SetScreenSize({1080, 1920});
        // Set before the build, because the overlay is switched off as a whole outside development
        // builds.
        test.platform().SetDevelopmentBuild(developmentBuild);
        engine::SpriteManifest::RegisterShippedSprites(test.world().GetSystem<engine::SpriteRegistry>());
        // A caller may hold a scope of its own around this constructor, to change parts of the
        // overlay before they start.
        engine::ConstructionScope scope;
        content::ui::MakeEventSystem();
        root = &content::BuildDebugOverlay();
    }

    debug::DebugCanvasManager& canvas() const { return *root->GetComponent<debug::DebugCanvasManager>(); }
    debug::LogDisplayManager& console() const { return Find<debug::LogDisplayManager>(); }
    debug::DebugControlsManager& controls() const { return Find<debug::DebugControlsManager>(); }
    debug::LogDetailsManager& details() const { return Find<debug::LogDetailsManager>(); }
    debug::LogToggleController& filter(engine::LogType type) const {
        for (auto* filter : root->GetComponentsInChildren<debug::LogToggleController>(true)) {
            if (filter->buttonLogType == type) return *filter;
        }
        ADD_FAILURE() << "no filter for " << engine::LogTypeName(type);
        // A reference cannot stand for nothing found, so after recording the failure the whole
        // test program ends.
        std::abort();
    }

    // The entries' full texts and counters, oldest first, with whether each is shown.
    struct Entry {
        std::string text;
        std::string counter;
        bool shown;
    };
    // The values are copied, so a result stays usable after entries have been dropped or cleared.
    // The shown flag is the entry's own state and says nothing about whether the overlay is open.
    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        for (const auto& element : console().logStringElements) {
            entries.push_back(
                {element->fullLog, element->stackText->text, element->gameObject().activeSelf()});
        }
        return entries;
    }
    // The first line of each entry, oldest first.
    std::vector<std::string> Headlines() const {
        std::vector<std::string> lines;
        // Without a line break find returns npos, and substr then gives the whole text.
        for (const Entry& entry : Entries()) lines.push_back(entry.text.substr(0, entry.text.find('\n')));
        return lines;
    }

    static engine::Vector2 CentreOf(const engine::Component& element) {
        // The cast is not checked: the element has to be on a UI object, whose transform is a
        // RectTransform.
        return static_cast<const engine::RectTransform&>(element.transform()).GetScreenRect().Center();
    }
    void TapOn(const engine::Component& element) { test_.Tap(CentreOf(element)); }

    engine::GameObject* root = nullptr;

private:
    template <class T>
    T& Find() const {
        // Inactive objects are searched too, as the root itself is inactive outside development
        // builds.
        T* found = root->GetComponentInChildren<T>(true);
        if (!found) {
            ADD_FAILURE() << "missing part of the overlay";
            std::abort();
        }
        return *found;
    }

    testing_support::TestWorld& test_;
};

}  // namespace debug_test
