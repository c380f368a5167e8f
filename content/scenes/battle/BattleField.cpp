#include "content/scenes/battle/BattleField.h"

#include <string>

#include "content/prefabs/AimTemplates.h"
#include "content/prefabs/BattleScreenStyle.h"
#include "content/prefabs/UnitTemplate.h"
#include "content/scenes/ObjectBuilder.h"
#include "content/ui/UiBuilder.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/UIOutline.h"
#include "game/battle/aiming/DragIndicatorUIController.h"
#include "game/battle/aiming/DragManager.h"
#include "game/battle/aiming/ShootManager.h"
#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/areas/FieldSpawnInputHandler.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/areas/WorldRaycaster.h"
#include "game/battle/bullets/AreaTriggerController.h"
#include "game/battle/hand/TutorialHand.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/opponent/EnemyShootHandler.h"
#include "game/battle/sides/SideColouring.h"
#include "game/battle/spawning/CharacterSpawnPointHandler.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/battle/turns/FightManager.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/battle/turns/PlayerSpawnAreasHandler.h"
#include "game/framework/view/CameraLooker.h"

namespace content {

using namespace engine;

namespace {

// The line of areas: the player's toward -x, the opposing side's toward +x, none at the origin.
constexpr float AREA_X[3] = {6.5f, 13.0f, 19.5f};
constexpr int GRID_COLUMNS = 6;
constexpr int GRID_ROWS = 5;
constexpr float GRID_SPACING = 1.1f;
// Half the grid's extent: columns along x, rows along z.
constexpr float GRID_HALF_X = (GRID_COLUMNS - 1) * GRID_SPACING * 0.5f;
constexpr float GRID_HALF_Z = (GRID_ROWS - 1) * GRID_SPACING * 0.5f;
constexpr float CANVAS_PIXEL = 0.01f;
// The labels beside an area read at phone size through the field view: about 0.9 screen pixels
// per canvas pixel on the farthest area.
constexpr float LABEL_PIXEL = 0.02f;
constexpr Vector2 LABEL_CANVAS_SIZE{300, 110};
constexpr Vector2 SELECT_SIZE{196, 96};
// Between the grid's edge and the labels, room for the units standing at that edge.
constexpr float LABEL_GAP = 1.3f;
constexpr Vector2 COOLDOWN_SIZE{SELECT_SIZE.x, 80};
// The opposing side's label holds only the rest, no wider than it, nearer the grid and toward the
// player's side (down the field view, left in the aim): clear of the opponent's plate and hearts
// over the farthest area, and inside the aim at the nearest one.
constexpr Vector2 OPPOSING_LABEL_CANVAS_SIZE = COOLDOWN_SIZE;
constexpr float OPPOSING_LABEL_FORWARD = 2.5f;
constexpr float OPPOSING_LABEL_GAP = 0.8f;
constexpr float COUNT_PIXEL = 0.022f;
// Around the grid's points: along the line less, so that neighbouring fields stay apart.
constexpr float FIELD_MARGIN_X = 0.8f;
constexpr float FIELD_MARGIN_Z = 1.6f;
constexpr float GROUND_PADDING = 2.5f;
// The hit box starts at the area's front edge and grows backward with the fill. An area's own
// point (where guided bullets home in) sits inside the smallest box, short of the middle.
constexpr float FRONT_EDGE = GRID_HALF_X + 0.5f;
constexpr float BOX_FULL_DEPTH = (2.0f * GRID_HALF_X + 1.0f) / 4.33f;
constexpr float ROOT_INSIDE_BOX = 0.75f;
constexpr float ROOT_FROM_MIDDLE = FRONT_EDGE - ROOT_INSIDE_BOX;
static_assert(ROOT_INSIDE_BOX < BOX_FULL_DEPTH, "an area's point must lie inside its smallest hit box");
// The opposing aim is framed with the squad right of the middle: the drag camera stands right
// of its target.
constexpr float OPPOSING_AIM_FRAME_SHIFT = 8.0f;

constexpr float FIELD_VIEW_PITCH = 55.0f;
constexpr float FIELD_VIEW_YAW = 80.0f;
constexpr float FIELD_VIEW_FOV = 24.0f;
// Distance and field of view work as a pair: a narrow 24 degrees seen from 104 away keeps near and
// far areas close to the same size. Changing one alone changes how much of the field fits.
constexpr float FIELD_VIEW_DISTANCE = 104.0f;
constexpr Vector3 FIELD_VIEW_TARGET{-1.5f, 0.0f, 0.0f};

// The preview follows the flight: its gravity term is half the gravity, as in the physics.
constexpr int PREVIEW_DOTS = 20;
constexpr float PREVIEW_HEIGHT_MULTIPLIER = 0.5f;
// The aim goes toward the other side and from level up to straight up.
constexpr float AIM_X_MIN = 0.15f;
constexpr float AIM_X_MAX = 1.0f;
constexpr float AIM_Y_MIN = -0.1f;
constexpr float AIM_Y_MAX = 1.0f;
constexpr float DRAG_LINE_WIDTH = 0.25f;
constexpr float DRAG_LINE_LENGTH = 4.0f;
const Color DRAG_LINE_COLOUR{1.0f, 1.0f, 1.0f, 0.7f};

// The field markings by side; the sprite holds their translucency.
const battle::SideColours FIELD_MARKING{{0.4f, 0.66f, 1.0f, 1.0f}, {1.0f, 0.45f, 0.36f, 1.0f}};
const Color LABEL_BACK{0.08f, 0.09f, 0.12f, 0.9f};
const Color COUNT_TEXT{1.0f, 0.95f, 0.55f, 1.0f};

struct AreaParts {
    GameObject* root;
    Transform* labels;
};

// The hit box grows from the area's front edge toward its back as the grid fills; `backward`
// is -1 for the player's areas, +1 for the opposing side's. Its controller sits on the box's
// object, which hears the bullets enter.
void BuildAreaTrigger(Transform& area, float frontX, float backward) {
    GameObject& box =
        objects::MakeObject({.name = "AreaTrigger", .parent = &area, .position = {frontX, 0, 0}});
    BoxCollider& collider = box.AddComponent<BoxCollider>();
    collider.isTrigger = true;
    collider.size = {BOX_FULL_DEPTH, 1.0f, 2.0f * GRID_HALF_Z + 1.5f};
    // The centre lies half a depth behind the front edge, which keeps the front face at the
    // object's origin. For the first player area the box starts at x = -3.25 and reaches back to
    // about -4.75, around the area's point at -4.
    collider.center = {backward * BOX_FULL_DEPTH * 0.5f, 0.5f, 0.0f};
    game::AreaTriggerController& trigger = box.AddComponent<game::AreaTriggerController>();
    trigger.Trigger = &box;
}

// The ground canvas reaches well past its field image: the renderer draws a world canvas by its
// farthest corner, and the ground must go before every unit standing on it. The marking takes
// the colour of the side it stands for.
Image& BuildGround(Transform& area, const std::string& name, game::SideColouring& colouring, bool opponent) {
    const Vector2 field{(2 * GRID_HALF_X + FIELD_MARGIN_X) / CANVAS_PIXEL,
                        (2 * GRID_HALF_Z + FIELD_MARGIN_Z) / CANVAS_PIXEL};
    GameObject& canvas = ui::MakeWorldCanvas({.name = name,
                                              .parent = &area,
                                              .position = {0, 0.02f, 0},
                                              .eulerAngles = {90, 0, 0},
                                              .size = field + Vector2(2.0f * GROUND_PADDING / CANVAS_PIXEL),
                                              .pixelSize = CANVAS_PIXEL,
                                              .raycaster = false});
    Image& marking = ui::MakeImage(canvas, {.name = "FieldImage",
                                            .size = field,
                                            .sprite = "field_zone",
                                            .color = opponent ? FIELD_MARKING.pros : FIELD_MARKING.cops,
                                            .type = Image::Type::Sliced,
                                            .raycastTarget = false});
    colouring.graphics.push_back({&marking, FIELD_MARKING.cops, FIELD_MARKING.pros, opponent});
    return marking;
}

// Upright beside the area, on the camera's right of it, standing on the ground clear of the
// units at the grid's edge, `alongX` from the area's middle: the player's with the kind's icon at
// its left and the select button or the cooldown at its right, the opposing side's with the
// cooldown only.
Transform& BuildLabels(Transform& area, Vector2 size, float alongX, float gap) {
    const Vector2 half = size * (LABEL_PIXEL * 0.5f);
    GameObject& canvas = ui::MakeWorldCanvas({.name = "LabelCanvas",
                                              .parent = &area,
                                              .position = {alongX, half.y, -(GRID_HALF_Z + gap + half.x)},
                                              .size = size,
                                              .pixelSize = LABEL_PIXEL,
                                              .raycaster = false});
    canvas.AddComponent<game::CameraLooker>();
    canvas.AddComponent<game::WorldRaycaster>().SortOrder = LABEL_CANVAS_SORT_ORDER;
    return canvas.transform();
}

// At the labels' right end.
RectTransform& BuildCooldownPanel(Transform& labels, Vector2 size, Text*& text) {
    Image& panel = ui::MakeImage(labels, {.name = "CoolDownPanel",
                                          .anchors = Anchors::At(1.0f, 0.5f),
                                          .pivot = {1.0f, 0.5f},
                                          .size = size,
                                          .sprite = "panel_dark",
                                          .color = LABEL_BACK,
                                          .type = Image::Type::Sliced,
                                          .raycastTarget = false});
    text = &ui::MakeText(
        panel, {.name = "CooldownText", .anchors = Anchors::Stretch(), .text = "1 turn", .fontSize = 50});
    return ui::RectOf(panel);
}

// Shared by both sides. It starts at the height the area class names as the beginning of the count
// text's movement, and is switched off after its text is made, so the "+0" is not seen at the
// start.
Transform& BuildCountPanel(Transform& area) {
    GameObject& canvas =
        ui::MakeWorldCanvas({.name = "SpawnCountTextPanel",
                             .parent = &area,
                             .position = {0, game::BaseCharacterArea::COUNT_TEXT_FROM_HEIGHT, 0},
                             .size = {300, 130},
                             .pixelSize = COUNT_PIXEL,
                             .raycaster = false});
    canvas.AddComponent<game::CameraLooker>();
    ui::MakeText(canvas, {.name = "CountText",
                          .anchors = Anchors::Stretch(),
                          .text = "+0",
                          .fontSize = 100,
                          .color = COUNT_TEXT});
    canvas.SetActive(false);
    return canvas.transform();
}

// Puts a grid of 6 by 5 points on the area's root. `start` is the corner where filling begins;
// `reverseStart` is the opposite corner in z, or null for a side that fills from one edge only.
game::CharacterSpawnPointHandler& AddGrid(GameObject& area, Transform& start, Transform* reverseStart,
                                          bool opposing) {
    game::CharacterSpawnPointHandler& grid = area.AddComponent<game::CharacterSpawnPointHandler>();
    grid.width = GRID_COLUMNS;
    grid.height = GRID_ROWS;
    grid.spacing = GRID_SPACING;
    grid.isEnemySpawnPoints = opposing;
    grid.spawnStartPos = &start;
    grid.reverseSpawnStartPos = reverseStart;
    // Has to come last, since the points are laid out from the size, spacing and start corners set
    // above.
    grid.GeneratePoints();
    return grid;
}

game::PlayerCharacterAreaController& BuildPlayerArea(Transform& field, int index,
                                                     game::SideColouring& colouring) {
    GameObject& area = objects::MakeObject({.name = "PlayerArea" + std::to_string(index),
                                            .parent = &field,
                                            .position = {-AREA_X[index] + ROOT_FROM_MIDDLE, 0, 0}});
    Transform& root =
        objects::MakeObject(
            {.name = "Middle", .parent = &area.transform(), .position = {-ROOT_FROM_MIDDLE, 0, 0}})
            .transform();
    // Columns fill from the front (+x) backward; rows from the back (+z) or the front (-z) edge.
    Transform& start = objects::MakeObject(
                           {.name = "SpawnStart", .parent = &root, .position = {GRID_HALF_X, 0, GRID_HALF_Z}})
                           .transform();
    Transform& reverseStart =
        objects::MakeObject(
            {.name = "ReverseSpawnStart", .parent = &root, .position = {GRID_HALF_X, 0, -GRID_HALF_Z}})
            .transform();
    Transform& dragCamTarget =
        objects::MakeObject({.name = "DragCamTarget", .parent = &root, .position = {0, 1, 0}}).transform();

    Image& fieldImg = BuildGround(root, "FieldCanvas", colouring, false);
    Transform& ground = *fieldImg.transform().parent();
    ground.gameObject().AddComponent<game::WorldRaycaster>().SortOrder = FIELD_CANVAS_SORT_ORDER;
    // Invisible, but it takes the pointer; the area closes it on its first frame.
    Image& surface = ui::MakeImage(
        ground, {.name = "DragSurface", .size = ui::RectOf(fieldImg).sizeDelta(), .color = {1, 1, 1, 0}});
    RectTransform& handTarget =
        ui::MakeRect(ground, {.name = "TutorialHandTarget", .position = {220, 0}, .size = {10, 10}});
    RectTransform& handSlot =
        ui::MakeRect(ground, {.name = "TutorialHand", .position = {-200, 0}, .size = {120, 120}});
    Image& hand = ui::MakeImage(
        handSlot,
        {.name = "Hand", .anchors = Anchors::Stretch(), .sprite = "icon_hand", .raycastTarget = false});

    Transform& labels = BuildLabels(root, LABEL_CANVAS_SIZE, 0.0f, LABEL_GAP);
    Image& icon = ui::MakeImage(labels, {.name = "CharIcon",
                                         .anchors = Anchors::At(0.0f, 0.5f),
                                         .pivot = {0.0f, 0.5f},
                                         .position = {8, 0},
                                         .size = {88, 88},
                                         .active = false,
                                         .raycastTarget = false});
    Image& frame = ui::MakeImage(icon, {.name = "Frame",
                                        .anchors = Anchors::Stretch(),
                                        .size = {14, 14},
                                        .sprite = "ring",
                                        .color = battle::SIDE_FRAME.cops,
                                        .raycastTarget = false});
    colouring.graphics.push_back({&frame, battle::SIDE_FRAME.cops, battle::SIDE_FRAME.pros, false});
    // Centred on its own point: taps aim at a control's point.
    Button& select = ui::MakeButton(labels, {.name = "SelectButton",
                                             .anchors = Anchors::At(1.0f, 0.5f),
                                             .position = {-SELECT_SIZE.x * 0.5f, 0},
                                             .size = SELECT_SIZE,
                                             .sprite = "button_green",
                                             .label = "Select",
                                             .fontSize = 50});
    Text* cooldownText = nullptr;
    RectTransform& cooldown = BuildCooldownPanel(labels, COOLDOWN_SIZE, cooldownText);
    // Shown only while the area is empty, where its icon and button would stand.
    Text& tutorialText = ui::MakeText(labels, {.name = "TutorialText",
                                               .size = {LABEL_CANVAS_SIZE.x, 80},
                                               .active = false,
                                               .text = "Drag to place",
                                               .fontSize = 48,
                                               .wrapping = false});
    UIOutline& rim = tutorialText.gameObject().AddComponent<UIOutline>();
    rim.effectColor = LABEL_BACK;
    rim.distance = 3.0f;
    Transform& countPanel = BuildCountPanel(root);
    BuildAreaTrigger(area.transform(), ROOT_INSIDE_BOX, -1.0f);

    AddGrid(area, start, &reverseStart, false);
    game::FieldSpawnInputHandler& drag = surface.gameObject().AddComponent<game::FieldSpawnInputHandler>();
    drag.dragThreshold = FIELD_DRAG_THRESHOLD;
    game::TutorialHand& tutorialHand = handSlot.gameObject().AddComponent<game::TutorialHand>();
    tutorialHand.img = &hand;
    game::PlayerCharacterAreaController& controller =
        area.AddComponent<game::PlayerCharacterAreaController>();
    controller.coolDownPanel = &cooldown;
    controller.cooldownText = cooldownText;
    controller.spawnCountTextPanel = &countPanel;
    controller.fieldSpawnInput = &drag;
    controller.button = &select;
    controller.dragCamTarget = &dragCamTarget;
    controller.charIcon = &icon;
    controller.fieldImg = &fieldImg;
    controller.tutorialHand = &tutorialHand;
    controller.tutorialText = &ui::RectOf(tutorialText);
    controller.tutorialHandTarget = &handTarget;
    return controller;
}

game::EnemyCharacterAreaController& BuildOpposingArea(Transform& field, int index,
                                                      game::CharacterSpawnPointHandler*& grid,
                                                      game::SideColouring& colouring) {
    GameObject& area = objects::MakeObject({.name = "OpposingArea" + std::to_string(index),
                                            .parent = &field,
                                            .position = {AREA_X[index] - ROOT_FROM_MIDDLE, 0, 0}});
    Transform& root =
        objects::MakeObject(
            {.name = "Middle", .parent = &area.transform(), .position = {ROOT_FROM_MIDDLE, 0, 0}})
            .transform();
    // Columns fill from the front (-x) backward, rows from the front (-z) edge.
    Transform& start =
        objects::MakeObject(
            {.name = "SpawnStart", .parent = &root, .position = {-GRID_HALF_X, 0, -GRID_HALF_Z}})
            .transform();
    Transform& target =
        objects::MakeObject({.name = "Target", .parent = &root, .position = {0, 1, 0}}).transform();
    Transform& dragCamTarget =
        objects::MakeObject(
            {.name = "DragCamTarget", .parent = &root, .position = {-OPPOSING_AIM_FRAME_SHIFT, 1, 0}})
            .transform();
    Transform& origin =
        objects::MakeObject({.name = "Origin", .parent = &root, .position = {-GRID_HALF_X, 1, 0}})
            .transform();
    // Misses land short of the player's front area and in the open ground past it.
    Transform& missShort =
        objects::MakeObject(
            {.name = "MissTargetShort", .parent = &root, .position = {-AREA_X[index] - 2.0f, 0, 0}})
            .transform();
    Transform& missLong =
        objects::MakeObject({.name = "MissTargetLong",
                             .parent = &root,
                             .position = {-AREA_X[index] - AREA_X[2] - GRID_HALF_X - 3.0f, 0, 0}})
            .transform();

    BuildGround(root, "FieldCanvas", colouring, true);
    Transform& labels =
        BuildLabels(root, OPPOSING_LABEL_CANVAS_SIZE, -OPPOSING_LABEL_FORWARD, OPPOSING_LABEL_GAP);
    Text* cooldownText = nullptr;
    RectTransform& cooldown = BuildCooldownPanel(labels, OPPOSING_LABEL_CANVAS_SIZE, cooldownText);
    Transform& countPanel = BuildCountPanel(root);
    BuildAreaTrigger(area.transform(), -ROOT_INSIDE_BOX, 1.0f);

    grid = &AddGrid(area, start, nullptr, true);
    game::EnemyCharacterAreaController& controller = area.AddComponent<game::EnemyCharacterAreaController>();
    controller.coolDownPanel = &cooldown;
    controller.cooldownText = cooldownText;
    controller.spawnCountTextPanel = &countPanel;
    controller.Target = &target;
    controller.dragCamTarget = &dragCamTarget;
    controller.Origin = &origin;
    controller.missTargets = {&missShort, &missLong};
    return controller;
}

// Called once both sides' areas exist. It reads only the player areas from `built`, so the bullet
// camera target may still be unset at this point.
void BuildManagers(const BattleField& built,
                   const std::vector<game::CharacterSpawnPointHandler*>& opposingGrids) {
    GameObject::Create("GameTurnManager").AddComponent<game::GameTurnManager>().maxTurnCount = MAX_TURN_COUNT;
    GameObject::Create("FightManager").AddComponent<game::FightManager>();
    GameObject::Create("CharacterPlaceHandler").AddComponent<game::CharacterPlaceHandler>();
    GameObject::Create("EnemyShootHandler").AddComponent<game::EnemyShootHandler>();

    game::PlayerSpawnAreasHandler& handler =
        GameObject::Create("PlayerSpawnAreasHandler").AddComponent<game::PlayerSpawnAreasHandler>();
    // Keeps the build order, so index 0 is the area nearest the middle of the field.
    handler.characterAreaControllers = built.playerAreas;

    game::PlayerCharacterSpawner& player =
        GameObject::Create("PlayerCharacterSpawner").AddComponent<game::PlayerCharacterSpawner>();
    player.characterControllerTemplate = prefabs::UnitTemplate();
    game::EnemyCharacterSpawner& opposing =
        GameObject::Create("EnemyCharacterSpawner").AddComponent<game::EnemyCharacterSpawner>();
    // Both spawners use the same unit template; this flag is what marks the units of this one as
    // the opposing side's.
    opposing.isEnemySpawner = true;
    opposing.characterControllerTemplate = prefabs::UnitTemplate();
    for (game::CharacterSpawnPointHandler* grid : opposingGrids)
        opposing.characterSpawnPoints.emplace_back(grid);
}

// The player's aim with its preview dots, the line of the drag, and the shots with the point
// the bullet camera follows.
Transform& BuildAimAndShot() {
    // Returns the shot target so that the caller can pass it on to the camera rig. The same object
    // goes to the ShootManager, so shots and bullet camera work with one point.
    GameObject& drag = GameObject::Create("DragManager");
    game::DragManager& aim = drag.AddComponent<game::DragManager>();
    aim.indicatorTemplate = prefabs::PreviewDotTemplate();
    aim.previousIndicatorTemplate = prefabs::PreviousShotDotTemplate();
    aim.indicatorsCount = PREVIEW_DOTS;
    aim.heightMultiplier = PREVIEW_HEIGHT_MULTIPLIER;
    aim.xMinOffet = AIM_X_MIN;
    aim.xMaxOffet = AIM_X_MAX;
    aim.yMinOffet = AIM_Y_MIN;
    aim.yMaxOffet = AIM_Y_MAX;

    GameObject& line = GameObject::Create("DragLine");
    LineRenderer& renderer = line.AddComponent<LineRenderer>();
    renderer.startWidth = DRAG_LINE_WIDTH;
    // The line tapers from 0.25 to 0.1 wide while its alpha falls from 0.7 to 0.2, so its far end
    // looks lighter.
    renderer.endWidth = DRAG_LINE_WIDTH * 0.4f;
    renderer.startColor = DRAG_LINE_COLOUR;
    renderer.endColor = {DRAG_LINE_COLOUR.r, DRAG_LINE_COLOUR.g, DRAG_LINE_COLOUR.b, 0.2f};
    line.AddComponent<game::DragIndicatorUIController>().maxDistance = DRAG_LINE_LENGTH;

    // Has no parent, so its position is a world position: the middle of the field, 1 unit up,
    // until it is moved.
    Transform& bulletCamTarget =
        objects::MakeObject({.name = "BulletCamTarget", .position = {0, 1, 0}}).transform();
    game::ShootManager& shots = GameObject::Create("ShootManager").AddComponent<game::ShootManager>();
    shots.bulletCamTarget = &bulletCamTarget;
    return bulletCamTarget;
}

}  // namespace

FieldView BattleFieldView() {
    // From behind the player's side and a little to its right, so the two sides face each other
    // across the screen while the line of areas runs up it.
    const Vector3 angles{FIELD_VIEW_PITCH, FIELD_VIEW_YAW, 0.0f};
    // Turns the angles into a direction, then steps back along it from the target, so the target
    // is in the middle of the view whatever the angles are. With pitch 55 and yaw 80 the camera
    // ends up near (-60, 85, -10), high behind the player's side.
    const Vector3 forward = Euler(angles) * VECTOR3_FORWARD;
    return {.position = FIELD_VIEW_TARGET - forward * FIELD_VIEW_DISTANCE,
            .eulerAngles = angles,
            .fieldOfView = FIELD_VIEW_FOV};
}

BattleField BuildBattleField() {
    Transform& field = objects::MakeObject({.name = "Field"}).transform();
    game::SideColouring& colouring = field.gameObject().AddComponent<game::SideColouring>();
    BattleField built;
    for (int i = 0; i < 3; ++i) built.playerAreas.emplace_back(&BuildPlayerArea(field, i, colouring));
    std::vector<game::CharacterSpawnPointHandler*> opposingGrids(3, nullptr);
    for (int i = 0; i < 3; ++i)
        built.opposingAreas.emplace_back(&BuildOpposingArea(field, i, opposingGrids[size_t(i)], colouring));
    BuildManagers(built, opposingGrids);
    built.bulletCamTarget = &BuildAimAndShot();
    return built;
}

}  // namespace content
