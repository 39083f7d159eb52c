#pragma once

#include <array>
#include <memory>

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace games {

class GameManager;
class Timer;

// The bar's colours.
namespace Colors {
inline constexpr engine::Color green{0, 1, 0, 1};
inline constexpr engine::Color white{1, 1, 1, 1};
inline constexpr engine::Color yellow{1, 235 / 255.f, 4 / 255.f, 1};
inline constexpr engine::Color red{1, 0, 0, 1};
inline constexpr engine::Color cyan{0, 1, 1, 1};
}  // namespace Colors

// The stars bar: how much time is left for three and two stars.
class Progress : public engine::Component {
  public:
    // The tracing scene's own rating.
    enum class StarsNumber { ONE = 0, TWO = 1, THREE = 2 };
    std::shared_ptr<engine::Texture> starOff, starOn;
    std::array<engine::Image*, 3> levelStars{};
    GameManager* gameManager = nullptr;
    engine::Image* progressImage = nullptr;
    StarsNumber starsNumber = StarsNumber::THREE;

    void SetProgress(float seconds);

  protected:
    void awake() override;
};

// The clock: whole seconds since the letter came on screen.
class Timer : public engine::Component {
  public:
    engine::Text* uiText = nullptr;
    int timeInSeconds = 0;
    Progress* progress = nullptr;
    bool isRunning = false;
    float timeCounter = 0;
    float sleepTime = 0.01f;

    void Start();
    void Stop();
    void Reset();

  protected:
    void awake() override;

  private:
    void tick();
    double startedAt_ = 0;
};

// The small dialog that shows the stars of a finished letter.
class WinDialog : public engine::Component {
  public:
    Progress::StarsNumber starsNumber = Progress::StarsNumber::ONE;
    engine::Clip starSoundEffect;
    engine::Animator* WinDialogAnimator = nullptr;
    engine::Animator* firstStarFading = nullptr;
    engine::Animator* secondStarFading = nullptr;
    engine::Animator* thirdStarFading = nullptr;
    engine::Text* levelTitle = nullptr;
    Timer* timer = nullptr;
    engine::AudioSource* effectsAudioSource = nullptr;

    void Show();
    void Hide();
    bool visible() const { return visible_; }
    void SetLevelTitle(const std::string& text);
    engine::Routine FadeStars();

  protected:
    void awake() override;
    void onEnable() override;

  private:
    void findMissing();
    engine::RoutineId fading_ = 0;
    bool visible_ = false;
};

}  // namespace games
