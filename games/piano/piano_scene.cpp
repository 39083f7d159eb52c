#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/play_area.h"
#include "app/scenes.h"
#include "app/size_rule.h"
#include "app/ui_build.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/ui_controls.h"
#include "engine/world.h"
#include "games/piano/game14_piano.h"
#include "games/piano/piano_art.h"

namespace games {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
namespace art = piano_art;

// The colour each key lights up in, a rainbow from the low C to the high one.
const Color kKeyColours[] = {
    Color::rgba8(255, 92, 92),   Color::rgba8(255, 154, 60),  Color::rgba8(255, 214, 50),
    Color::rgba8(110, 214, 80),  Color::rgba8(64, 196, 210),  Color::rgba8(80, 140, 255),
    Color::rgba8(170, 110, 240), Color::rgba8(255, 110, 190), Color::rgba8(255, 150, 120),
    Color::rgba8(255, 200, 90),  Color::rgba8(140, 220, 170), Color::rgba8(120, 170, 255),
    Color::rgba8(210, 140, 240),
};
// Soft backgrounds, one picked at random on each visit.
const Color kBackgrounds[] = {
    Color::rgba8(255, 236, 179), Color::rgba8(200, 236, 255), Color::rgba8(214, 245, 206),
    Color::rgba8(255, 214, 230), Color::rgba8(230, 218, 255), Color::rgba8(255, 224, 196),
};

// A key shakes from side to side, about the place it rests at, while it waits to be played.
// Moved upright rather than turned: a turned key is filled as triangles, each pixel of its box
// stepped through, where an upright one is copied.
engine::AnimationState shake(const Piano_key_control& key) {
    constexpr float kLength = 0.5f;
    constexpr float kReach = 0.1f;  // of the key's width, each way
    return {kLength, true, [&key](Object& o, float t) {
                const float swing = engine::sine(2 * std::numbers::pi_v<float> * t / kLength);
                const Vec3 rest = o.parent()->inverseTransformPoint(key.init_position);
                o.setLocalPosition(rest + Vec3{kReach * o.rect()->sizeDelta.x * swing, 0, 0});
            }};
}

// The hint marker bobs over its key.
engine::AnimationState bob() {
    constexpr float kLength = 0.8f;
    return {kLength, true, [](Object& o, float t) {
                // Half a sine turn, kept positive, makes a bounce that never dips below the
                // resting height: 0 at t = 0, 24 at 0.4 and 0 again at 0.8.
                float up = std::abs(engine::sine(std::numbers::pi_v<float> * t / kLength));
                o.rect()->anchoredPosition.y = 24 * up;
            }};
}

// Fits the songs row, its buttons and the keyboard to the play area. On a wide screen the row
// runs along the top and the keyboard takes the width under it, below the exit button; on an
// upright one the row stands at the right and the keyboard lies along the long side, its low C
// at the top, so that its keys stay as big as on a wide screen.
class PianoLayout : public app::CanvasLayout {
  public:
    std::vector<engine::Rect*> songButtons;
    engine::Rect* stop = nullptr;
    engine::Rect* autoPlay = nullptr;
    engine::Rect* body = nullptr;
    engine::Rect* keyboard = nullptr;
    std::vector<Piano_key_control*> keys;

