/*
 * Runs a round: a routine spawns waves of hazards while contacts report points and hits. Rising
 * scores shorten the waits and rewrite the first hazard's weapon, which the running routine picks
 * up as it goes. Hits drain the life until the win layer is opened, once.
 */
#include "games/space/game_controller.h"

#include <string>

#include "app/activity.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/world.h"
#include "games/space/destroy_by_contact.h"

namespace games {

namespace {
constexpr float kHit = 0.2f;  // five hits empty the life
// Five steps of 0.2 in floats end a hair above zero: closer than this is empty.
constexpr float kEmpty = 0.001f;
}  // namespace

void GameController::start() {
    score = 0;
    bestScore = world().settings.getInt(kBestScoreKey, 0);
    if (WinLayer) WinLayer->setActive(false);
    startRoutine(SpawnWaves());
    UpdateScore();
    setEnemyWeapon(20, 10);
}

void GameController::onDestroy() {
    // Clears the shared pointer only if it is this controller, so the next DestroyByContact to
    // start looks for a new one instead of using a dead one.
    if (DestroyByContact::gameController == this) DestroyByContact::gameController = nullptr;
}

void GameController::setEnemyWeapon(float delay, float fireRate) {
    if (hazards.empty() || !hazards[0]) return;
    hazards[0]->values.delay = delay;
    hazards[0]->values.fireRate = fireRate;
}

engine::Routine GameController::SpawnWaves() {
    co_await engine::wait(startWait);
    for (;;) {
        for (std::size_t i = 0; i < hazards.size(); ++i) {
            // The loop index only counts rounds; the hazard is drawn at random, so one wave can
            // repeat a kind and miss another.
            const auto& hazard = hazards[engine::Random::range(0, int(hazards.size()))];
            for (int k = 0; k < itemPerHazardCount; ++k) {
                const engine::Vec3 at{engine::Random::range(-spawnValues.x, spawnValues.x),
                                      spawnValues.y, spawnValues.z};
                if (hazard) copyAt(*hazard, world(), at, {});
                co_await engine::wait(spawnWait);
            }
        }
        co_await engine::wait(waitWave);
        // Checked only between waves, so a wave under way when the game ends is still spawned to
        // its end.
        if (isGameOver) co_return;
    }
}

void GameController::AddScore(int newScoreValue) {
    score += newScoreValue;
    // One branch runs per call, highest first. A jump from 150 to 1150 sets only spawnWait and
    // skips the steps for 200 and 600.
    if (score > 2500)
        setEnemyWeapon(1, 1);
    else if (score > 1500)
        setEnemyWeapon(1, 2);
    else if (score > 1000)
        spawnWait = 0.5f;
    else if (score > 600)
        waitWave = 0.5f;
    else if (score > 200) {
        waitWave = 1;
        setEnemyWeapon(2, 10);
    }
    UpdateScore();
}

void GameController::UpdateScore() {
    if (scoreText) scoreText->text = "Score: " + std::to_string(score);
    if (score > bestScore) bestScore = score;
    if (bestScoreText) bestScoreText->text = "HighScore: " + std::to_string(bestScore);
    world().settings.setInt(kBestScoreKey, bestScore);
    world().settings.save();
}

void GameController::GameOver() {
    life -= kHit;
    if (life < kEmpty) life = 0;
    if (cor) cor->fillAmount = life;
    // Hits after the last one (two hazards at once) must not open the win screen twice.
    if (life <= 0 && !isGameOver) {
        isGameOver = true;
        startRoutine(openWinLayer(3.0f));
    }
}

engine::Routine GameController::openWinLayer(float time) {
    return app::openWinLayer(WinLayer, time);
}

}  // namespace games
