#pragma once
// The scripted player of `--autoplay`: it plays the player's side of the whole game through the
// platform's finger list, at pixel positions, as a person does. Each frame it either sends the
// next step of the gesture under way or, once the game has had time to answer the last one,
// looks at the screen through the scene's player (battle or home) and starts the gesture it
// asks for, telling of each with one "Autoplay | ..." information line. It reads the scenes and
// never calls into the game or changes its state; every choice comes from its own generator,
// seeded by the run's seed, so a seed replays the same game.
//
// It lives on an object of its own that outlives scene loads, from Begin to the end of the run.

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Platform.h"
#include "game/autoplay/BattlePlayer.h"
#include "game/autoplay/FingerScript.h"
#include "game/autoplay/HomePlayer.h"
#include "game/autoplay/Sight.h"

namespace game {

class AutoPlayer : public engine::Component {
public:
    static constexpr int FINGER = engine::FIRST_SCRIPTED_FINGER;
    static constexpr int HOME_SCENE_INDEX = 1;
    static constexpr int BATTLE_SCENE_INDEX = 2;

    // Starts the player on an object kept across scene loads.
    static AutoPlayer& Begin(uint32_t seed);

    void Update() override;
    void OnDestroy() override;

private:
    // The scene changed: the gesture under way is dropped, the new scene gets a player of its own.
    void MeetScene(int buildIndex);
    void Start(PlayerMove move);

    std::mt19937 random_;
    Sight sight_;
    FingerScript gesture_;
    float restAfterGesture_ = 0.0f;
    double lookAgainAt_ = 0.0;
    int sceneIndex_ = -1;
    std::unique_ptr<BattlePlayer> battle_;
    std::unique_ptr<HomePlayer> home_;
};

}  // namespace game
