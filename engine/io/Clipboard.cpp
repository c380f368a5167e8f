/*
 * Forwards clipboard text to one registered platform pointer, or keeps it in a process-wide string
 * while that pointer is null; registering or clearing a platform moves no text across.
 */
#include "engine/io/Clipboard.h"

#include "engine/platform/Platform.h"

namespace engine {

namespace {
Platform* clipboardPlatform = nullptr;
std::string memoryText;
}  // namespace

std::string Clipboard::Get() {
    return clipboardPlatform != nullptr ? clipboardPlatform->ClipboardText() : memoryText;
}

void Clipboard::Set(const std::string& text) {
    if (clipboardPlatform != nullptr) {
        clipboardPlatform->SetClipboardText(text);
    } else {
        memoryText = text;
    }
}

void Clipboard::SetPlatform(Platform* platform) {
    clipboardPlatform = platform;
}

}  // namespace engine
