/*
 * Builds the in-game debug UI in code: a canvas with an open button and a main view, and inside
 * that view a header plus three sub-views for logs, controls and a single log entry. The helpers
 * create rectangles and widgets first, then add the controller component and hand it pointers to
 * those widgets, so references flow up to BuildDebugOverlay, which gives the manager on the canvas
 * root its buttons and views. Creation order is also drawing order, so backgrounds come first and
 * covering views last. Two prefabs supply the rows for the two lists.
 */
#include "content/debug/DebugOverlay.h"

#include <array>
#include <memory>
#include <string>

#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/debug/console/LogDetailsManager.h"
#include "game/debug/console/LogDisplayManager.h"
#include "game/debug/console/LogElementController.h"
#include "game/debug/console/LogToggleController.h"
#include "game/debug/controls/DebugControlButton.h"
#include "game/debug/controls/DebugControlsManager.h"
#include "game/debug/overlay/DebugCanvasManager.h"
#include "game/debug/overlay/FPSCounter.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "game/framework/view/NotchSafeArea.h"

namespace content {

using namespace engine;
namespace debug = game::KaltoDebugUtils;

namespace {

const Color VIEW_BACKGROUND{0.05f, 0.06f, 0.09f, 1.0f};
const Color HEADER_BACKGROUND{0.10f, 0.12f, 0.17f, 1.0f};
const Color ENTRY_BACKGROUND{0.16f, 0.18f, 0.24f, 1.0f};
const Color LIST_BACKGROUND{0.0f, 0.0f, 0.0f, 0.35f};
const Color ERROR_TEXT{1.0f, 0.42f, 0.38f, 1.0f};
const Color COUNT_TEXT{1.0f, 0.85f, 0.35f, 1.0f};
const Color DIM_TEXT{0.70f, 0.74f, 0.82f, 1.0f};
const Color OPEN_BUTTON{1.0f, 1.0f, 1.0f, 0.8f};

// Used both as the bar's height and as the top margin of the log and controls views, so changing
// it moves them together.
constexpr float HEADER_HEIGHT = 150.0f;
constexpr float FILTER_ROW_HEIGHT = 120.0f;
constexpr float ENTRY_HEIGHT = 170.0f;
constexpr float CONTROL_HEIGHT = 120.0f;
constexpr float LIST_SPACING = 10.0f;
// Handed to the console as its maxElementCount. A list of 100 rows of 170, with 99 gaps of 10 and
// 24 of padding, is 18014 units tall.
constexpr int MAX_LOG_ENTRIES = 100;

// One toggle in the filter row: the object's name, the log type it is tied to, and the label text,
// whose trailing space separates it from the count.
struct FilterDef {
    const char* name;
    LogType type;
    const char* prefix;
};
constexpr std::array<FilterDef, 4> FILTERS{{{"InfoFilter", LogType::Info, "Info "},
                                            {"WarningFilter", LogType::Warning, "Warn "},
                                            {"ErrorFilter", LogType::Error, "Error "},
                                            {"ExceptionFilter", LogType::Exception, "Exc "}}};

// A UI prefab's root: a rectangle that the parent's vertical layout sizes to `height`.
RectTransform& ListItemRoot(GameObject& root, float height) {
    RectTransform& rect = ui::RectOf(root);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetSizeDelta({0, height});
    // The list layout controls its children's heights and takes them from this element, so the
    // size set above would not hold alone. Equal minimum and preferred heights keep a row from
    // being squeezed.
    LayoutElement& layout = root.AddComponent<LayoutElement>();
    layout.SetPreferredHeight(height);
    layout.SetMinHeight(height);
    return rect;
}

// A faded view, hidden or shown at creation.
game::CanvasVisibilityController& MakeView(ui::Parent parent, const std::string& name, float topMargin,
                                           bool startHidden) {
    // On a stretched rectangle the size is added to the parent's, so -topMargin shortens the view,
    // and moving its centre down by half of that keeps the bottom edge in place. With 150, the top
    // edge drops by 75 + 75 = 150 and the bottom by 75 - 75 = 0.
    RectTransform& rect = ui::MakeRect(parent, {.name = name,
                                                .anchors = Anchors::Stretch(),
                                                .position = {0, -topMargin / 2},
                                                .size = {0, -topMargin}});
    rect.gameObject().AddComponent<CanvasGroup>();
    auto& view = rect.gameObject().AddComponent<game::CanvasVisibilityController>();
    // Set after AddComponent returns, so nothing that runs inside that call can see the flag.
    view.startHidden = startHidden;
    return view;
}

// A vertical list that scrolls, filling `parent` below `topMargin`; returns its content.
RectTransform& MakeScrollList(ui::Parent parent, const std::string& name, float topMargin, bool newestOnTop) {
    // Leaves 20 units free at each side and at the bottom, and 10 below topMargin. With topMargin
    // 120 the height is the parent's minus 150 and the centre sits at -55, so the top edge is 55 +
    // 75 = 130 down and the bottom edge 75 - 55 = 20 up.
    Image& viewport = ui::MakeImage(parent, {.name = name,
                                             .anchors = Anchors::Stretch(),
                                             .position = {0, 5 - topMargin / 2},
                                             .size = {-40, -(topMargin + 30)},
                                             .sprite = "white",
                                             .color = LIST_BACKGROUND});
    viewport.gameObject().AddComponent<RectMask2D>();
    ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;

    // Anchored and pivoted at the top edge, so the content grows downward as rows are added.
    RectTransform& content = ui::MakeRect(
        viewport, {.name = "Content", .anchors = Anchors::StretchWidthAt(1.0f), .pivot = {0.5f, 1.0f}});
    auto& layout = content.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.spacing = LIST_SPACING;
    layout.padding = RectOffset{12, 12, 12, 12};
    // The layout sets row sizes: full width less the padding, and the height each LayoutElement
    // asks for. Without forced expansion, spare height is not shared out among the rows.
    layout.childControlWidth = true;
    layout.childControlHeight = true;
    layout.childForceExpandHeight = false;
    // Reversing puts the last child at the top, so a row appended to the content shows first
    // without reordering the children.
    layout.reverseArrangement = newestOnTop;
    // Gives the content the height its rows need, from which the scroll range follows. Three log
    // rows take 12 + 3 * 170 + 2 * 10 + 12 = 554 units.
    content.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &content;
    return content;
}

// Makes one toggle per FILTERS entry, each with a controller for its log type. The Clear button
// shares this strip but is made by BuildLogView.
void BuildFilters(Transform& logView) {
    RectTransform& row = ui::MakeRect(logView, {.name = "Filters",
                                                .anchors = Anchors::StretchWidthAt(1.0f),
                                                .pivot = {0.5f, 1.0f},
                                                .size = {0, FILTER_ROW_HEIGHT}});
    // The toggles start at 20, 226, 432 and 638, each 196 wide with a gap of 10. The last ends at
    // 834 and the Clear button takes the 216 units at the right edge, so the view must be at least
    // 1050 wide to keep them apart; a fifth filter would raise that to 1256.
    float x = 20.0f;
    for (const FilterDef& filter : FILTERS) {
        Toggle& toggle = ui::MakeToggle(row, {.name = filter.name,
                                              .anchors = Anchors::At(0.0f, 0.5f),
                                              .pivot = {0.0f, 0.5f},
                                              .position = {x, 0},
                                              .size = {196, 88},
                                              .label = filter.prefix,
                                              .fontSize = 30});
        // The label's text is the prefix the filter puts before its count.
        auto& controller = toggle.gameObject().AddComponent<debug::LogToggleController>();
        controller.buttonLogType = filter.type;
        // Find must succeed: it looks the child up by the name Label, and its result is
        // dereferenced at once.
        controller.stackTxt = toggle.transform().Find("Label")->gameObject().GetComponent<Text>();
        x += 206.0f;
    }
}

// Builds the page for one log entry. It has no top margin, so it covers the header and its tabs
// too, and the caller makes it after the other views so that it lies on top of them.
debug::LogDetailsManager& BuildDetailsView(Transform& mainView) {
    auto& view = MakeView(mainView, "DetailsView", 0.0f, true);
    ui::MakeImage(
        view,
        {.name = "Background", .anchors = Anchors::Stretch(), .sprite = "white", .color = VIEW_BACKGROUND});
    ui::MakeText(view, {.name = "Title",
                        .anchors = Anchors::StretchWidthAt(1.0f),
                        .pivot = {0.5f, 1.0f},
                        .position = {0, -30},
                        .size = {-80, 80},
                        .text = "Log entry",
                        .fontSize = 48,
                        .alignment = TextAnchor::MiddleLeft});
    // The panel leaves 140 units above it for the title, which ends at 110, and 220 below for the
    // buttons, which reach up to 180: the height is the parent's minus 360 and the centre is 40
    // above the middle.
    Image& panel = ui::MakeImage(view, {.name = "Panel",
                                        .anchors = Anchors::Stretch(),
                                        .position = {0, 40},
                                        .size = {-60, -360},
                                        .sprite = "white",
                                        .color = ENTRY_BACKGROUND});
    Text& text = ui::MakeText(panel, {.name = "LogText",
                                      .anchors = Anchors::Stretch(),
                                      .size = {-60, -60},
                                      .fontSize = 34,
                                      .alignment = TextAnchor::UpperLeft});
    Button& copy = ui::MakeButton(view, {.name = "CopyButton",
                                         .anchors = Anchors::At(0.3f, 0.0f),
                                         .position = {0, 120},
                                         .size = {380, 120},
                                         .sprite = "button_green",
                                         .label = "Copy",
                                         .fontSize = 46});
    Button& exit = ui::MakeButton(view, {.name = "ExitButton",
                                         .anchors = Anchors::At(0.7f, 0.0f),
                                         .position = {0, 120},
                                         .size = {380, 120},
                                         .sprite = "button_grey",
                                         .label = "Back",
                                         .fontSize = 46});

    auto& details = view.gameObject().AddComponent<debug::LogDetailsManager>();
    details.copyButton = &copy;
    details.exitButton = &exit;
    details.logText = &text;
    details.canvasVisibility = &view;
    return details;
}

// Starts visible inside the hidden main view, while the controls and details views start hidden;
// this makes the logs the initial page.
game::CanvasVisibilityController& BuildLogView(Transform& mainView) {
    auto& view = MakeView(mainView, "LogView", HEADER_HEIGHT, false);
    BuildFilters(view.transform());
    Button& clear = ui::MakeButton(view, {.name = "ClearButton",
                                          .anchors = Anchors::At(1.0f, 1.0f),
                                          .pivot = {1.0f, 0.5f},
                                          .position = {-20, -FILTER_ROW_HEIGHT / 2},
                                          .size = {196, 88},
                                          .sprite = "button_yellow",
                                          .label = "Clear",
                                          .fontSize = 34,
                                          .labelColor = Color::BLACK});
    RectTransform& content = MakeScrollList(view, "LogList", FILTER_ROW_HEIGHT, true);

    auto& console = view.gameObject().AddComponent<debug::LogDisplayManager>();
    console.maxElementCount = MAX_LOG_ENTRIES;
    console.logElementTemplate = LogElementPrefab();
    console.elementsParentRect = &content;
    console.clearButton = &clear;
    return view;
}

// Shaped like the log view but without a filter row, so the list needs no top margin, and its
// buttons keep the order in which they are added.
game::CanvasVisibilityController& BuildControlsView(Transform& mainView) {
    auto& view = MakeView(mainView, "ControlsView", HEADER_HEIGHT, true);
    RectTransform& content = MakeScrollList(view, "ControlList", 0.0f, false);
    auto& controls = view.gameObject().AddComponent<debug::DebugControlsManager>();
    controls.controlParent = &content;
    controls.controlButtonTemplate = DebugControlButtonPrefab();
    return view;
}

// Carries the header's buttons to BuildDebugOverlay. The members are references to components
// owned by their game objects, so taking a member's address gives the button's address, which
// stays valid after this struct is gone.
struct Header {
    Button& logsTab;
    Button& controlsTab;
    Button& close;
};

// Lays out the tabs from the left edge, and the counter and close button from the right. The tabs
// end at 535 and the counter starts 450 from the right edge, so they stay apart when the bar is at
// least 985 wide.
Header BuildHeader(Transform& mainView) {
    Image& bar = ui::MakeImage(mainView, {.name = "Header",
                                          .anchors = Anchors::StretchWidthAt(1.0f),
                                          .pivot = {0.5f, 1.0f},
                                          .size = {0, HEADER_HEIGHT},
                                          .sprite = "white",
                                          .color = HEADER_BACKGROUND});
    Button& logs = ui::MakeButton(bar, {.name = "ShowLogsButton",
                                        .anchors = Anchors::At(0.0f, 0.5f),
                                        .pivot = {0.0f, 0.5f},
                                        .position = {20, 0},
                                        .size = {230, 104},
                                        .label = "Logs",
                                        .fontSize = 42});
    Button& controls = ui::MakeButton(bar, {.name = "ShowControlsButton",
                                            .anchors = Anchors::At(0.0f, 0.5f),
                                            .pivot = {0.0f, 0.5f},
                                            .position = {265, 0},
                                            .size = {270, 104},
                                            .label = "Controls",
                                            .fontSize = 42});
    RectTransform& counter = ui::MakeRect(bar, {.name = "FPSCounter",
                                                .anchors = Anchors::At(1.0f, 0.5f),
                                                .pivot = {1.0f, 0.5f},
                                                .position = {-150, 0},
                                                .size = {300, 110}});
    // The anchors split the counter's rectangle in two: frames per second in the upper half, frame
    // time in the lower. The dashes are placeholders until the counter writes its values.
    Text& fps = ui::MakeText(counter, {.name = "FpsText",
                                       .anchors = {{0, 0.5f}, {1, 1}},
                                       .text = "---",
                                       .fontSize = 40,
                                       .alignment = TextAnchor::MiddleRight});
    Text& frameTime = ui::MakeText(counter, {.name = "FrameTimeText",
                                             .anchors = {{0, 0}, {1, 0.5f}},
                                             .text = "---ms",
                                             .fontSize = 30,
                                             .alignment = TextAnchor::MiddleRight,
                                             .color = DIM_TEXT});
    auto& fpsCounter = counter.gameObject().AddComponent<debug::FPSCounter>();
    fpsCounter.fpsText = &fps;
    fpsCounter.frameTimeText = &frameTime;

    Button& close = ui::MakeButton(bar, {.name = "HideDebugButton",
                                         .anchors = Anchors::At(1.0f, 0.5f),
                                         .pivot = {1.0f, 0.5f},
                                         .position = {-20, 0},
                                         .size = {104, 104},
                                         .sprite = "button_red"});
    // The icon ignores raycasts, so a tap on it goes to the button's own image.
    ui::MakeImage(close, {.name = "Icon", .size = {56, 56}, .sprite = "icon_close", .raycastTarget = false});
    return {logs, controls, close};
}

}  // namespace

// Makes one row of the log list. The builder wires everything to the root it is given, so a row's
// click reaches that row's own controller. The last argument supplies a RectTransform for the
// root, which ListItemRoot needs to set anchors.
Prefab LogElementPrefab() {
    return Prefab(
        "LogElement",
        [](GameObject& root) {
            ListItemRoot(root, ENTRY_HEIGHT);
            Image& background = root.AddComponent<Image>();
            background.SetSprite("white");
            background.color = ENTRY_BACKGROUND;
            Button& button = root.AddComponent<Button>();
            // The text runs from 20 units off the left edge to 120 off the right; the count
            // occupies 16 to 112 off the right, so the two rectangles do not overlap.
            Text& logText = ui::MakeText(root, {.name = "LogText",
                                                .anchors = Anchors::Stretch(),
                                                .position = {-50, 0},
                                                .size = {-140, -28},
                                                .fontSize = 28,
                                                .alignment = TextAnchor::UpperLeft});
            Text& stackText = ui::MakeText(root, {.name = "StackText",
                                                  .anchors = Anchors::At(1.0f, 0.5f),
                                                  .pivot = {1.0f, 0.5f},
                                                  .position = {-16, 0},
                                                  .size = {96, 60},
                                                  .fontSize = 34,
                                                  .alignment = TextAnchor::MiddleRight,
                                                  .color = COUNT_TEXT});

            auto& element = root.AddComponent<debug::LogElementController>();
            element.errorTextColor = ERROR_TEXT;
            element.logText = &logText;
            element.stackText = &stackText;
            button.onClick.AddListener(&element, &debug::LogElementController::ShowFullLogButtonClicked);
        },
        [] { return std::make_unique<RectTransform>(); });
}

// Makes one row of the control list. Only the label is handed to the controller, and no click
// listener is attached here.
Prefab DebugControlButtonPrefab() {
    return Prefab(
        "DebugControlButton",
        [](GameObject& root) {
            ListItemRoot(root, CONTROL_HEIGHT);
            Image& background = root.AddComponent<Image>();
            background.SetSprite("button_blue");
            background.type = Image::Type::Sliced;
            root.AddComponent<Button>();
            Text& label =
                ui::MakeText(root, {.name = "Label", .anchors = Anchors::Stretch(), .fontSize = 44});
            root.AddComponent<debug::DebugControlButton>().label = &label;
        },
        [] { return std::make_unique<RectTransform>(); });
}

// Assembles the whole overlay and returns its canvas root. The manager is added to the root last,
// once the buttons and views it points to exist.
GameObject& BuildDebugOverlay() {
    GameObject& root =
        ui::MakeOverlayCanvas({.name = "DebugCanvas", .sortingOrder = DEBUG_OVERLAY_SORT_ORDER});
    RectTransform& safeArea = ui::MakeRect(root, {.name = "SafeArea", .anchors = Anchors::Stretch()});
    safeArea.gameObject().AddComponent<game::NotchSafeArea>();

    // The open button is a sibling of the main view, not its child, so hiding the main view leaves
    // it in place. Being made first, it is covered when the view opens.
    Button& open = ui::MakeButton(safeArea, {.name = "ShowDebugButton",
                                             .anchors = Anchors::At(0.0f, 1.0f),
                                             .pivot = {0.0f, 1.0f},
                                             .position = {20, -20},
                                             .size = {150, 76},
                                             .sprite = "button_grey",
                                             .color = OPEN_BUTTON,
                                             .label = "Debug",
                                             .fontSize = 32});

    auto& mainView = MakeView(safeArea, "MainView", 0.0f, true);
    ui::MakeImage(
        mainView,
        {.name = "Background", .anchors = Anchors::Stretch(), .sprite = "white", .color = VIEW_BACKGROUND});
    const Header header = BuildHeader(mainView.transform());
    auto& logView = BuildLogView(mainView.transform());
    auto& controlsView = BuildControlsView(mainView.transform());
    BuildDetailsView(mainView.transform());

    auto& overlay = root.AddComponent<debug::DebugCanvasManager>();
    overlay.showDebugButton = &open;
    overlay.hideDebugButton = &header.close;
    overlay.showLogsButton = &header.logsTab;
    overlay.showControlsButton = &header.controlsTab;
    overlay.mainView = &mainView;
    overlay.logView = &logView;
    overlay.controlsView = &controlsView;
    return root;
}

}  // namespace content
