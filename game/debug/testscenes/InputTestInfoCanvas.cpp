/*
 * Formats the input manager's state and one touch record as labelled text and writes it to a text
 * element. All three touch events lead to the same handler, so each notification rewrites the
 * whole block. Start stores the manager reference that the handler and OnDestroy rely on. If there
 * is no manager at that moment, nothing is subscribed and the text stays untouched.
 */
#include "game/debug/testscenes/InputTestInfoCanvas.h"

#include "game/debug/InvariantFormat.h"
#include "game/framework/core/GameManager.h"

namespace game::KaltoDebugUtils {

namespace {

const char* TouchStateName(InputManager::TouchState state) {
    switch (state) {
        case InputManager::TouchState::Start:
            return "Start";
        case InputManager::TouchState::Continue:
            return "Continue";
        case InputManager::TouchState::End:
            return "End";
        case InputManager::TouchState::None:
            return "None";
    }
    // Reached only when the value is none of the enumerators, for instance after a cast from an
    // integer.
    return "None";
}

// Puts the value on its own line, indented by four spaces, below the name and a colon.
void AppendField(std::string& text, const char* name, const std::string& value) {
    text.append(name).append(":\n    ").append(value).append("\n");
}

}  // namespace

void InputTestInfoCanvas::Start() {
    input_ = InputManager::instance;
    if (!input_) return;
    input_->TouchStartEvent.AddListener(this, &InputTestInfoCanvas::PrintData);
    input_->TouchContinueEvent.AddListener(this, &InputTestInfoCanvas::PrintData);
    input_->TouchEndEvent.AddListener(this, &InputTestInfoCanvas::PrintData);
    // The listeners run only on a later event, so this call fills the text straight away.
    PrintData(input_->touchData);
}

// Mirrors Start: each listener added there is removed here, so no event still refers to this
// component after its end.
void InputTestInfoCanvas::OnDestroy() {
    if (!input_) return;
    input_->TouchStartEvent.RemoveListener(this, &InputTestInfoCanvas::PrintData);
    input_->TouchContinueEvent.RemoveListener(this, &InputTestInfoCanvas::PrintData);
    input_->TouchEndEvent.RemoveListener(this, &InputTestInfoCanvas::PrintData);
}

void InputTestInfoCanvas::PrintData(InputManager::TouchData data) {
    if (!infoText || !input_) return;
    // Without a GameManager the flag reads as false.
    const bool levelActive = GameManager::instance && GameManager::instance->isLevelActive;
    infoText->text = Readout(*input_, levelActive, data);
}

std::string InputTestInfoCanvas::Readout(const InputManager& input, bool isLevelActive,
                                         const InputManager::TouchData& data) {
    std::string text;
    text.append("isLevelActive: ").append(isLevelActive ? "True" : "False").append("\n");
    text.append("\n");
    // These first two fields are read from the manager at the time of the call, the four below
    // from the record that was passed in.
    AppendField(text, "touchState", TouchStateName(input.touchState));
    AppendField(text, "fingerScreenPos", InvariantFormat::Vector(input.fingerScreenPos, 0));
    AppendField(text, "initialPos", InvariantFormat::Vector(data.initialPos, 3));
    AppendField(text, "currentPos", InvariantFormat::Vector(data.currentPos, 3));
    AppendField(text, "absoluteDelta", InvariantFormat::Vector(data.absoluteDelta, 3));
    AppendField(text, "frameDelta", InvariantFormat::Vector(data.frameDelta, 3));
    return text;
}

}  // namespace game::KaltoDebugUtils
