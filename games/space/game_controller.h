#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/ui_graphics.h"
#include "games/space/space_copies.h"

namespace games {

// The space shooter's rules: endless waves of hazards, the score and the best score, harder
// waves as the score grows, five hits on the ship and the game is over.
class GameController : public engine::Component {
  public:
    static constexpr const char* kBestScoreKey = "GAME7_MAX_SCORE";

    // hazards[0] is the enemy ship, whose gun the game makes quicker.
    std::vector<std::shared_ptr<HazardTemplate>> hazards;
    engine::Vec3 spawnValues;  // x: half-width of the spawn line; y, z: where it lies
    int itemPerHazardCount = 5;
    float spawnWait = 0;
    float startWait = 0;
    float waitWave = 0;
    engine::Text* bestScoreText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Object* WinLayer = nullptr;
    bool isGameOver = false;
    int score = 0;
    float life = 1.0f;
    engine::Image* cor = nullptr;
    int bestScore = 0;

    void AddScore(int newScoreValue);
    void UpdateScore();
    void GameOver();
    engine::Routine SpawnWaves();
    engine::Routine openWinLayer(float time);

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void setEnemyWeapon(float delay, float fireRate);
};

}  // namespace games
