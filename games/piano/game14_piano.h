#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/ui_events.h"

namespace engine {
class Animator;
class Image;
class Object;
class Toggle;
}  // namespace engine

// The piano: free play on every key, or practice of a song where the key of the next note shakes
// and only that key sounds.
namespace games {

// The scene's one sound player.
class Audio_control : public engine::Component {
  public:
    engine::Clip audio_clip_btn;
    engine::Clip audio_clip_applaud;
    std::vector<engine::Clip> piano_sound;
    static Audio_control* instance;
    engine::AudioSource* audio_source = nullptr;

    void play_btn_sound();
    void play_piano_sound(int num);
    void play_applaud_sound();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

// Fades a picture's alpha over 0.1 s of real time.
class MaskFade : public engine::Component {
  public:
    void fadeTo(float alpha);

  protected:
    void update() override;

  private:
    float from_ = 0, to_ = 0;
    double startedAt_ = -1;
};

// One key: its sound, its press overlay and its shake.
class Piano_key_control : public engine::Component,
                          public engine::PointerEnterHandler,
                          public engine::PointerLeaveHandler {
  public:
    int piano_key_index = 0;
    MaskFade* mask = nullptr;
    engine::Animator* animator = nullptr;
    engine::Vec3 init_position;
    engine::Quat init_rotation;
    bool is_shaking = false;

    void start_shake();
    void stop_shake();
    engine::Routine simulate_press();
    void onPointerEnter(const engine::PointerEvent&) override;
    void onPointerLeave(const engine::PointerEvent&) override;

  protected:
    void onEnable() override;
    void start() override;

  private:
    engine::Object* hintMarker() const;
};

// Practice: the hinted key, the stop button, auto-play and the background colour.
class Play_control : public engine::Component {
  public:
    std::vector<Piano_key_control*> piano_key_control_script_array;
    engine::Toggle* toggle_auto_play = nullptr;
    engine::Object* stop_practice = nullptr;
    std::vector<engine::Color> listColors;
    static Play_control* instance;
    int hint_key_index = -1;

    void InitPractice();
    void play_key_hint();
    void stop_all_key_hint();
    void StopPractice();
    // The toggle: on plays the chosen song by itself; off goes back to free play.
    void onAutoPlayToggled(bool on);
    engine::Routine auto_play();

  protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;

  private:
    void activate();
    Piano_key_control* keyOfNote(int note) const;

    engine::RoutineId autoPlay_ = 0;
};

// The song buttons.
class Choose_song_control : public engine::Component {
  public:
    Play_control* piano_play_control = nullptr;

    void on_btn_song_choose(int num);
};

// Builds the songs and starts in free play.
class Main_control : public engine::Component {
  protected:
    void awake() override;
    void start() override;
};

}  // namespace games
