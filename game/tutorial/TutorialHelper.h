#pragma once
// A small toolkit for scripted tutorials that drive the user interface: a timed routine that
// waits for one click of a button, and a handler that disables a set of buttons and enables them
// again, remembering which ones it disabled.
//
// A wait lives from the routine's start until the first click after it; the button's listener
// and the routine share its record, so a routine stopped early leaves the listener in place
// until the next click, which then only marks the abandoned record. A handler keeps its list
// until EnableAllButtons.

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class TutorialHelper {
public:
    // One pending wait: set `tapped` at the first click of `button` after it was made.
    class ButtonWaitArgs {
        struct Key {};  // records are made by Watch only, which shares them with the listener

    public:
        bool tapped = false;
        engine::Ref<engine::Button> button;

        // A record already listening to the clicks of a live button; the listener holds it.
        static std::shared_ptr<ButtonWaitArgs> Watch(engine::Ref<engine::Button> button);
        ButtonWaitArgs(Key, engine::Ref<engine::Button> watched) : button(std::move(watched)) {}

        // Marks the record and stops listening, so it reacts to one click only.
        void OnTapped();

    private:
        engine::EventToken listener_;
    };

    // One set of disabled buttons. Absent buttons (never given, or destroyed) are skipped.
    class ButtonHandler {
    public:
        static constexpr size_t INITIAL_CAPACITY = 10;

        // In the order they were disabled; a button disabled twice is listed twice.
        std::vector<engine::Ref<engine::Button>> disabledButtons;

        ButtonHandler() { disabledButtons.reserve(INITIAL_CAPACITY); }

        void DisableButtons(const std::vector<engine::Ref<engine::Button>>& buttons);
        void DisableButton(engine::Ref<engine::Button> button);
        // Drops one listing of the button (an error line when there was none) and enables it.
        void EnableButton(engine::Ref<engine::Button> button);
        // Enables every listed button that still exists and empties the list.
        void EnableAllButtons();
    };

    // Ends at the first click of `button` after the routine starts. An absent button, or one
    // destroyed during the wait, ends the wait with one log line instead.
    static engine::Routine WaitForButtonPress(engine::Ref<engine::Button> button);
};

}  // namespace game
