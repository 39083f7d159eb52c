/*
 * Fills the scene's texts in the current language, switches between the two views, and holds the
 * static speed that OrbitMotion reads each frame. The scene builder sets the pointers before
 * start() runs; null ones are skipped.
 */
#include "games/solar/game1_solar_system.h"

#include <string>

#include "app/game_helper.h"
#include "app/session_state.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"

namespace games {

namespace {

void setText(engine::Text* text, std::string_view value) {
    if (text) text->text = std::string(value);
}

}  // namespace

float Game1_Solar_System::SOLAR_SYSTEM_SPEED = kStartSpeed;
const app::SessionState kSession(Game1_Solar_System::SOLAR_SYSTEM_SPEED);

void Game1_Solar_System::start() {
    // The speed is static and outlives the component, so a value left by the slider is put back
    // here.
    SOLAR_SYSTEM_SPEED = kStartSpeed;
    // Indexes the text tables unchecked, so it must be 0, 1 or 2.
    const auto language = std::size_t(app::GameHelper::languageIndex());
    if (txtPlanetes)
        for (std::size_t i = 0; i < 9 && i < txtPlanetes->childCount(); ++i)
            setText(txtPlanetes->child(i)->get<engine::Text>(), _array_txt_planetes[language][i]);
    setText(txtEscala, _array_txt_escala[language]);
    setText(txtSpeed, _array_txt_speed[language]);
    setText(txtShowScale, _array_txt_real_escale[language]);
}

void Game1_Solar_System::ChangeSpeedSimulation() {
    world().log.info("Change speeed");
    if (mainSlider) SOLAR_SYSTEM_SPEED = mainSlider->value();
}

void Game1_Solar_System::Show2DMode() {
    if (menu3D) menu3D->setActive(false);
    if (menu2D) menu2D->setActive(true);
}

void Game1_Solar_System::Show3DMode() {
    if (menu3D) menu3D->setActive(true);
    if (menu2D) menu2D->setActive(false);
}

}  // namespace games
