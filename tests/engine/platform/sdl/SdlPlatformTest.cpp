// The window platform on SDL's offscreen driver: real SDL events pushed into its queue.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/renderer/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/platform/sdl/PixelChecks.h"

namespace engine {
namespace {

// Drives an SdlPlatform without a display. The helpers put hand-made events into SDL's queue,
// where they wait until the platform's next PollEvents; the tests then read the outcome from the
// platform.
class SdlPlatformTest : public ::testing::Test {
protected:
    // The last argument 0 keeps a driver that the environment already names. SDL reads the
    // variable when video starts, so it must be set before a platform is built; the fixture's
    // constructor runs ahead of the test body.
    SdlPlatformTest() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

    static SdlPlatformOptions Options() {
        SdlPlatformOptions options;
        options.fixedFrameSeconds = 1.0 / 60.0;  // no waiting between test frames
        return options;
    }

    // Window coordinates of a point given as fractions of the window.
    static Vector2 WindowPoint(SdlPlatform& platform, float fx, float fy) {
        // The size is asked of the window because it need not equal the screen's size in pixels.
        // In these coordinates y grows downwards, so (0, 0) is the top left.
        int width = 0, height = 0;
        SDL_GetWindowSize(platform.window(), &width, &height);
        return {fx * float(width), fy * float(height)};
    }

    // SDL_Event is a union, so only the member that belongs to the type is filled in: motion for
    // movement, button for press and release. The button argument has no effect on movement, and
    // the position loses its fraction in the cast to int.
    static void PushMouse(Uint32 type, Vector2 at, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = int(at.x);
            event.motion.y = int(at.y);
        } else {
            event.button.which = which;
            event.button.button = button;
            event.button.x = int(at.x);
            event.button.y = int(at.y);
        }
        SDL_PushEvent(&event);
    }

    // SDL gives touch positions as fractions of the window from 0 to 1 with y downwards, so unlike
    // the mouse they need no window size.
    static void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }

    static void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    static void PushKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    static void PushText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        SDL_PushEvent(&event);
    }

    // Makes one line of all fingers, such as "0:Began@540,960 " with a space after each. Positions
    // are rounded to the nearest ten, since a mouse point is cut to whole window pixels before it
    // becomes a screen point: 1079 and 1081 both read 1080. NAMES is indexed by the phase's
    // number, so its order has to match the enum.
    static std::string Describe(const std::vector<Finger>& fingers) {
        static const char* NAMES[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        std::ostringstream text;
        for (const Finger& f : fingers) {
            text << f.id << ":" << NAMES[int(f.phase)] << "@" << std::lround(f.position.x / 10) * 10 << ","
                 << std::lround(f.position.y / 10) * 10 << " ";
        }
        return text.str();
    }
};

TEST_F(SdlPlatformTest, OpensOffscreenOnTheSoftwareRenderer) {
    SdlPlatformOptions options = Options();
    options.screenSize = {720, 1280};
    options.developmentBuild = false;
    SdlPlatform platform(options);
    ASSERT_TRUE(platform.IsOpen());
    EXPECT_EQ(platform.RendererName(), "software");
    EXPECT_EQ(platform.ScreenSize(), Vector2Int(720, 1280));
    EXPECT_EQ(platform.SafeArea().width, 720);
    EXPECT_EQ(platform.SafeArea().height, 1280);
    EXPECT_GT(platform.DisplayRefreshRate().Value(), 0.0);
    EXPECT_FALSE(platform.IsDevelopmentBuild());
    EXPECT_DOUBLE_EQ(platform.FrameDeltaSeconds(), 1.0 / 60.0);

    // The screen saver shows the policy's effect on SDL itself: neverSleep switches it off, and
    // the next policy without it must switch it back on.
    platform.ApplyFramePolicy({30, 0, true});
    EXPECT_EQ(platform.CurrentFramePolicy().targetFrameRate, 30);
    EXPECT_TRUE(platform.CurrentFramePolicy().neverSleep);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    platform.ApplyFramePolicy({-1, 1, false});
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    platform.SetClipboardText("copied text");
    EXPECT_EQ(platform.ClipboardText(), "copied text");
    EXPECT_TRUE(platform.ReadLastFrame().IsEmpty()) << "nothing drawn yet";
}

