/*
 * Drives the scripted finger from Update: a change of scene drops the gesture and builds that
 * scene's player, a gesture under way takes the frame, and otherwise the scene's player is asked
 * for a move once lookAgainAt_ has passed. Start stores that move's gesture and rest for the
 * following frames. Waits are measured in unscaled time.
 */
#include "game/autoplay/AutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/framework/core/NamedLogger.h"

namespace game {

namespace {
const NamedLogger logger("Autoplay");
}

AutoPlayer& AutoPlayer::Begin(uint32_t seed) {
    engine::ConstructionScope scope;
    engine::GameObject& object = engine::GameObject::Create("AutoPlayer");
    AutoPlayer& player = object.AddComponent<AutoPlayer>();
    // Seeding must come before the first Update, where a BattlePlayer may already draw from this
    // generator.
    player.random_.seed(seed);
    engine::DontDestroyOnLoad(object);
    logger.Log("playing the player's side, seed " + std::to_string(seed));
    return player;
}

void AutoPlayer::OnDestroy() {
    // Without a current world there is no platform to take the finger from.
    if (engine::World::HasCurrent()) gesture_.Abandon(engine::World::Current().platform(), FINGER);
}

void AutoPlayer::Update() {
    engine::Platform& platform = engine::World::Current().platform();
    const int scene = engine::World::Current().activeScene().buildIndex();
    if (scene != sceneIndex_) {
        gesture_.Abandon(platform, FINGER);
        MeetScene(scene);
    }
    if (gesture_.Advance(platform, FINGER)) {
        // The rest counts from the gesture's end, not its start.
        if (gesture_.Finished()) lookAgainAt_ = engine::Time::unscaledTimeAsDouble() + restAfterGesture_;
        return;
    }
    if (engine::Time::unscaledTimeAsDouble() < lookAgainAt_) return;

    std::optional<PlayerMove> move;
    if (battle_) move = battle_->Look(sight_);
    // MeetScene leaves at most one of the two players set, so this cannot overwrite a battle move.
    if (home_) move = home_->Look(sight_);
    if (move) Start(std::move(*move));
}

void AutoPlayer::MeetScene(int buildIndex) {
    sceneIndex_ = buildIndex;
    battle_.reset();
    home_.reset();
    if (buildIndex == BATTLE_SCENE_INDEX) battle_ = std::make_unique<BattlePlayer>(random_);
    if (buildIndex == HOME_SCENE_INDEX) home_ = std::make_unique<HomePlayer>();
    // A new scene settles before the first look.
    lookAgainAt_ = engine::Time::unscaledTimeAsDouble() + 0.5;
}

void AutoPlayer::Start(PlayerMove move) {
    if (!move.line.empty()) logger.Log(move.line);
    gesture_ = std::move(move.gesture);
    restAfterGesture_ = move.restSeconds;
    if (gesture_.Finished()) lookAgainAt_ = engine::Time::unscaledTimeAsDouble() + restAfterGesture_;
}

}  // namespace game
