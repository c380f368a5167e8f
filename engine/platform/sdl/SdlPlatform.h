#pragma once
// The desktop platform: a resizable portrait window through SDL2. The logical screen keeps the
// requested size (default 1080 x 1920); each frame is drawn at that size and scaled into the
// window with black bars, so screen positions never depend on the window. The mouse acts as
// finger 0 (press, move while held, release) and touch screens give fingers 1 and up. The frame
// policy is applied for real: vsync, a frame-rate cap by sleeping out the rest of the frame, and
// the screen saver held off for never-sleep.
//
// With SDL_VIDEODRIVER=offscreen (or dummy) it runs without a display on the software renderer.
// Without a display and without that variable it opens no window and logs nothing, rather than
// let SDL fall back to an invisible one; the caller says what to do instead.

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/FingerTracker.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/TextInputEvent.h"
#include "engine/platform/sdl/renderer/FramePixels.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class Scene;
class SceneRenderer;

struct SdlPlatformOptions {
    Vector2Int screenSize{1080, 1920};
    bool developmentBuild = VOLLEY_DEVELOPMENT_BUILD != 0;
    std::string title = "Volley";
    // Positive: every frame lasts this long (no waiting, simulated real time), for scripted
    // offscreen runs. Otherwise frames are measured.
    double fixedFrameSeconds = 0.0;
};

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(const SdlPlatformOptions& options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // False when no window could be opened (the reason is logged, unless there is no display);
    // the platform then behaves as a headless one that draws nothing.
    bool IsOpen() const { return renderer_ != nullptr; }
    // "software" on the software renderer, else SDL's renderer name.
    std::string RendererName() const;

    // --- Platform ---
    bool PollEvents() override;
    double FrameDeltaSeconds() override { return frameDelta_; }
    double RealtimeSinceStartup() override;
    Vector2Int ScreenSize() const override { return screenSize_; }
    ScreenRect SafeArea() const override;
    RefreshRate DisplayRefreshRate() const override { return refreshRate_; }
    const std::vector<Finger>& Fingers() const override { return fingers_.Fingers(); }
    std::vector<bool> TakeFocusChanges() override;
    void ApplyFramePolicy(const FramePolicy& policy) override;
    FramePolicy CurrentFramePolicy() const override { return framePolicy_; }
    bool IsDevelopmentBuild() const override { return developmentBuild_; }
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    // Draws the current World, shows it, then waits out the rest of the frame.
    void Present() override;

    // Typed text, backspace, enter and escape go to the focused InputField (escape ends its
    // edit). A handler set here takes them instead, while it is set.
    void SetTextInputHandler(TextInputHandler handler);
    bool IsTextInputActive() const { return textInputActive_; }

    // Input from code beside the mouse and the touch screen, applied with the next PollEvents
    // like real events (scripted play); ids from FIRST_SCRIPTED_FINGER up.
    void PressFinger(int id, Vector2 position) override { fingers_.Press(id, position); }
    void MoveFinger(int id, Vector2 position) override { fingers_.Move(id, position); }
    void ReleaseFinger(int id) override { fingers_.Release(id); }
    void RequestQuit() { quitRequested_ = true; }

    // The last drawn frame at the logical size; empty before the first Present.
    FramePixels ReadLastFrame() const;
    // Writes the last drawn frame as PNG; false (logged) when there is none or writing failed.
    bool SaveScreenshot(const std::string& path) const;

    // The scene renderer (sprites, text); nullptr when the window didn't open.
    SceneRenderer* sceneRenderer() const { return sceneRenderer_.get(); }
    SDL_Window* window() const { return window_; }

    // Window pixels to screen pixels (origin bottom-left, y up), through the letterbox.
    Vector2 WindowToScreen(float windowX, float windowY) const;

private:
    void OpenWindow(const SdlPlatformOptions& options);
    void HandleEvent(const SDL_Event& event);
    void DeliverText(const TextInputEvent& text);
    void UpdateTextInputState();
    int FingerIdFor(long long touchFinger, bool create);
    void UpdateLetterbox();
    // The frame buffer and the scene renderer drawing into it; false (logged) when they can't be made.
    bool CreateFrame();
    // Draws the World into the frame buffer.
    void DrawFrame();
    // Returns the heap's free memory to the system after a scene change.
    void GiveBackFreedHeap(const Scene& scene);
    void UpdateRefreshRate();
    void WaitForNextFrame();

    Vector2Int screenSize_;
    bool developmentBuild_;
    double fixedFrameSeconds_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frameTexture_ = nullptr;  // the logical screen, scaled into the window
    bool softwareRenderer_ = false;
    // In software, frameTexture_ is a streaming texture and the painter draws into its pixels,
    // locked for the frame: frameSurface_ is a view of them, with frameRenderer_ on it.
    SDL_Surface* frameSurface_ = nullptr;
    SDL_Renderer* frameRenderer_ = nullptr;
    bool frameLockFailed_ = false;  // said once
    const Scene* drawnScene_ = nullptr;
    int drawnSceneIndex_ = -1;
    long long framesSinceSceneChange_ = 0;
    bool hasFrame_ = false;
    std::unique_ptr<SceneRenderer> sceneRenderer_;

    // Where the logical screen lands in the renderer's output, in output pixels.
    float letterboxX_ = 0, letterboxY_ = 0, letterboxScale_ = 1;

    FingerTracker fingers_;
    bool mouseDown_ = false;
    std::unordered_map<long long, int> touchFingers_;
    int nextTouchFinger_ = 1;

    std::vector<bool> focusChanges_;
    bool quitRequested_ = false;
    RefreshRate refreshRate_;
    FramePolicy framePolicy_;
    TextInputHandler textInputHandler_;
    bool textInputActive_ = false;
    std::string memoryClipboard_;

    using Clock = std::chrono::steady_clock;
    Clock::time_point startTime_;
    Clock::time_point lastPoll_;
    Clock::time_point nextFrameDue_;
    bool polledOnce_ = false;
    double frameDelta_ = 1.0 / 60.0;
    double simulatedRealtime_ = 0.0;
    double frameInterval_ = 0.0;  // 0: no cap
};

}  // namespace engine
