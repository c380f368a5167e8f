/*
 * Builds the profile, name change, settings and toast popups under one parent. For each of them,
 * MakePopup gives back the popup component and its panel: the widgets go onto the panel, and
 * references to them are then stored in the component. Values such as name, points, rank and
 * message are made as empty texts, and no switch is given a starting state here. Nothing here
 * links one popup to another; the profile popup just receives the button that leads to the name
 * change.
 */
#include <string>

#include "content/prefabs/HomeButtons.h"
#include "content/prefabs/HomeStyle.h"
#include "content/scenes/home/HomeParts.h"
#include "content/ui/PopupBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/home/profile/NameChangePopup.h"
#include "game/home/profile/SettingsPopup.h"
#include "game/home/profile/ToastMessagePopup.h"
#include "game/home/profile/UserInfoPopup.h"

namespace content::home {

using namespace engine;

namespace {

// Longest text the name field takes: above the accepted 12 elements, so a long name meets the
// popup's refusal instead of being cut silently.
constexpr int NAME_FIELD_LIMIT = 16;
// A faint blue tint sets the typing field apart from the untinted rows that use the same sprite.
const Color FIELD_TINT{0.95f, 0.96f, 1.0f, 1.0f};

// A row of the profile: icon, caption and value.
Text& InfoRow(Image& panel, const std::string& name, const std::string& icon, const std::string& caption,
              float y) {
    // The row is decoration and lets taps through.
    Image& row = ui::MakeImage(panel, {.name = name,
                                       .position = {0, y},
                                       .size = {720, 130},
                                       .sprite = "panel_light",
                                       .type = Image::Type::Sliced,
                                       .raycastTarget = false});
    ui::MakeImage(row, {.name = "Icon",
                        .anchors = Anchors::At(0.0f, 0.5f),
                        .position = {76, 0},
                        .size = {84, 84},
                        .sprite = icon,
                        .raycastTarget = false});
    // The caption hangs from the row's left edge and the value from its right edge, both pivoted
    // on that side, so longer texts grow towards the middle.
    ui::MakeText(row, {.name = "Caption",
                       .anchors = Anchors::At(0.0f, 0.5f),
                       .pivot = {0.0f, 0.5f},
                       .position = {140, 0},
                       .size = {300, 70},
                       .text = caption,
                       .fontSize = 42,
                       .alignment = TextAnchor::MiddleLeft,
                       .color = TEXT_MUTED,
                       .wrapping = false});
    // The value text is returned empty for the caller to pass to its popup; the icon and caption
    // are fixed from here on.
    return ui::MakeText(row, {.name = "Value",
                              .anchors = Anchors::At(1.0f, 0.5f),
                              .pivot = {1.0f, 0.5f},
                              .position = {-40, 0},
                              .size = {280, 80},
                              .fontSize = 52,
                              .alignment = TextAnchor::MiddleRight,
                              .color = TEXT_DARK,
                              .wrapping = false});
}

// The change button, the name and both row values end up in the component's fields. A widget added
// here stays fixed decoration unless it is stored there too.
void BuildUserInfoPopup(RectTransform& popups) {
    auto [popup, panel] = ui::MakePopup<game::UserInfoPopup>(
        popups, {.name = "UserInfoPopup", .panelSize = {860, 1040}, .title = "Profile"});
    ui::MakeImage(panel, {.name = "Avatar",
                          .position = {0, 260},
                          .size = {180, 180},
                          .sprite = "icon_user",
                          .raycastTarget = false});
    // Rich text is off because the name is the user's own input: a name such as "<b>Al" appears
    // with its brackets instead of turning bold.
    Text& name = ui::MakeText(panel, {.name = "UserName",
                                      .position = {0, 110},
                                      .size = {720, 90},
                                      .fontSize = 64,
                                      .color = TEXT_DARK,
                                      .wrapping = false,
                                      .richText = false});
    // The rows are 130 high and 150 apart, which leaves a gap of 20. A third row at the same pitch
    // would belong at -340.
    Text& points = InfoRow(panel, "Points", "icon_trophy", "Points", -40);
    Text& rank = InfoRow(panel, "Rank", "icon_medal", "Rank", -190);
    Button& change = ui::MakeButton(panel, {.name = "ChangeNameButton",
                                            .anchors = Anchors::Bottom(),
                                            .position = {0, 120},
                                            .size = {540, 150},
                                            .sprite = "button_blue",
                                            .label = "Change Name",
                                            .fontSize = 54});
    AddPressFeedback(change);

    popup.nameChangeOpener = change;
    popup.userName = name;
    popup.pointText = points;
    popup.rankingText = rank;
}

// The field is built from the outside in: background image, then the two texts inside it, then the
// input component that joins them. The popup gets the input component and not the text, so it
// reads the name through the field.
void BuildNameChangePopup(RectTransform& popups) {
    auto [popup, panel] = ui::MakePopup<game::NameChangePopup>(
        popups, {.name = "NameChangePopup", .panelSize = {860, 760}, .title = "Change Name"});
    // The range is plain text and is not derived from the popup's check or from NAME_FIELD_LIMIT.
    // When the accepted length changes, this line has to be changed by hand.
    ui::MakeText(panel, {.name = "Hint",
                         .position = {0, 140},
                         .size = {720, 60},
                         .text = "3 to 12 characters",
                         .fontSize = 38,
                         .color = TEXT_MUTED});
    Image& field = ui::MakeImage(panel, {.name = "NameField",
                                         .position = {0, 20},
                                         .size = {700, 130},
                                         .sprite = "panel_light",
                                         .color = FIELD_TINT,
                                         .type = Image::Type::Sliced});
    // The texts are 60 narrower than the field, 640 of its 700, to keep letters off the rounded
    // ends. Rich text is off so that typed tags stay visible as characters.
    Text& typed = ui::MakeText(field, {.name = "Text",
                                       .anchors = Anchors::Stretch(),
                                       .size = {-60, 0},
                                       .fontSize = 56,
                                       .alignment = TextAnchor::MiddleLeft,
                                       .color = TEXT_DARK,
                                       .wrapping = false,
                                       .richText = false});
    // Box, font size and alignment repeat those of the typed text, so the prompt stands exactly
    // where the name will appear. Change them in both places.
    Text& placeholder = ui::MakeText(field, {.name = "Placeholder",
                                             .anchors = Anchors::Stretch(),
                                             .size = {-60, 0},
                                             .text = "Your name",
                                             .fontSize = 56,
                                             .alignment = TextAnchor::MiddleLeft,
                                             .color = TEXT_MUTED,
                                             .wrapping = false});
    Button& ok = ui::MakeButton(panel, {.name = "OkButton",
                                        .anchors = Anchors::Bottom(),
                                        .position = {0, 120},
                                        .size = {420, 150},
                                        .sprite = "button_green",
                                        .label = "OK",
                                        .fontSize = 64});
    AddPressFeedback(ok);

    // The component goes on the background image's object, so a tap anywhere in the box can start
    // typing.
    auto& input = field.gameObject().AddComponent<InputField>();
    input.textComponent = typed;
    input.placeholder = placeholder;
    // The limit stops typing at 16. A name of 14 characters can therefore be entered in full and
    // is left to the popup to refuse.
    input.characterLimit = NAME_FIELD_LIMIT;
    popup.okButton = ok;
    popup.inputText = input;
}

// An on/off switch: the grey pill, covered by the green one while on.
Toggle& Switch(Image& row, const std::string& name) {
    // The track keeps taking taps, as it is the object that carries the Toggle. Turning its
    // raycast target off would leave the switch dead.
    Image& track = ui::MakeImage(row, {.name = name,
                                       .anchors = Anchors::At(1.0f, 0.5f),
                                       .position = {-140, 0},
                                       .size = {200, 100},
                                       .sprite = "switch_off"});
    // The green picture fills the track completely and hides it while shown. It ignores taps so
    // that they land on the track below.
    Image& on = ui::MakeImage(
        track, {.name = "On", .anchors = Anchors::Stretch(), .sprite = "switch_on", .raycastTarget = false});
    Toggle& toggle = track.gameObject().AddComponent<Toggle>();
    // The toggle shows and hides this graphic with its state, so no code here swaps the sprites.
    toggle.graphic = on;
    return toggle;
}

// Builds a row with an icon on a blue plate, a caption and a switch, and returns the switch's
// toggle. The row and its pictures let taps through, so tapping the caption side does not flip the
// setting by way of them.
Toggle& SettingRow(Image& panel, const std::string& name, const std::string& icon, const std::string& caption,
                   float y) {
    Image& row = ui::MakeImage(panel, {.name = name,
                                       .position = {0, y},
                                       .size = {720, 160},
                                       .sprite = "panel_light",
                                       .type = Image::Type::Sliced,
                                       .raycastTarget = false});
    ui::MakeImage(row, {.name = "Icon",
                        .anchors = Anchors::At(0.0f, 0.5f),
                        .position = {80, 0},
                        .size = {96, 96},
                        .sprite = icon,
                        .raycastTarget = false});
    // The plate is made after the icon and would cover it, so it is moved to the front of the
    // row's child list, which is drawn first. It shares the icon's position and is 24 larger,
    // which leaves a blue rim around it.
    ui::MakeImage(row, {.name = "IconPlate",
                        .anchors = Anchors::At(0.0f, 0.5f),
                        .position = {80, 0},
                        .size = {120, 120},
                        .sprite = "button_blue",
                        .type = Image::Type::Sliced,
                        .raycastTarget = false})
        .transform()
        .SetAsFirstSibling();
    // The caption runs from 160 to 440, which leaves the right 280 of the 720 wide row to the
    // switch.
    ui::MakeText(row, {.name = "Caption",
                       .anchors = Anchors::At(0.0f, 0.5f),
                       .pivot = {0.0f, 0.5f},
                       .position = {160, 0},
                       .size = {280, 80},
                       .text = caption,
                       .fontSize = 48,
                       .alignment = TextAnchor::MiddleLeft,
                       .color = TEXT_DARK,
                       .wrapping = false});
    // The switch is named after its row, so "Sound" gives "SoundToggle" and the two stay distinct
    // in the scene.
    return Switch(row, name + "Toggle");
}

void BuildSettingsPopup(RectTransform& popups) {
    auto [popup, panel] = ui::MakePopup<game::SettingsPopup>(
        popups, {.name = "SettingsPopup", .panelSize = {860, 660}, .title = "Settings"});
    // The rows are 160 high and 200 apart, a gap of 40. The popup stores the toggles alone; icons
    // and captions do not change with the setting.
    Toggle& sound = SettingRow(panel, "Sound", "icon_sound_on", "Sound", 50);
    Toggle& haptics = SettingRow(panel, "Haptics", "icon_vibration", "Vibration", -150);
    popup.soundToggle = sound;
    popup.hapticToggle = haptics;
}

// Unlike the other popups this one has no title, close button or backdrop, so it offers the user
// nothing to dismiss it with and leaves the screen behind it undimmed. It sits 560 below the
// middle, away from the centred panels.
void BuildToast(RectTransform& popups) {
    auto [toast, panel] = ui::MakePopup<game::ToastMessagePopup>(popups, {.name = "ToastMessagePopup",
                                                                          .panelPosition = {0, -560},
                                                                          .panelSize = {960, 170},
                                                                          .panelSprite = "panel_dark",
                                                                          .closeButton = false,
                                                                          .backdrop = false});
    // A toast only informs: taps go through it.
    panel.raycastTarget = false;
    // The message box is the panel less 60 in width and 20 in height, so 900 by 150. Wrapping is
    // not switched off as it is for the names, since a message may need a second line.
    Text& message = ui::MakeText(panel, {.name = "Message",
                                         .anchors = Anchors::Stretch(),
                                         .size = {-60, -20},
                                         .fontSize = 46,
                                         .color = TEXT_LIGHT});
    toast.messageLabel = message;
}

}  // namespace

// The order matters for drawing: later siblings lie over earlier ones. The name change popup
// therefore covers the profile it is reached from, and the toast, built last, stays visible over
// all the others.
void BuildProfilePopups(RectTransform& popups) {
    BuildUserInfoPopup(popups);
    BuildNameChangePopup(popups);
    BuildSettingsPopup(popups);
    BuildToast(popups);
}

}  // namespace content::home
