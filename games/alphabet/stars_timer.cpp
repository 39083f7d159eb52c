/*
 * Times how long a letter has been on screen, rates that time in stars and shows the rating in a
 * dialog. Timer repeats a tick that writes whole seconds to its text and passes the running count
 * to Progress, which sets the rating, the star pictures and the bar. WinDialog takes the rating
 * from its timer's Progress when its star routine begins, so a caller that wants the final rating
 * stops the timer before Show.
 */
#include "games/alphabet/stars_timer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animator.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"
#include "games/alphabet/game_manager.h"
#include "games/alphabet/shape.h"
#include "games/alphabet/shapes_manager.h"

namespace games {

void Progress::awake() {
    if (!progressImage) progressImage = get<engine::Image>();
}

void Progress::SetProgress(float t) {
    int three = 10, two = 20;
    if (gameManager && gameManager->shape) {
        three = gameManager->shape->threeStarsTimePeriod;
        two = gameManager->shape->twoStarsTimePeriod;
    }
    engine::Color bar;
    int lit;
    // Both limits belong to the better rating: with 10 and 20, t = 10 still earns three stars, 20
    // earns two and 20.01 earns one.
    if (t >= 0 && t <= float(three)) {
        bar = Colors::green, lit = 3, starsNumber = StarsNumber::THREE;
    } else if (t > float(three) && t <= float(two)) {
        bar = Colors::yellow, lit = 2, starsNumber = StarsNumber::TWO;
    } else {
        bar = Colors::red, lit = 1, starsNumber = StarsNumber::ONE;
    }
    for (int i = 0; i < 3; ++i)
        if (engine::Image* star = levelStars[std::size_t(i)])
            star->texture = i < lit ? starOn : starOff;
    if (progressImage) {
        // Dividing by two + 1 leaves a sliver of bar at the last two-star moment: with 20, t = 20
        // gives 1 - 20/21, about 0.05, and zero comes at 21.
        progressImage->fillAmount = 1 - t / float(two + 1);
        progressImage->color = bar;
    }
}

void Timer::awake() {
    if (!uiText) uiText = get<engine::Text>();
    Start();
}

void Timer::Start() {
    if (isRunning) return;
    isRunning = true;
    timeInSeconds = 0;
    timeCounter = 0;
    sleepTime = 0.01f;
    startedAt_ = world().time.time;
    invokeRepeating([this] { tick(); }, sleepTime, sleepTime);
}

// A frame is longer than a tick: the counter takes every tick due by now, so it keeps to the clock.
void Timer::tick() {
    // The small addition keeps a quotient that falls just short of a whole number, such as
    // 4.9999999, from losing a tick in floor.
    const double ticks = std::floor((world().time.time - startedAt_) / sleepTime + 1e-6);
    timeCounter = std::max(timeCounter + sleepTime, float(ticks) * sleepTime);
    timeInSeconds = int(timeCounter);
    if (uiText) uiText->text = std::to_string(timeInSeconds);
    if (progress) progress->SetProgress(timeCounter);
}

void Timer::Stop() {
    cancelInvokes();
    isRunning = false;
}

void Timer::Reset() {
    // Start does nothing while the clock runs, so Stop must come first.
    Stop();
    Start();
}

void WinDialog::awake() {
    findMissing();
}

// Fills only the fields that are still null, so links set beforehand win over the lookup by name.
void WinDialog::findMissing() {
    if (!WinDialogAnimator) WinDialogAnimator = get<engine::Animator>();
    auto star = [this](const char* name) -> engine::Animator* {
        engine::Object* o = object().find(std::string("Stars/") + name);
        return o ? o->get<engine::Animator>() : nullptr;
    };
    if (!firstStarFading) firstStarFading = star("FirstStarFading");
    if (!secondStarFading) secondStarFading = star("SecondStarFading");
    if (!thirdStarFading) thirdStarFading = star("ThirdStarFading");
    if (!levelTitle)
        if (engine::Object* level = object().find("Level")) levelTitle = level->get<engine::Text>();
    if (!timer)
        if (engine::Object* time = world().find("Time")) timer = time->get<Timer>();
    if (!effectsAudioSource && AudioSources::instance)
        effectsAudioSource = AudioSources::instance->effects();
}

void WinDialog::onEnable() {
    Hide();
}

void WinDialog::Show() {
    visible_ = true;
    if (WinDialogAnimator) WinDialogAnimator->setTrigger("Running");
    // A second Show ends the routine still running, or both would light stars and play sounds.
    if (fading_) stopRoutine(fading_);
    fading_ = startRoutine(FadeStars());
}

void WinDialog::Hide() {
    visible_ = false;
    if (fading_) stopRoutine(fading_);
    fading_ = 0;
    for (engine::Animator* a :
         {WinDialogAnimator, firstStarFading, secondStarFading, thirdStarFading})
        if (a) a->setBool("Running", false);
}

void WinDialog::SetLevelTitle(const std::string& text) {
    if (levelTitle) levelTitle->text = text;
}

engine::Routine WinDialog::FadeStars() {
    if (timer && timer->progress) starsNumber = timer->progress->starsNumber;
    // The rating counts from zero: THREE is 2, so three stars light, at about 0.5, 1 and 1.5
    // seconds.
    const int earned = int(starsNumber) + 1;
    engine::Animator* stars[] = {firstStarFading, secondStarFading, thirdStarFading};
    for (int i = 0; i < earned; ++i) {
        co_await engine::wait(0.5f);
        if (starSoundEffect && effectsAudioSource)
            CommonUtil::PlayOneShotClipAt(starSoundEffect, {}, effectsAudioSource->volume);
        if (stars[i]) stars[i]->setTrigger("Running");
    }
}

}  // namespace games
