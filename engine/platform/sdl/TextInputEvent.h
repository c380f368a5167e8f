#pragma once
// Keyboard text for a focused text field: typed characters (UTF-8) and the editing keys.

#include <functional>
#include <string>

namespace engine {

struct TextInputEvent {
    enum class Kind { Text, Backspace, Submit, Cancel };
    Kind kind = Kind::Text;
    std::string text;  // Text only
};

using TextInputHandler = std::function<void(const TextInputEvent&)>;

}  // namespace engine