TEST_F(SdlPlatformTest, MouseActsAsFingerZeroInScreenPixels) {
    SdlPlatform platform(Options());
    ASSERT_TRUE(platform.IsOpen());
    // Takes in whatever opening the window has queued, so that the polls below see just the events
    // pushed here.
    platform.PollEvents();
    platform.TakeFocusChanges();

    // The window keeps the screen's shape, so its centre is the screen's centre and its
    // corners the screen's corners (y up).
    PushMouse(SDL_MOUSEMOTION, WindowPoint(platform, 0.3f, 0.3f));  // not pressed: no finger
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(platform, 0.5f, 0.5f), SDL_BUTTON_RIGHT);
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "");

    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(platform, 0.5f, 0.5f));
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "0:Began@540,960 ");
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "0:Stationary@540,960 ");
    // The window's top right, fractions (1, 0), is screen point (1080, 1920), because y is turned
    // over on the way.
    PushMouse(SDL_MOUSEMOTION, WindowPoint(platform, 1.0f, 0.0f));
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "0:Moved@1080,1920 ");
    // Mouse copies of touches are left to the touch events.
    PushMouse(SDL_MOUSEMOTION, WindowPoint(platform, 0.5f, 0.5f), 0, SDL_TOUCH_MOUSEID);
    PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(platform, 0.0f, 1.0f));
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "0:Ended@0,0 ");
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "");

    // Pressed and released between two frames: both phases still show.
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(platform, 0.25f, 0.75f));
    // A quarter across is 0.25 * 1080 = 270; three quarters down leaves (1 - 0.75) * 1920 = 480 up
    // from the bottom. The release arrives in the same poll as the press, so the platform has to
    // hold it back for the next one.
    PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(platform, 0.25f, 0.75f));
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "0:Began@270,480 ");
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "0:Ended@270,480 ");
}

TEST_F(SdlPlatformTest, TouchFingersTakeTheirOwnIds) {
    SdlPlatform platform(Options());
    ASSERT_TRUE(platform.IsOpen());
    platform.PollEvents();
    // SDL's own ids can be large and in no order; the platform numbers fingers from 1 as they go
    // down, so 9001 becomes 1 and 42 becomes 2. Id 0 stays with the mouse.
    PushFinger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 42, 0.25f, 0.75f);
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "1:Began@540,960 2:Began@270,480 ");
    PushFinger(SDL_FINGERMOTION, 42, 0.75f, 0.25f);
    PushFinger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "1:Ended@540,960 2:Moved@810,1440 ");
    PushFinger(SDL_FINGERMOTION, 7, 0.1f, 0.1f);  // never pressed
    platform.PollEvents();
    // The ended finger has dropped out without the other being renumbered, and the movement of the
    // unknown id has made no new finger.
    EXPECT_EQ(Describe(platform.Fingers()), "2:Stationary@810,1440 ");
}

TEST_F(SdlPlatformTest, FocusLossCancelsHeldFingersAndWindowCloseQuits) {
    SdlPlatform platform(Options());
    ASSERT_TRUE(platform.IsOpen());
    platform.PollEvents();
    // Focus changes that came with opening the window are thrown away, or they would stand in
    // front of the two expected below.
    platform.TakeFocusChanges();
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(platform, 0.5f, 0.5f));
    platform.PollEvents();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    platform.PollEvents();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    platform.PollEvents();
    // Changes gather over several polls in the order they came, false for a loss and true for a
    // gain, until they are taken; taking them empties the list.
    EXPECT_EQ(platform.TakeFocusChanges(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(platform.TakeFocusChanges().empty());

    platform.RequestQuit();
    EXPECT_FALSE(platform.PollEvents());
    SdlPlatform other(Options());
    ASSERT_TRUE(other.IsOpen());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(other.PollEvents());
}

TEST_F(SdlPlatformTest, CancelledFingerShowsOnce) {
    SdlPlatform platform(Options());
    ASSERT_TRUE(platform.IsOpen());
    platform.PollEvents();
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(platform, 0.5f, 0.5f));
    platform.PollEvents();
    // Both events fall into one poll. The loss turns the held finger into Canceled, and the
    // release must not turn that into Ended or add a second report.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(platform, 0.5f, 0.5f));  // after the loss: ignored
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "0:Canceled@540,960 ");
    platform.PollEvents();
    EXPECT_EQ(Describe(platform.Fingers()), "");
}

