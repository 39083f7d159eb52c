/*
 * Builds two small linked scenes whose buttons and Back key leave traces that a test can read: a
 * label, a ring, a stored count and a played sound. Registering only hands the world a builder for
 * each name, and the scenes then lead to each other by loading those names. The play count lives
 * in the world's settings rather than in the scene, so it goes on after a scene change.
 */
#include "tests/platform/session_scene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/ui_build.h"
#include "engine/audio.h"
#include "engine/world.h"

namespace testing_support {

namespace {

// Polls the Back key on each update and runs the action when it is pressed. The action must not be
// empty, as calling an empty std::function throws.
class OnBackKey : public engine::Component {
  public:
    explicit OnBackKey(std::function<void()> action) : action_(std::move(action)) {}

  protected:
    void update() override {
        if (world().input.keyDown(engine::Key::Back)) action_();
    }

  private:
    std::function<void()> action_;
};

void buildHome(engine::World& world) {
    engine::Object& canvas = app::ui::canvas(world, "Canvas");
    // The label starts as "Ready" and the ring empty even when the settings already hold a count;
    // after three earlier plays, the next press shows "Plays: 4".
    engine::Text& label =
        app::ui::text(app::ui::element(canvas, "Label", {0, 200}, {600, 80}), "Ready", 40);
    engine::Image& ring = app::ui::image(app::ui::element(canvas, "Ring", {0, -200}, {160, 160}),
                                         "", {0.2f, 0.6f, 0.9f, 1});
    ring.fill = engine::Image::Fill::Radial360;
    ring.fillAmount = 0;
    auto& speaker = canvas.add<engine::AudioSource>();
    auto click = std::make_shared<engine::Sound>(engine::Sound{"Sonidos/click", 0.2f, nullptr});
    // The handler keeps references to the label, ring and speaker, so it must not outlive this
    // canvas. The clip is shared by value and stays alive with the handler.
    app::ui::button(
        canvas, "Play", {-300, 0}, {200, 100}, "",
        [&world, &label, &ring, &speaker, click] {
            int plays = world.settings.getInt("plays") + 1;
            world.settings.setInt("plays", plays);
            label.text = "Plays: " + std::to_string(plays);
            // The cast avoids integer division, which would give 0 for 3 / 4 instead of 0.75. From
            // the fourth play on the ring stays at 1.
            ring.fillAmount = std::min(1.f, float(plays) / 4);
            speaker.playOneShot(click, 0.5f);
        },
        "Play");
    app::ui::button(
        canvas, "Next", {300, 0}, {200, 100}, "", [&world] { world.loadScene("SessionOther"); },
        "Next");
    canvas.add<OnBackKey>([&world] { world.device.quit(); });
}

void buildOther(engine::World& world) {
    engine::Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::text(app::ui::element(canvas, "Title", {0, 200}, {600, 80}), "Otra escena", 40);
    // The button and the Back key each get a copy of this one action, so both ways home behave
    // alike.
    auto home = [&world] { world.loadScene(kSessionHome); };
    app::ui::button(canvas, "Home", {0, 0}, {200, 100}, "", home, "Home");
    canvas.add<OnBackKey>(home);
}

}  // namespace

void registerSessionScenes(engine::World& world) {
    world.registerScene(std::string(kSessionHome), buildHome);
    world.registerScene("SessionOther", buildOther);
}

}  // namespace testing_support
