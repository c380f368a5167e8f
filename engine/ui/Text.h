#pragma once
// A text label drawn inside the element's rectangle. With rich text on, `<sprite name=X>` tags
// become inline sprites; the renderer lays out the runs with its font.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextElements.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;  // UTF-8
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wraps lines at the rectangle's width; otherwise lines run past it.
    bool wrapping = true;
    bool richText = true;
    // Font by name; empty for the default font.
    std::string font;

    // The text split into text and inline-sprite runs (kept until the text changes).
    const std::vector<TextRun>& Runs() const;
    // What is shown: base characters with their combining marks count one, each sprite one.
    int TextElementCount() const;

private:
    mutable std::string parsedText_;
    mutable bool parsedRichText_ = true;
    mutable bool parsed_ = false;
    mutable std::vector<TextRun> runs_;
};

}  // namespace engine
