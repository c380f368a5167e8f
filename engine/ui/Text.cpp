/*
 * Splits the label's string lazily: Runs parses again when the string or the rich-text flag
 * differs from the copies kept beside the cached runs.
 */
#include "engine/ui/Text.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() const {
    if (!parsed_ || parsedText_ != text || parsedRichText_ != richText) {
        runs_ = ParseTextRuns(text, richText);
        parsedText_ = text;
        parsedRichText_ = richText;
        parsed_ = true;
    }
    return runs_;
}

int Text::TextElementCount() const {
    return CountTextElements(Runs());
}

}  // namespace engine