  protected:
    void layout(Vec2 canvas) override {
        const app::Box area = app::playArea(canvas);
        const Vec2 size = area.size();
        const Vec2 half = canvas * 0.5f;
        const bool upright = canvas.y > canvas.x;
        const float exitBottom = app::belowExitButton(canvas);

        // The row: seven songs, then a gap, the stop button and the auto-play toggle.
        const float slots = art::kSongs + 2.6f;
        const float rowLength = upright ? canvas.y - 2 * kEdge : size.x;
        const float button = std::min((upright ? size.x : size.y) * 0.2f, rowLength / slots);
        // Where the row's slot i is, from its start.
        auto slot = [&](float i) {
            const float along = -slots * button / 2 + i * button;
            return upright ? Vec2{half.x - kEdge - button / 2, -along}
                           : Vec2{area.centre().x + along, area.max.y - button / 2};
        };
        for (std::size_t i = 0; i < songButtons.size(); ++i) {
            songButtons[i]->sizeDelta = Vec2{button, button} * 0.92f;
            songButtons[i]->anchoredPosition = slot(float(i) + 0.5f);
        }
        stop->sizeDelta = autoPlay->sizeDelta = Vec2{button, button} * 0.92f;
        stop->anchoredPosition = slot(art::kSongs + 1.1f);
        autoPlay->anchoredPosition = slot(art::kSongs + 2.1f);

        // The keyboard's room, and the frame it is laid out in: the room as the keyboard sees
        // it, turned a quarter on an upright screen. A wide keyboard that the play area makes
        // narrow takes the screen's width, under the exit button.
        const float keyAspect = float(art::kKeyWidth) / art::kKeyHeight;
        auto keyHeight = [&](Vec2 frame) {
            return std::min(frame.y * 0.9f, frame.x * 0.96f / (art::kWhiteKeys * keyAspect));
        };
        app::Box room{{area.min.x, area.min.y}, {area.max.x, area.max.y - button * 1.15f}};
        if (upright)
            room = {{-half.x + kEdge, -half.y + kEdge},
                    {half.x - kEdge - button - kGap, exitBottom}};
        else if (keyHeight(room.size()) < room.size().y * 0.9f)
            room = {{-half.x + kEdge, area.min.y},
                    {half.x - kEdge, std::min(room.max.y, exitBottom)}};
        const Vec2 frame = upright ? Vec2{room.size().y, room.size().x} : room.size();
        keyboard->anchoredPosition = room.centre();
        keyboard->object().localRotation =
            upright ? engine::Quat::axisAngle({0, 0, 1}, -90) : engine::Quat{};

        // As big as fits with the keys' shape, centred in the frame.
        const float keyH = keyHeight(frame);
        const float keyW = keyH * keyAspect;
        const float boardW = keyW * art::kWhiteKeys;
        const Vec2 top{-boardW / 2, keyH / 2};
        body->sizeDelta = {boardW + keyW * 0.5f, keyH + keyW * 0.55f};
        body->anchoredPosition = {0, keyW * 0.12f};
        for (Piano_key_control* key : keys) {
            const art::Key& k = art::kKeys[std::size_t(key->piano_key_index)];
            engine::Rect* r = key->object().rect();
            if (k.black) {
                // Never narrower than a finger's target, on a small keyboard too.
                r->sizeDelta = {
                    std::max(keyW * art::kBlackWidth / art::kKeyWidth, app::kSmallestTarget),
                    keyH * art::kBlackHeight / art::kKeyHeight};
                r->anchoredPosition = {top.x + keyW * float(k.whiteBefore), top.y};
            } else {
                r->sizeDelta = {keyW, keyH};
                r->anchoredPosition = {top.x + keyW * (float(k.whiteBefore) + 0.5f), top.y};
            }
            key->init_position = key->object().position();
        }
    }

  private:
    static constexpr float kEdge = 24, kGap = 12;
};

Piano_key_control& key(Object& parent, int index, Color colour) {
    const art::Key& k = art::kKeys[std::size_t(index)];
    Object& o = app::ui::element(parent, std::string("Key") + k.name, {}, {});
    o.rect()->pivot = {0.5f, 1};  // hangs from its top, where it swings
    app::ui::image(o, k.black ? art::kBlackKey : art::kWhiteKey);
    auto& control = o.add<Piano_key_control>();
    control.piano_key_index = index;
    auto& animator = o.add<engine::Animator>();
    animator.addState("Shake", shake(control));
    animator.defaultState = "Shake";
    animator.setEnabled(false);
    control.animator = &animator;

    Object& mask = app::ui::fill(o, "Mask");
    app::ui::image(mask, art::kKeyGlow, {colour.r, colour.g, colour.b, 0}).raycastTarget = false;
    control.mask = &mask.add<MaskFade>();

    // Children stretch over a band of the key: a square band is as high as the key is wide.
    const float square = k.black ? float(art::kBlackWidth) / art::kBlackHeight
                                 : float(art::kKeyWidth) / art::kKeyHeight;
    auto band = [&](const char* name, float left, float bottom, float width) -> Object& {
        Object& b = app::ui::element(o, name, {}, {});
        b.rect()->anchorMin = {left, bottom};
        b.rect()->anchorMax = {left + width, bottom + width * square};
        b.rect()->sizeDelta = {0, 0};
        return b;
    };
    // A dot of the key's colour near its bottom, so the keys are told apart without letters.
    Object& dot = band("Dot", 0.25f, 0.04f, 0.5f);
    app::ui::image(dot, art::kDot, colour).raycastTarget = false;

    Object& hint = band("Hint", 0.08f, 0.2f, 0.84f);
    Object& star = app::ui::fill(hint, "Star");
    app::ui::image(star, art::kHint).raycastTarget = false;
    auto& bobbing = star.add<engine::Animator>();
    bobbing.addState("Bob", bob());
    bobbing.defaultState = "Bob";
    hint.setActive(false);
    return control;
}

void buildPianoScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    Object& background = app::ui::fittedBackground(canvas, "Background", art::kBackdrop).object();

