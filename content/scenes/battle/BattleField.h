#pragma once
// The battle field: three spawn areas of the player nearest the camera and three of the
// opposing side beyond them, in one line along the world's x axis (bullets fly in the x-y
// plane), with the two spawners and the managers of placement, turns, rounds, aiming, shots and
// the opposing turn. Each area has its spawn grid, a ground canvas with its field image (and,
// for the player, the drag surface and the tutorial hand), a camera-facing canvas of labels
// (icon, select button, cooldown), the rising count text and its hit box, whose
// AreaTriggerController sits on the box at the area's front edge; the area's own point lies
// inside the smallest box (guided bullets home in on it), its field around the middle behind.
// The aim's preview dots and drag line, and the point the bullet camera follows, come with it.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace game {
class EnemyCharacterAreaController;
class PlayerCharacterAreaController;
}  // namespace game

namespace content {

// The camera's view of the whole field (where cards are placed).
struct FieldView {
    engine::Vector3 position;
    engine::Vector3 eulerAngles;
    float fieldOfView;
};

struct BattleField {
    // Front (nearest the middle) to back.
    std::vector<engine::Ref<game::PlayerCharacterAreaController>> playerAreas;
    std::vector<engine::Ref<game::EnemyCharacterAreaController>> opposingAreas;
    engine::Ref<engine::Transform> bulletCamTarget;
};

inline constexpr int FIELD_CANVAS_SORT_ORDER = 5;
inline constexpr int LABEL_CANVAS_SORT_ORDER = 6;
inline constexpr float FIELD_DRAG_THRESHOLD = 60.0f;  // screen pixels
// Turns of a round before its bullets home in.
inline constexpr int MAX_TURN_COUNT = 10;

FieldView BattleFieldView();
// Builds the field and its managers into the scene being built.
BattleField BuildBattleField();

}  // namespace content
