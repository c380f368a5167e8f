/*
 * Turns a cursor into a list index, and the index into a world position. GeneratePoints fills the
 * lists, the two GetNext methods move their own cursors through Step, and ResetCursor starts over.
 * Both directions share firstRound, spawnTurnIndex and spawnCount, so a call in one affects the
 * other.
 */
#include "game/battle/spawning/CharacterSpawnPointHandler.h"

#include "game/battle/round/SectionManager.h"

namespace game {

namespace {

constexpr int NO_POINT = -1;

bool Holds(const std::vector<engine::Vector3>& points, int k) {
    return k >= 0 && size_t(k) < points.size();
}

}  // namespace

void CharacterSpawnPointHandler::Start() {
    // The reference is kept so that OnDestroy unsubscribes from the same object; otherwise the
    // event would keep a listener that no longer exists.
    roundEvents_ = SectionManager::instance;
    if (roundEvents_)
        roundEvents_->RoundFinishedEvent.AddListener(this, &CharacterSpawnPointHandler::ResetCursor);
}

void CharacterSpawnPointHandler::OnDestroy() {
    if (roundEvents_) {
        roundEvents_->RoundFinishedEvent.RemoveListener(this, &CharacterSpawnPointHandler::ResetCursor);
    }
}

void CharacterSpawnPointHandler::ResetCursor() {
    index = 0;
    index2 = 0;
    spawnTurnIndex = 0;
    spawnCount = 0;
    firstRound = true;
}

int CharacterSpawnPointHandler::Step(int& cursor, int step) {
    // Without rows there is no column to move through.
    if (height <= 0) return NO_POINT;
    cursor += step;
    // Adding the full columns passed once more skips every other column. With height 4, 16 points
    // and step 2, the cursor values 0, 2, 4, 6 give 0, 2, 8, 10; cursor 8 gives 16, past the end,
    // so the next pass starts at point 1.
    int k = cursor + (cursor / height) * height;
    if (k >= int(positions.size())) {
        spawnTurnIndex += 1;
        k = spawnTurnIndex;
        cursor = spawnTurnIndex;
    }
    return k;
}

engine::Vector3 CharacterSpawnPointHandler::GetNextDownwardSpawnPos(int step, bool) {
    int k = 0;
    // The first call after a reset takes point 0 without stepping, whichever direction makes it.
    if (firstRound) {
        firstRound = false;
        index = 0;
    } else {
        k = Step(index, step);
    }
    // A unit that gets no point is not there: it does not fill the grid either.
    if (!Holds(positions, k)) return engine::VECTOR3_ZERO;
    spawnCount += 1;
    // The measure follows the furthest index, not just the number of units: points 0, 2 and 8
    // leave it at 8, which GetCurrentHeight reports as 0.5 of 16 points.
    if (k > spawnCount) spawnCount = k;
    return positions[size_t(k)];
}

engine::Vector3 CharacterSpawnPointHandler::GetNextUpwardSpawnPos(int step) {
    int k = 0;
    if (firstRound) {
        firstRound = false;
    } else {
        k = Step(index2, step);
    }
    // Both lists are checked, so an opposing grid, whose upward list is empty, answers with no
    // point.
    if (!Holds(reversedPositions, k) || !Holds(positions, k)) return engine::VECTOR3_ZERO;
    if (k > spawnCount) spawnCount = k;
    return reversedPositions[size_t(k)];
}

float CharacterSpawnPointHandler::GetCurrentHeight() const {
    const int points = width * height;
    return points > 0 ? float(spawnCount) / float(points) : 0.0f;
}

void CharacterSpawnPointHandler::GeneratePoints() {
    positions.clear();
    reversedPositions.clear();
    if (width <= 0 || height <= 0) return;
    const engine::Vector3 start = spawnStartPos ? spawnStartPos->position() : engine::VECTOR3_ZERO;
    const engine::Vector3 reverseStart =
        reverseSpawnStartPos ? reverseSpawnStartPos->position() : engine::VECTOR3_ZERO;
    // Columns form the outer loop because Step counts on each column's rows lying next to each
    // other in the list.
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            const engine::Vector3 offset{float(c) * spacing, 0.0f, float(r) * spacing};
            if (isEnemySpawnPoints) {
                positions.push_back(start + offset);
            } else {
                positions.push_back(start - offset);
                // The upward list runs the same way in x as the downward one but opposite in z:
                // with spacing 2, column 1, row 2 lies at (-2, 0, 4) from its corner instead of
                // (-2, 0, -4).
                reversedPositions.push_back(reverseStart + engine::Vector3{-offset.x, 0.0f, offset.z});
            }
        }
    }
}

}  // namespace game