TEST_F(SdlPlatformTest, TypedTextReachesTheHandlerOrTheFocusedField) {
    SdlPlatform platform(Options());
    ASSERT_TRUE(platform.IsOpen());
    World world(platform);

    std::vector<std::string> received;
    platform.SetTextInputHandler([&](const TextInputEvent& e) {
        static const char* KINDS[] = {"Text", "Backspace", "Submit", "Cancel"};
        received.push_back(std::string(KINDS[int(e.kind)]) + ":" + e.text);
    });
    // Setting a handler turns text input on at once, and setting an empty one below turns it off,
    // with no frame in between.
    EXPECT_TRUE(platform.IsTextInputActive());
    PushText("h\xC3\xA9");
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_RETURN);
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_a);  // plain keys arrive as text events, not as keys
    world.Step();
    EXPECT_EQ(received, (std::vector<std::string>{"Text:h\xC3\xA9", "Backspace:", "Submit:", "Cancel:"}));
    platform.SetTextInputHandler({});
    EXPECT_FALSE(platform.IsTextInputActive());

    // Without a handler, a focused input field takes the text.
    GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& fieldObject = GameObject::CreateWith<RectTransform>("Field", &canvas.transform());
    Text& label = fieldObject.AddComponent<Text>();
    InputField& field = fieldObject.AddComponent<InputField>();
    field.textComponent = Ref<Text>(label);
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& text) { ended = text; });
    field.ActivateInputField();
    // For a field, text input is checked only after a Step, both here and once the edit has ended,
    // unlike with a handler.
    world.Step();
    EXPECT_TRUE(platform.IsTextInputActive());
    // Worked through in order: "ab", the backspace leaves "a", then "ac". Return ends the edit,
    // which passes "ac" to onEndEdit and takes the focus away.
    PushText("ab");
    PushKey(SDLK_BACKSPACE);
    PushText("c");
    PushKey(SDLK_RETURN);
    world.Step();
    EXPECT_EQ(field.text(), "ac");
    EXPECT_EQ(ended, "ac");
    EXPECT_FALSE(field.isFocused());
    world.Step();
    EXPECT_FALSE(platform.IsTextInputActive());
}

TEST_F(SdlPlatformTest, DrawnFrameIsNotBlankAndSavesAsPng) {
    SdlPlatform platform(Options());
    ASSERT_TRUE(platform.IsOpen());
    {
        // The world lives in an inner block and is gone before the frame is read, so the pixels
        // must be kept by the platform.
        World world(platform);
        GameObject& cameraObject = GameObject::Create("Camera");
        cameraObject.transform().SetPosition({0, 0, -6});
        cameraObject.AddComponent<Camera>().backgroundColor = {0.2f, 0.3f, 0.4f, 1};
        GameObject& cube = GameObject::Create("Cube");
        cube.transform().SetEulerAngles({25, 35, 0});
        cube.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::Cube);
        cube.AddComponent<MeshRenderer>().material()->SetColor("_Color", Color{0.9f, 0.6f, 0.1f, 1});
        GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& bar = GameObject::CreateWith<RectTransform>("Bar", &canvas.transform());
        static_cast<RectTransform&>(bar.transform()).SetSizeDelta({800, 120});
        bar.AddComponent<Image>().color = Color::GREEN;
        for (int i = 0; i < 3; ++i) world.Step();
    }
    const FramePixels frame = platform.ReadLastFrame();
    ASSERT_EQ(frame.width, 1080);
    ASSERT_EQ(frame.height, 1920);
    EXPECT_GE(sdl_test::DistinctColors(frame), 4u);
    EXPECT_TRUE(sdl_test::Near(frame.At(540, 960), sdl_test::Rgb(0, 255, 0))) << "the bar over the cube";
    // 0.2, 0.3 and 0.4 of 255 are 51, 76.5 and 102, the middle one rounded to 77.
    EXPECT_TRUE(sdl_test::Near(frame.At(10, 10), sdl_test::Rgb(51, 77, 102))) << "the camera's background";

    const std::string path = (std::filesystem::temp_directory_path() / "volley-sdl-frame.png").string();
    ASSERT_TRUE(platform.SaveScreenshot(path));
    const FramePixels saved = LoadImagePixels(path);
    ASSERT_EQ(saved.width, 1080);
    ASSERT_EQ(saved.height, 1920);
    for (Vector2Int p : {Vector2Int{540, 960}, Vector2Int{10, 10}, Vector2Int{700, 1200}}) {
        EXPECT_TRUE(sdl_test::Near(saved.At(p.x, p.y), frame.At(p.x, p.y), 1)) << p.x << "," << p.y;
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
