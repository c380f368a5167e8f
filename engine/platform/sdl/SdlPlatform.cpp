/*
 * Runs the engine in an SDL window, turning SDL events into fingers, focus changes and typed text,
 * and showing the current World each frame. A frame starts in PollEvents, which settles the frame
 * time, pumps events and advances the fingers, and ends in Present, which draws, shows the picture
 * and waits until the next frame is due. Drawing goes into a buffer of the logical screen size,
 * and the letterbox values that scale it into the window also map pointer positions back to screen
 * pixels. When no window can be opened the object still works, without drawing, on default timing.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/platform/sdl/renderer/SceneRenderer.h"
#include "engine/platform/sdl/renderer/Screenshot.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {

// FingerIdFor returns 0 for an unknown touch and restarts its numbering at 1, so the wrap does not
// hand the mouse's id to a touch.
constexpr int MOUSE_FINGER = 0;
// The window takes at most this share of the desktop's usable area.
constexpr float WINDOW_SHARE_OF_DESKTOP = 0.9f;
// In software, allocations from this size on (pixel buffers, not objects) get mappings of their
// own, unless the window is larger.
constexpr int MIN_MAPPED_BUFFER_BYTES = 1 << 20;
// After a scene change, the heap is trimmed again once the sprite library has let go of the
// images the scene before drew.
constexpr long long TRIM_AFTER_IMAGES_GO_FRAMES = SpriteLibrary::KEEP_UNASKED_FRAMES + 2;
// After a long stall, say 3 s in a debugger, the frame still counts as 1 s.
constexpr double MAX_MEASURED_FRAME_SECONDS = 1.0;
// Keeps a measured frame time above zero even when two polls read the same clock value.
constexpr double MIN_MEASURED_FRAME_SECONDS = 1e-5;

// False for a null name, which SDL gives when no video driver is running.
bool IsHeadlessVideoDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// SDL_VIDEODRIVER (the environment or the hint).
bool VideoDriverAsked() {
    // A hint that is set but empty counts as not asking.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && *asked;
}

// Whether the environment names a display to connect to. Probing for one without it only
// prints the display libraries' complaints.
bool DisplayNamed() {
#ifdef __linux__
    // One of the two is enough, and a variable that is set but empty counts as missing.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = SDL_getenv(variable);
        if (value && *value) return true;
    }
    return false;
#else
    // Elsewhere these variables say nothing about a display, so SDL is left to find out.
    return true;
#endif
}

}  // namespace

// The screen size is raised to at least 1x1 because the scaling code divides by it, and a fixed
// frame time that is not finite falls back to measured time. The order of the calls matters: the
// refresh rate is read from the display the window opened on, and the frame policy needs both the
// renderer, for vsync, and that rate.
SdlPlatform::SdlPlatform(const SdlPlatformOptions& options)
    : screenSize_(glm::max(options.screenSize, Vector2Int(1, 1))),
      developmentBuild_(options.developmentBuild),
      fixedFrameSeconds_(std::isfinite(options.fixedFrameSeconds) ? options.fixedFrameSeconds : 0.0),
      startTime_(Clock::now()),
      lastPoll_(startTime_),
      nextFrameDue_(startTime_) {
    OpenWindow(options);
    UpdateRefreshRate();
    // The first PollEvents has no earlier poll to measure from, so with measured time this value
    // is the first frame's delta: 1/60 s at 60 Hz.
    frameDelta_ = fixedFrameSeconds_ > 0.0 ? fixedFrameSeconds_ : 1.0 / refreshRate_.Value();
    ApplyFramePolicy(framePolicy_);
}

// Goes from user to owner: the scene renderer draws through the SDL renderers, the frame renderer
// draws into the frame surface, that surface borrows the texture's pixels, and the texture belongs
// to the window's renderer.
SdlPlatform::~SdlPlatform() {
    sceneRenderer_.reset();
    if (frameRenderer_) SDL_DestroyRenderer(frameRenderer_);
    if (frameSurface_) SDL_FreeSurface(frameSurface_);
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        // A neverSleep policy may have turned the screen saver off for the process.
        SDL_EnableScreenSaver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Ends with the window, its renderer and the frame buffer all in place, or with window_ and
// renderer_ both null. Later code tests those pointers, so every failure path has to restore the
// nulls.
void SdlPlatform::OpenWindow(const SdlPlatformOptions& options) {
    // Touches arrive as finger events; the mouse copies SDL makes of them would double them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without a display SDL would fall back to an invisible window of its own accord; that is
    // only wanted when asked for. The caller says what to do instead.
    const bool driverAsked = VideoDriverAsked();
    if (!driverAsked && !DisplayNamed()) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No window: SDL video didn't start: ") + SDL_GetError());
        return;
    }
    // Set before the later early returns, so that the destructor shuts video down even if no
    // window follows.
    videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL picked an invisible driver by itself, which counts as having no window. Past this line
    // such a driver is there because it was asked for.
    if (!driverAsked && IsHeadlessVideoDriver(driver)) return;
    softwareRenderer_ = IsHeadlessVideoDriver(driver);
    if (softwareRenderer_) {
        // Without a display nothing is gained from GL, and its libraries would load for nothing.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    // A portrait window scaled to fit the desktop, never larger than the logical screen.
    float scale = 1.0f;
    // If the desktop's bounds can't be read or are empty, the scale stays 1 and the window gets
    // the full logical size.
    SDL_Rect usable{0, 0, screenSize_.x, screenSize_.y};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The tighter side decides. For a 1080x1920 screen on a 2560x1600 desktop the ratios are
        // about 2.13 and 0.75, so the window becomes 810x1440.
        scale = std::min({1.0f, WINDOW_SHARE_OF_DESKTOP * float(usable.w) / float(screenSize_.x),
                          WINDOW_SHARE_OF_DESKTOP * float(usable.h) / float(screenSize_.y)});
    }
    const int width = std::max(1, int(std::lround(float(screenSize_.x) * scale)));
    const int height = std::max(1, int(std::lround(float(screenSize_.y) * scale)));
    // With high DPI allowed, the renderer's output can have more pixels than the window has units,
    // which is why WindowToScreen converts between the two.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (softwareRenderer_) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return;
    }
    if (!softwareRenderer_) {
        // Target texture support is needed because CreateFrame makes the frame a render target on
        // this path.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) {
            Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                         "); drawing in software");
        }
    }
    if (!renderer_) {
        // From here on the flag describes the renderer and no longer just the driver: it picks the
        // kind of frame buffer, keeps vsync from being requested and turns on the heap setting
        // below.
        softwareRenderer_ = true;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
#if defined(__GLIBC__)
    if (softwareRenderer_ && renderer_) {
        // Images are decoded and converted through buffers freed at once: given mappings of
        // their own they go back to the system, where the heap would keep the holes they leave.
        // The buffer SDL makes each frame to scale the frame into the window stays below, so
        // that it is reused.
        int outputWidth = width, outputHeight = height;
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        const int windowBytes = outputWidth * outputHeight * 4;
        // The margin of an eighth keeps the window-sized buffer under the threshold. An 810x1440
        // output takes 4,665,600 bytes and gives a threshold of 5,248,800; a 300x400 one would
        // give 540,000, so the 1 MiB minimum applies.
        mallopt(M_MMAP_THRESHOLD, std::max(MIN_MAPPED_BUFFER_BYTES, windowBytes + windowBytes / 8));
    }
#endif
    if (!renderer_) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return;
    }
    // CreateFrame has already released its own pieces when it fails, which leaves the renderer and
    // then the window to undo here.
    if (!CreateFrame()) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return;
    }
    // Desktop SDL starts with text input on; it stays off until a text field asks for it.
    SDL_StopTextInput();
    // Done once by hand so that the first frame and the first press have valid letterbox values
    // without waiting for a resize event.
    UpdateLetterbox();
    Log::Info("Window " + std::to_string(width) + "x" + std::to_string(height) + " for a " +
              std::to_string(screenSize_.x) + "x" + std::to_string(screenSize_.y) + " screen, " +
              RendererName() + " renderer on the " + (driver ? driver : "unknown") + " video driver");
}

// In software the frame is a streaming texture whose pixels are wrapped in a surface, and a second
// software renderer draws straight into them. Otherwise it is a render target that renderer_ draws
// into itself. Later code tells the two apart by whether frameRenderer_ is set.
bool SdlPlatform::CreateFrame() {
    const std::string sprites = Paths::Combine(Paths::AssetsFolder(), "sprites");
    if (softwareRenderer_) {
        frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          screenSize_.x, screenSize_.y);
        void* pixels = nullptr;
        int pitch = 0;
        // This lock only serves to learn the pixel address and pitch for the surface; DrawFrame
        // locks again for each frame.
        if (frameTexture_ && SDL_LockTexture(frameTexture_, nullptr, &pixels, &pitch) == 0) {
            // The surface borrows the pixels, so freeing it does not free them. Its format has to
            // match the texture's or the colours would be misread.
            frameSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, screenSize_.x, screenSize_.y, 32,
                                                               pitch, SDL_PIXELFORMAT_ARGB8888);
            SDL_UnlockTexture(frameTexture_);
        }
        if (frameSurface_) frameRenderer_ = SDL_CreateSoftwareRenderer(frameSurface_);
    } else {
        frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          screenSize_.x, screenSize_.y);
    }
    // A failure at any software step leaves frameRenderer_ null, so this one test covers the
    // texture, the lock, the surface and the renderer.
    if (!frameTexture_ || (softwareRenderer_ && !frameRenderer_)) {
        Log::Error(std::string("No frame buffer: ") + SDL_GetError());
        if (frameRenderer_) SDL_DestroyRenderer(frameRenderer_);
        if (frameSurface_) SDL_FreeSurface(frameSurface_);
        if (frameTexture_) SDL_DestroyTexture(frameTexture_);
        // Cleared because the destructor releases whatever is not null and would otherwise free
        // these twice.
        frameRenderer_ = nullptr;
        frameSurface_ = nullptr;
        frameTexture_ = nullptr;
        return false;
    }
    SDL_SetTextureScaleMode(frameTexture_, SDL_ScaleModeLinear);
    sceneRenderer_ = softwareRenderer_ ? std::make_unique<SceneRenderer>(frameRenderer_, screenSize_, sprites,
                                                                         frameSurface_)
                                       : std::make_unique<SceneRenderer>(renderer_, screenSize_, sprites);
    return true;
}

std::string SdlPlatform::RendererName() const {
    if (!renderer_) return "none";
    if (softwareRenderer_) return "software";
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

// ---- events -----------------------------------------------------------------------------------

bool SdlPlatform::PollEvents() {
    const Clock::time_point now = Clock::now();
    // With a fixed frame time the clock moves by exactly one step per poll, however long the frame
    // really took.
    if (fixedFrameSeconds_ > 0.0) {
        frameDelta_ = fixedFrameSeconds_;
        simulatedRealtime_ += fixedFrameSeconds_;
    } else if (polledOnce_) {
        frameDelta_ = std::clamp(std::chrono::duration<double>(now - lastPoll_).count(),
                                 MIN_MEASURED_FRAME_SECONDS, MAX_MEASURED_FRAME_SECONDS);
    }
    lastPoll_ = now;
    polledOnce_ = true;

    if (videoStarted_) {
        // Settled before pumping, since SDL sends typed text only while text input is on.
        UpdateTextInputState();
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event);
    }
    // Runs after the pump so that a press from this batch can show as Began this frame, and runs
    // without video too, so queued fingers still advance.
    fingers_.AdvanceFrame();
    return !quitRequested_;
}

void SdlPlatform::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focusChanges_.push_back(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focusChanges_.push_back(false);
                    // A finger held while the window loses focus never sees its release.
                    fingers_.CancelAll();
                    // Forgetting the button and the touches makes their late motion and release
                    // events fall through until a new press.
                    mouseDown_ = false;
                    touchFingers_.clear();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateLetterbox();
                    break;
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    // The sleep interval is derived from the refresh rate, so the policy has to be
                    // applied again after the rate is read.
                    UpdateRefreshRate();
                    ApplyFramePolicy(framePolicy_);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quitRequested_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes from touches are skipped here as well, because the touch
            // already arrives as a finger event.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                fingers_.Press(MOUSE_FINGER, WindowToScreen(float(event.button.x), float(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // Without a held button the mouse is no finger, so hovering produces nothing.
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                fingers_.Move(MOUSE_FINGER, WindowToScreen(float(event.motion.x), float(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (mouseDown_ && event.button.which != SDL_TOUCH_MOUSEID &&
                event.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = false;
                // Release takes no position, so the finger is first moved to where the button went
                // up.
                fingers_.Move(MOUSE_FINGER, WindowToScreen(float(event.button.x), float(event.button.y)));
                fingers_.Release(MOUSE_FINGER);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int windowWidth = 1, windowHeight = 1;
            if (window_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
            // SDL gives touch positions as fractions of the window. They become window units
            // first, so 0.5 across an 810 wide window is 405, and then take the same path as the
            // mouse.
            const Vector2 position =
                WindowToScreen(event.tfinger.x * float(windowWidth), event.tfinger.y * float(windowHeight));
            const long long touch = (long long)event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) {
                // Only a press creates an id; motion or release of a touch that is not known, such
                // as one cancelled by focus loss, is dropped below.
                fingers_.Press(FingerIdFor(touch, true), position);
            } else if (const int id = FingerIdFor(touch, false); id > 0) {
                fingers_.Move(id, position);
                if (event.type == SDL_FINGERUP) {
                    fingers_.Release(id);
                    // Removed so that a later touch for which SDL reuses this number starts as a
                    // new finger.
                    touchFingers_.erase(touch);
                }
            }
            break;
        }
        case SDL_TEXTINPUT:
            DeliverText({TextInputEvent::Kind::Text, event.text.text});
            break;
        case SDL_KEYDOWN:
            // These keys yield no text event, so they are taken from key-downs. A held key repeats
            // as further key-downs, so holding backspace delivers it again and again.
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    DeliverText({TextInputEvent::Kind::Backspace, ""});
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    DeliverText({TextInputEvent::Kind::Submit, ""});
                    break;
                case SDLK_ESCAPE:
                    DeliverText({TextInputEvent::Kind::Cancel, ""});
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// A handler, while set, takes all typed input and the focused field gets none.
void SdlPlatform::DeliverText(const TextInputEvent& text) {
    if (textInputHandler_) {
        textInputHandler_(text);
        return;
    }
    InputField* field = InputField::focused();
    if (!field) return;
    switch (text.kind) {
        case TextInputEvent::Kind::Text:
            field->ReceiveTextInput(text.text);
            break;
        case TextInputEvent::Kind::Backspace:
            field->ReceiveBackspace();
            break;
        case TextInputEvent::Kind::Submit:
            field->ReceiveSubmit();
            break;
        case TextInputEvent::Kind::Cancel:
            field->DeactivateInputField();
            break;
    }
}

void SdlPlatform::UpdateTextInputState() {
    // Typed text is wanted while a handler is set or a text field has focus.
    const bool wanted = bool(textInputHandler_) || (World::HasCurrent() && InputField::focused() != nullptr);
    // SDL is called only on a change, which relies on textInputActive_ matching SDL's real state.
    if (wanted == textInputActive_) return;
    textInputActive_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Gives SDL's large touch numbers small ids that last from press to release. A second press of a
// touch already down keeps its id, and an unknown touch gives 0 unless create is set.
int SdlPlatform::FingerIdFor(long long touchFinger, bool create) {
    if (auto it = touchFingers_.find(touchFinger); it != touchFingers_.end()) return it->second;
    if (!create) return 0;
    const int id = nextTouchFinger_++;
    // After 1048575 the next id is 1, which skips the mouse's 0.
    if (nextTouchFinger_ >= FIRST_SCRIPTED_FINGER) nextTouchFinger_ = 1;  // the ids above are code's
    touchFingers_[touchFinger] = id;
    return id;
}

// Goes from window units to output pixels, takes off the bar, undoes the scale and flips y. With a
// 1080x1920 screen in an 810x1440 window without extra DPI, the scale is 0.75, so (405, 360) gives
// x 540 and 480 down from the top, which is y 1440.
Vector2 SdlPlatform::WindowToScreen(float windowX, float windowY) const {
    float outputPerWindowX = 1.0f, outputPerWindowY = 1.0f;
    if (window_ && renderer_) {
        int windowWidth = 1, windowHeight = 1, outputWidth = 1, outputHeight = 1;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        // On a high DPI display an 810 wide window may have 1620 output pixels, a factor of 2. The
        // minimum of 1 avoids dividing by zero.
        outputPerWindowX = float(outputWidth) / float(std::max(1, windowWidth));
        outputPerWindowY = float(outputHeight) / float(std::max(1, windowHeight));
    }
    const float x = (windowX * outputPerWindowX - letterboxX_) / letterboxScale_;
    const float yDown = (windowY * outputPerWindowY - letterboxY_) / letterboxScale_;
    // Presses on the bars land on the nearest edge of the screen.
    return {std::clamp(x, 0.0f, float(screenSize_.x)),
            std::clamp(float(screenSize_.y) - yDown, 0.0f, float(screenSize_.y))};
}

// Fits the screen into the output without distortion and centres it. For a 1080x1920 screen in a
// 1000x960 output the scale is 0.5, the picture is 540 wide, and each side gets a bar of 230
// pixels.
void SdlPlatform::UpdateLetterbox() {
    if (!renderer_) return;
    int outputWidth = 1, outputHeight = 1;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // The lower limit keeps WindowToScreen from dividing by zero when the output has no size.
    letterboxScale_ = std::max(1e-4f, std::min(float(outputWidth) / float(screenSize_.x),
                                               float(outputHeight) / float(screenSize_.y)));
    letterboxX_ = (float(outputWidth) - float(screenSize_.x) * letterboxScale_) * 0.5f;
    letterboxY_ = (float(outputHeight) - float(screenSize_.y) * letterboxScale_) * 0.5f;
}

void SdlPlatform::UpdateRefreshRate() {
    // Reset first, so a failed query gives 60 Hz and not the rate of the display the window was on
    // before.
    refreshRate_ = RefreshRate{60, 1};
    if (!videoStarted_) return;
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    SDL_DisplayMode mode;
    // SDL reports 0 when the rate is unknown, and that must not reach the divisions by the refresh
    // rate.
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        refreshRate_ = RefreshRate{uint32_t(mode.refresh_rate), 1};
    }
}

// ---- platform state ---------------------------------------------------------------------------

double SdlPlatform::RealtimeSinceStartup() {
    // Simulated time moves only in PollEvents, so it stays the same throughout a frame.
    if (fixedFrameSeconds_ > 0.0) return simulatedRealtime_;
    return std::chrono::duration<double>(Clock::now() - startTime_).count();
}

ScreenRect SdlPlatform::SafeArea() const {
    return {0.0f, 0.0f, float(screenSize_.x), float(screenSize_.y)};
}

std::vector<bool> SdlPlatform::TakeFocusChanges() {
    std::vector<bool> changes;
    // Swapping empties the queue, so each change is handed out once.
    changes.swap(focusChanges_);
    return changes;
}

void SdlPlatform::ApplyFramePolicy(const FramePolicy& policy) {
    framePolicy_ = policy;
    const double refresh = refreshRate_.Value();
    // SDL returns 0 only if the renderer accepted the setting. A refusal means presents can't be
    // relied on to wait, and sleeping takes over. The software renderer is not asked.
    const bool vsyncWaits =
        renderer_ && !softwareRenderer_ && SDL_RenderSetVSync(renderer_, policy.vSyncCount > 0 ? 1 : 0) == 0;
    // With vsync a frame lasts whole refreshes. Where the present waits for the refresh, it
    // paces one-refresh frames alone and longer ones sleep to half a refresh before their last;
    // where it doesn't wait (software), sleeping does it all. Without vsync: the target rate,
    // else the display's rate, so an idle game doesn't spin a core.
    if (policy.vSyncCount > 0) {
        if (!vsyncWaits) {
            // At 60 Hz a vSyncCount of 2 sleeps to 33.3 ms frames.
            frameInterval_ = double(policy.vSyncCount) / refresh;
        } else {
            // With the same count the sleep lasts to 25 ms and the present then waits for the
            // refresh at 33.3 ms. Sleeping the full time could just miss that refresh and cost
            // another one.
            frameInterval_ = policy.vSyncCount == 1 ? 0.0 : (double(policy.vSyncCount) - 0.5) / refresh;
        }
    } else if (policy.targetFrameRate > 0) {
        frameInterval_ = 1.0 / double(policy.targetFrameRate);
    } else {
        frameInterval_ = 1.0 / refresh;
    }
    if (videoStarted_) {
        if (policy.neverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

std::string SdlPlatform::ClipboardText() const {
    // SDL's clipboard needs the video subsystem; without it text is kept inside this object.
    if (!videoStarted_) return memoryClipboard_;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocated the text, so SDL has to free it, after the copy above is made.
    SDL_free(text);
    return result;
}

void SdlPlatform::SetClipboardText(const std::string& text) {
    if (videoStarted_) {
        SDL_SetClipboardText(text.c_str());
    } else {
        memoryClipboard_ = text;
    }
}

void SdlPlatform::SetTextInputHandler(TextInputHandler handler) {
    textInputHandler_ = std::move(handler);
    // Applied at once, so a handler set during a frame need not wait for the next poll. An empty
    // handler hands typing back to the focused field.
    if (videoStarted_) UpdateTextInputState();
}

// ---- drawing ----------------------------------------------------------------------------------

void SdlPlatform::Present() {
    if (renderer_ && sceneRenderer_) {
        DrawFrame();
        // The black clear covers the whole window, and what the scaled frame leaves uncovered
        // shows as the bars. It is repeated each frame because SDL doesn't keep the back buffer's
        // contents after a present.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_FRect target{letterboxX_, letterboxY_, float(screenSize_.x) * letterboxScale_,
                               float(screenSize_.y) * letterboxScale_};
        SDL_RenderCopyF(renderer_, frameTexture_, nullptr, &target);
        SDL_RenderPresent(renderer_);
        hasFrame_ = true;
    }
    // Outside the test above, so that a run without a window is paced as well.
    WaitForNextFrame();
}

void SdlPlatform::DrawFrame() {
    SDL_Renderer* drawing = frameRenderer_ ? frameRenderer_ : renderer_;
    if (frameRenderer_) {
        // The texture's pixels may move between locks; the view follows them.
        void* pixels = nullptr;
        int pitch = 0;
        // The surface and its renderer were set up for one row length, so a lock that returns a
        // different pitch can't be drawn into.
        if (SDL_LockTexture(frameTexture_, nullptr, &pixels, &pitch) != 0 || pitch != frameSurface_->pitch) {
            // A non-null pointer means the lock worked and only the pitch differed, so it has to
            // be undone.
            if (pixels) SDL_UnlockTexture(frameTexture_);
            if (!frameLockFailed_) Log::Error(std::string("The frame couldn't be drawn: ") + SDL_GetError());
            // Keeps a lasting failure from filling the log with the same error each frame.
            frameLockFailed_ = true;
            return;
        }
        frameSurface_->pixels = pixels;
    } else {
        SDL_SetRenderTarget(renderer_, frameTexture_);
    }
    if (World::HasCurrent()) {
        sceneRenderer_->Render(World::Current());
        GiveBackFreedHeap(World::Current().activeScene());
    } else {
        // Without a World the buffer is blacked out, or the last scene's picture would stay on
        // show.
        SDL_SetRenderDrawColor(drawing, 0, 0, 0, 255);
        SDL_RenderClear(drawing);
    }
    if (frameRenderer_) {
        // SDL batches drawing commands. They must reach the pixels before the unlock hands those
        // to the texture.
        SDL_RenderFlush(frameRenderer_);
        SDL_UnlockTexture(frameTexture_);
    } else {
        // Back to the window, where Present clears and copies next.
        SDL_SetRenderTarget(renderer_, nullptr);
    }
}

void SdlPlatform::GiveBackFreedHeap(const Scene& scene) {
    // The scene gone leaves the heap full of holes that it keeps; once the next has drawn its
    // first frame they go back to the system. Images it no longer draws go a while later.
    const bool changed = &scene != drawnScene_ || scene.buildIndex() != drawnSceneIndex_;
    // The address alone can't tell a new scene from an old one whose memory it reuses, so the
    // build index is compared too.
    drawnScene_ = &scene;
    drawnSceneIndex_ = scene.buildIndex();
    if (changed) framesSinceSceneChange_ = 0;
    // Counts from 1 on the first frame drawn of a new scene. The heap is trimmed at two counts
    // only, since walking it every frame would cost time.
    ++framesSinceSceneChange_;
#if defined(__GLIBC__)
    if (framesSinceSceneChange_ == 1 || framesSinceSceneChange_ == TRIM_AFTER_IMAGES_GO_FRAMES)
        malloc_trim(0);
#endif
}

void SdlPlatform::WaitForNextFrame() {
    // A fixed frame time runs as fast as it can, and an interval of 0 means that the present does
    // the pacing.
    if (fixedFrameSeconds_ > 0.0 || frameInterval_ <= 0.0) return;
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameInterval_));
    const Clock::time_point now = Clock::now();
    // Counted from the last due time and not from now, so small sleep errors don't add up. With a
    // 10 ms interval, a frame 4 ms late skips the sleep and keeps the rhythm, while one more than
    // 10 ms late restarts the count from now.
    nextFrameDue_ += interval;
    // A frame that ran long starts the count again instead of rushing to catch up.
    if (nextFrameDue_ < now - interval) nextFrameDue_ = now;
    if (nextFrameDue_ > now) std::this_thread::sleep_until(nextFrameDue_);
}

// Gives the frame at the logical screen size, without the bars or the window's scaling, and an
// empty picture before the first Present with a renderer.
FramePixels SdlPlatform::ReadLastFrame() const {
    if (!renderer_ || !hasFrame_) return {};
    if (frameRenderer_) return ReadRenderPixels(frameRenderer_, screenSize_);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, frameTexture_);
    FramePixels frame = ReadRenderPixels(renderer_, screenSize_);
    // Puts back whichever target was set, so a read in the middle of other drawing doesn't
    // redirect it.
    SDL_SetRenderTarget(renderer_, previous);
    return frame;
}

bool SdlPlatform::SaveScreenshot(const std::string& path) const {
    const FramePixels frame = ReadLastFrame();
    // Covers both a run without a window and a call before the first frame.
    if (frame.IsEmpty()) {
        Log::Error("No screenshot written to " + path + ": nothing was drawn");
        return false;
    }
    return SavePng(frame, path);
}

}  // namespace engine
