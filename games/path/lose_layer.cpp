/*
 * Builds the screen shown after a lost game and handles its two buttons. addLoseLayer assembles
 * everything under a switched-off layer and returns it; the game switches it on later, and that is
 * when LoseScreen plays its sound. One button reloads the running scene, the other goes to the
 * main menu. The layer has a canvas of its own that sorts above the scene's.
 */
#include "games/path/lose_layer.h"

#include <array>
#include <functional>
#include <string>

#include "app/activity.h"
#include "app/game_helper.h"
#include "app/shrink_to_fit.h"
#include "app/ui_build.h"
#include "engine/world.h"
#include "games/path/path_art.h"

namespace games {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr int kSortOrder = 50;  // above the scene's canvas
constexpr Vec2 kPanel{640, 450};
constexpr Vec2 kButton{280, 104};
constexpr float kSign = 72;

// Button words by language code - 1.
struct Words {
    const char* again;
    const char* exit;
};
constexpr std::array<Words, 3> kWords = {{
    {"Try again", "Exit"},
    {"Otra vez", "Salir"},
    {"De novo", "Sair"},
}};

// A button with a sign at its left end for children who cannot read yet, and its word.
void signedButton(Object& parent, const char* name, Vec2 at, const char* sign, Color color,
                  const char* word, std::function<void()> onClick) {
    auto& button = app::ui::button(parent, name, at, kButton, "Textures/UI/button",
                                   std::move(onClick), word, color);
    // The sign is 72 high in a button of 104, so 16 is free above and below; with 8 more the inset
    // is 24, and the sign covers 24 to 96 from the left.
    const float inset = (kButton.y - kSign) / 2 + 8;
    Object& picture = app::ui::element(button.object(), "Sign", {inset + kSign / 2, 0},
                                       {kSign, kSign}, {0, 0.5f});
    // The sign must not catch the tap meant for the button under it.
    app::ui::rawImage(picture, sign).raycastTarget = false;
    if (Object* label = button.object().find("Text")) {
        auto* text = label->get<engine::Text>();
        text->color = {1, 1, 1, 1};
        text->bold = true;
        text->outline = {0, 0, 0, 0.35f};
        text->shrinkToFit = true;
        const float room = inset + kSign, end = 16;
        // The label loses 96 on the left for the sign and 16 on the right, 112 in all, then moves
        // by half the difference, 40, to the right. In a button of 280 the word gets 96 to 264.
        label->rect()->sizeDelta.x = -(room + end);
        label->rect()->anchoredPosition.x = (room - end) / 2;
    }
}

}  // namespace

void LoseScreen::onEnable() {
    app::playOnce(audioSrc, sound);
}

void LoseScreen::tryAgain() {
    // Loading the scene that is already active starts the game over with a new board.
    world().loadScene(world().activeScene());
}

void LoseScreen::goBack() {
    world().loadScene("MainMenu");
}

Object& addLoseLayer(engine::World& world, engine::AudioSource* audioSrc) {
    Object& canvas = app::ui::canvas(world, "LoseCanvas", kSortOrder);
    Object& layer = app::ui::fill(canvas, "LoseLayer");
    layer.setActive(false);  // before its screen, which speaks up when it is enabled
    auto& screen = layer.add<LoseScreen>();
    screen.audioSrc = audioSrc;
    screen.sound = world.resources.sound(path_art::kSoundLost);
    // The shade takes every tap, so nothing below answers.
    app::ui::image(app::ui::fill(layer, "Sombra"), {}, {0.05f, 0.03f, 0.15f, 0.55f});

    Object& panel = app::ui::element(layer, "Panel", {}, kPanel);
    app::ui::image(panel, "Textures/UI/panel", {1, 0.97f, 0.88f, 1});
    // Both sides take the same factor, so the picture keeps its proportions.
    Object& picture = app::ui::element(panel, "Perdido", {0, 80},
                                       {path_art::kLostWidth * 0.9f, path_art::kLostHeight * 0.9f});
    app::ui::rawImage(picture, path_art::kLost).raycastTarget = false;

    // The index is not checked here, so it must lie within kWords; a further language needs its
    // row there first.
    const Words& words = kWords[std::size_t(app::GameHelper::languageIndex())];
    // Centred at 155 to either side, the buttons span 15 to 295, which leaves 30 between them and
    // 25 to the panel's edge. The callbacks refer to the component itself, not to a local copy, so
    // they still work after this function returns.
    signedButton(panel, "Again", {-155, -150}, "Textures/UI/replay", Color::rgba8(76, 190, 90),
                 words.again, [&screen] { screen.tryAgain(); });
    signedButton(panel, "Exit", {155, -150}, "Textures/UI/home", Color::rgba8(240, 112, 72),
                 words.exit, [&screen] { screen.goBack(); });
    panel.add<app::ShrinkToFit>().margin = 20;
    return layer;
}

}  // namespace games
