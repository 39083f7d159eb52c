/*
 * Runs the piano while its scene is open: a pointer entering a key plays the key's sound and
 * lights it, on every key in free play but on the shaking one alone in practice. Choosing a song
 * sets Config::game_statu and calls InitPractice, which shakes the first note's key; leaving that
 * key asks Play_control for the next, until applause ends the song and free play returns.
 * Auto-play walks the same song in a routine and shuts the pointer out through
 * Config::is_in_auto_play. The scripts reach one another through static instances, set in awake
 * and cleared in onDestroy, so callers test them for null.
 */
#include "games/piano/game14_piano.h"

#include <algorithm>
#include <string>

#include "app/activity.h"
#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"
#include "games/piano/config.h"

namespace games {

namespace {
constexpr float kFade = 0.1f;
constexpr float kPressedAlpha = 0.8f;
}  // namespace

// --- Audio_control ---

Audio_control* Audio_control::instance = nullptr;

void Audio_control::awake() {
    instance = this;
}

void Audio_control::start() {
    audio_source = get<engine::AudioSource>();
}

void Audio_control::onDestroy() {
    // Another instance may have taken the pointer over by now, and that one must stay set.
    if (instance == this) instance = nullptr;
}

void Audio_control::play_btn_sound() {
    app::playOnce(audio_source, audio_clip_btn, 0.3f);
}

void Audio_control::play_piano_sound(int num) {
    if (num >= 0 && num < int(piano_sound.size()))
        app::playOnce(audio_source, piano_sound[std::size_t(num)]);
}

void Audio_control::play_applaud_sound() {
    app::playOnce(audio_source, audio_clip_applaud);
}

// --- MaskFade ---

void MaskFade::fadeTo(float alpha) {
    auto* image = get<engine::Image>();
    // Starting from the alpha now on screen lets a fade that cuts another short carry on without a
    // jump.
    from_ = image ? image->color.a : alpha;
    to_ = alpha;
    startedAt_ = world().time.unscaledTime;
}

void MaskFade::update() {
    auto* image = get<engine::Image>();
    if (startedAt_ < 0 || !image) return;
    // Halfway through a fade from 0 to 0.8, 0.05 s after its start, t is 0.5 and the alpha 0.4.
    // The cap at 1 lands a late frame exactly on the target.
    const float t = std::min(1.0f, float(world().time.unscaledTime - startedAt_) / kFade);
    image->color.a = from_ + (to_ - from_) * t;
    if (t >= 1) startedAt_ = -1;
}

// --- Piano_key_control ---

void Piano_key_control::onEnable() {
    if (mask) mask->fadeTo(0);
}

void Piano_key_control::start() {
    init_position = object().position();
    init_rotation = object().rotation();
}

engine::Object* Piano_key_control::hintMarker() const {
    // Counts on the order in which the key's children are built: Mask, Dot, then Hint. A child
    // added before Hint would be switched on and off in its place.
    return object().child(2);
}

void Piano_key_control::start_shake() {
    is_shaking = true;
    if (animator) animator->setEnabled(true);
    if (engine::Object* hint = hintMarker()) hint->setActive(true);
}

void Piano_key_control::stop_shake() {
    is_shaking = false;
    if (animator) animator->setEnabled(false);
    object().setPosition(init_position);
    object().setRotation(init_rotation);
    if (engine::Object* hint = hintMarker()) hint->setActive(false);
}

void Piano_key_control::onPointerEnter(const engine::PointerEvent&) {
    if (Config::is_in_auto_play) return;
    if (Config::game_statu != Game_statu::play_free && !is_shaking) return;
    if (Audio_control::instance) Audio_control::instance->play_piano_sound(piano_key_index);
    if (mask) mask->fadeTo(kPressedAlpha);
}

void Piano_key_control::onPointerLeave(const engine::PointerEvent&) {
    if (Config::is_in_auto_play) return;
    if (Config::game_statu == Game_statu::play_free) {
        if (mask) mask->fadeTo(0);
    } else if (is_shaking) {
        if (mask) mask->fadeTo(0);
        // The key must stop before the next hint starts: when a song repeats a note, the next key
        // is this one, and stopping it afterwards would end its new shake.
        stop_shake();
        if (Play_control::instance) Play_control::instance->play_key_hint();
    }
}

engine::Routine Piano_key_control::simulate_press() {
    if (Audio_control::instance) Audio_control::instance->play_piano_sound(piano_key_index);
    if (mask) mask->fadeTo(kPressedAlpha);
    co_await engine::wait(0.1f);
    if (mask) mask->fadeTo(0);
    co_await engine::nextFrame();
}

// --- Play_control ---

Play_control* Play_control::instance = nullptr;

void Play_control::awake() {
    instance = this;
}

void Play_control::onDestroy() {
    if (instance == this) instance = nullptr;
}

void Play_control::onEnable() {
    activate();
}

void Play_control::activate() {
    Config::game_statu = Game_statu::play_free;
    InitPractice();
}

void Play_control::start() {
    app::GameHelper::RandomizeArray(listColors);
    if (auto* image = get<engine::Graphic>(); image && !listColors.empty())
        image->color = listColors.front();
}

Piano_key_control* Play_control::keyOfNote(int note) const {
    // Notes count from 1, so note 1 is element 0 and note 8 element 7. A note with no key gives
    // null, which auto_play passes over as a silent 0.6 s.
    if (note < 1 || note > int(piano_key_control_script_array.size())) return nullptr;
    return piano_key_control_script_array[std::size_t(note - 1)];
}

void Play_control::stop_all_key_hint() {
    for (Piano_key_control* key : piano_key_control_script_array)
        if (key->is_shaking) key->stop_shake();
}

void Play_control::InitPractice() {
    stop_all_key_hint();
    Config::is_in_auto_play = false;
    // Only a child's tap on the toggle clicks.
    if (toggle_auto_play) toggle_auto_play->setIsOnWithoutNotify(false);
    const bool practising = Config::game_statu == Game_statu::play_practice;
    if (practising) {
        // play_key_hint steps forward before it reads, so -1 makes the first hint note 0.
        hint_key_index = -1;
        play_key_hint();
    }
    if (stop_practice) stop_practice->setActive(practising);
}

void Play_control::play_key_hint() {
    // For a song of three notes the calls hint 0, 1 and 2; the fourth finds index 3 past the end,
    // applauds and returns to free play.
    ++hint_key_index;
    const std::vector<int>& song = Config::practiceSong();
    if (hint_key_index < int(song.size())) {
        if (Piano_key_control* key = keyOfNote(song[std::size_t(hint_key_index)]))
            key->start_shake();
        return;
    }
    if (Audio_control::instance) Audio_control::instance->play_applaud_sound();
    Config::game_statu = Game_statu::play_free;
}

void Play_control::StopPractice() {
    stop_all_key_hint();
    Config::game_statu = Game_statu::play_free;
    if (stop_practice) stop_practice->setActive(false);
}

void Play_control::onAutoPlayToggled(bool on) {
    if (on == Config::is_in_auto_play) return;
    if (!on) {
        activate();
        return;
    }
    stop_all_key_hint();
    if (stop_practice) stop_practice->setActive(false);
    // Set before the routine starts, because auto_play checks the flag ahead of its first note.
    Config::is_in_auto_play = true;
    // One turned off and on again within a note's wait would play on beside the new one.
    stopRoutine(autoPlay_);
    autoPlay_ = startRoutine(auto_play());
}

engine::Routine Play_control::auto_play() {
    for (int note : Config::practiceSong()) {
        if (!Config::is_in_auto_play) co_return;
        world().log.info("Config.is_in_auto_play>>>" +
                         std::string(Config::is_in_auto_play ? "True" : "False"));
        // The press runs as a routine of the key and isn't awaited, so its own 0.1 s adds nothing
        // to the 0.6 s between notes.
        if (Piano_key_control* key = keyOfNote(note)) key->startRoutine(key->simulate_press());
        co_await engine::wait(0.6f);
    }
    // If the flag was cleared during the last wait, another mode has been set since, and activate
    // would throw a newly chosen practice back to free play.
    if (Config::is_in_auto_play) activate();
}

// --- Choose_song_control ---

void Choose_song_control::on_btn_song_choose(int num) {
    if (Audio_control::instance) Audio_control::instance->play_btn_sound();
    Config::practice_song_index = num;
    world().log.info(" --> Change sound! ");
    Config::game_statu = Game_statu::play_practice;
    if (piano_play_control) piano_play_control->InitPractice();
}

// --- Main_control ---

void Main_control::awake() {
    Config::buildSongs();
}

void Main_control::start() {
    Config::game_statu = Game_statu::play_free;
}

}  // namespace games
