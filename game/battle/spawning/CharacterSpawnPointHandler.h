#pragma once
// The spawn grid of one area: a fixed list of points (built once when the scene is made) and a
// cursor that hands out the next point for each new unit, stepping by the unit kind's spacing
// over every other column and wrapping onto the skipped points. A player grid has a second list
// for units placed upward. The round's end resets the cursor.
//
// When the cursor has no point left (past the end of the list, an empty grid, no rows) it
// answers the zero vector, which the spawners take as "no room"; grids are laid out so that no
// real point lies at the origin.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace game {

class SectionManager;

class CharacterSpawnPointHandler : public engine::Component {
public:
    int width = 0;   // columns
    int height = 0;  // rows
    float spacing = 1.0f;
    engine::Ref<engine::Transform> spawnStartPos;
    engine::Ref<engine::Transform> reverseSpawnStartPos;
    std::vector<engine::Vector3> positions;          // index = column * height + row
    std::vector<engine::Vector3> reversedPositions;  // the upward list; empty on an opposing grid
    bool isEnemySpawnPoints = false;
    int index = 0;
    bool firstRound = true;
    int index2 = 0;
    int spawnTurnIndex = 0;
    int spawnCount = 0;  // fill measure, read by the area's hit box

    void Start() override;
    void OnDestroy() override;

    // `spacing` is the cursor step; `isVehicle` is not used.
    engine::Vector3 GetNextDownwardSpawnPos(int spacing, bool isVehicle);
    engine::Vector3 GetNextUpwardSpawnPos(int spacing);
    const std::vector<engine::Vector3>& GetSpawnPoints() const { return positions; }
    float GetCurrentHeight() const;
    // Builds both point lists from the corners as they stand now.
    void GeneratePoints();
    // Back to the first point, as at a round's end.
    void ResetCursor();

private:
    // The list index after one step of `cursor`; past the end of the list when none is left.
    int Step(int& cursor, int step);

    engine::Ref<SectionManager> roundEvents_;
};

}  // namespace game