    Object& audio = world.createRoot("Audio_control");
    audio.add<engine::AudioSource>();
    auto& sounds = audio.add<Audio_control>();
    sounds.audio_clip_btn = world.resources.sound(art::kSoundButton);
    sounds.audio_clip_applaud = world.resources.sound(art::kSoundApplause);
    for (int i = 0; i < int(art::kKeys.size()); ++i)
        sounds.piano_sound.push_back(world.resources.sound(art::keySound(i)));

    world.createRoot("Main_control").add<Main_control>();

    Object& board = app::ui::fill(canvas, "Piano");
    auto& layout = board.add<PianoLayout>();
    // The body lies under the keys and turns with them.
    Object& keys = app::ui::fill(board, "Keys");
    layout.keyboard = keys.rect();
    Object& body = app::ui::element(keys, "Body", {}, {});
    app::ui::image(body, art::kPianoBody).raycastTarget = false;
    layout.body = body.rect();

    auto& play = background.add<Play_control>();
    play.listColors.assign(std::begin(kBackgrounds), std::end(kBackgrounds));
    // White keys first, so the black ones lie on top and take the touches over them.
    for (int i = 0; i < int(art::kKeys.size()); ++i) {
        Piano_key_control& k = key(keys, i, kKeyColours[i]);
        layout.keys.push_back(&k);
        if (i < art::kWhiteKeys) play.piano_key_control_script_array.push_back(&k);
    }

    auto& chooser = board.add<Choose_song_control>();
    chooser.piano_play_control = &play;
    Object& songs = app::ui::fill(board, "Songs");
    for (int i = 0; i < art::kSongs; ++i) {
        auto& b = app::ui::button(songs, "Song" + std::to_string(i + 1), {}, {}, art::songButton(i),
                                  [&chooser, i] { chooser.on_btn_song_choose(i); });
        layout.songButtons.push_back(b.object().rect());
    }

    auto& stop = app::ui::button(board, "Stop", {}, {}, art::kStop, [&play] {
        if (Audio_control::instance) Audio_control::instance->play_btn_sound();
        play.StopPractice();
    });
    play.stop_practice = &stop.object();
    layout.stop = stop.object().rect();

    Object& toggleObject = app::ui::element(board, "AutoPlay", {}, {});
    app::ui::image(toggleObject, art::kAutoPlay);
    auto& toggle = toggleObject.add<engine::Toggle>();
    Object& on = app::ui::fill(toggleObject, "On");
    auto& onImage = app::ui::image(on, art::kAutoPlayOn);
    onImage.raycastTarget = false;
    toggle.checkmark = &onImage;
    toggle.onValueChanged.push_back([&play](bool value) {
        if (Audio_control::instance) Audio_control::instance->play_btn_sound();
        play.onAutoPlayToggled(value);
    });
    play.toggle_auto_play = &toggle;
    layout.autoPlay = toggleObject.rect();

    app::addExitButton(canvas);
}

const app::SceneSetup kScene("Game14_Piano", buildPianoScene);
const app::MenuEntry kMenuEntry(piano_art::kMenuSlot, "Game14_Piano");

}  // namespace

}  // namespace games
