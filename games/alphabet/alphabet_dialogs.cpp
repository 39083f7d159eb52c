/*
 * Builds the overlays of the tracing scene as objects on a canvas: a dark shade, a yes/no question
 * and the reward panel with three stars. Each builder adds its pictures, then an animator with the
 * states Shown and Hidden that starts hidden. What is seen then hangs on animator names: "On" and
 * "Off" for the yes/no dialogs, "Running" for the shade, the stars and the reward panel. Button
 * presses go out through callbacks, either the caller's `answer` or methods of UIEvents. The shade
 * has to exist before a yes/no dialog is built, because that builder looks it up by name.
 */
#include "games/alphabet/alphabet_dialogs.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/dialog.h"
#include "app/idioma.h"
#include "app/ui_build.h"
#include "engine/animator.h"
#include "engine/world.h"
#include "games/alphabet/alphabet_art.h"
#include "games/alphabet/alphabet_navigation.h"
#include "games/alphabet/stars_timer.h"

namespace games {

namespace {

namespace art = alphabet_art;
using engine::AnimationState;
using engine::Object;

constexpr float kPop = 0.25f;

// Grows from nothing with a little overshoot.
AnimationState popIn(float length = kPop) {
    // The scale climbs in a straight line to 1.1 over the first 70% of the time and settles to 1
    // over the rest. With a length of 0.25, t = 0.0875 gives x = 0.35 and a scale of 0.55, and t =
    // 0.175 gives the peak of 1.1. Capping x at 1 holds the size at 1 once the time is over.
    return {length, false, [length](Object& o, float t) {
                const float x = std::min(1.f, t / length);
                const float s = x < 0.7f ? x / 0.7f * 1.1f : 1.1f - 0.1f * (x - 0.7f) / 0.3f;
                o.localScale = {s, s, 1};
            }};
}

AnimationState gone() {
    return {0, false, [](Object& o, float) { o.localScale = {0, 0, 1}; }};
}

// Shown by the trigger `show`, hidden by the boolean `hide` false and, when they differ, by the
// trigger `hide`.
engine::Animator& addPopStates(Object& o, const char* show, const char* hide) {
    auto& animator = o.add<engine::Animator>();
    animator.addState("Shown", popIn());
    animator.addState("Hidden", gone());
    animator.addTrigger(show, "Shown");
    // When both names are equal, that name already leads to Shown as a trigger, so it must not
    // lead to Hidden as a trigger too; clearing it as a boolean does the hiding.
    if (std::string_view(show) != hide) animator.addTrigger(hide, "Hidden");
    animator.addBoolTransition(hide, false, "Hidden");
    animator.defaultState = "Hidden";
    return animator;
}

void label(Object& o, const char* en, const char* es, const char* pt) {
    auto& idioma = o.add<app::Idioma>();
    idioma.Ingles = en;
    idioma.Español = es;
    idioma.Portugues = pt;
}

Object& panel(Object& canvas, const std::string& name, engine::Vec2 size) {
    Object& o = app::ui::element(canvas, name, {}, size);
    app::ui::image(o, art::kPanel);
    return o;
}

}  // namespace

Object& addDimmedArea(Object& canvas) {
    Object& o = app::ui::element(canvas, "Area", {}, {4000, 4000});
    auto& shade = app::ui::image(o, {}, {0.05f, 0.02f, 0.12f, 0});
    auto& animator = o.add<engine::Animator>();
    auto fade = [&shade](float to) {
        return AnimationState{0.2f, false, [&shade, to](Object&, float t) {
                                  // Fading in starts from 0, so t = 0.1 gives an alpha of 0.275.
                                  // Fading out reads the current alpha again on each call, so the
                                  // steps multiply: 0.55 becomes 0.275 at t = 0.1, then about 0.07
                                  // at t = 0.15. It is exactly 0 from t = 0.2 on.
                                  const float from = to > 0 ? 0 : shade.color.a;
                                  shade.color.a = from + (to - from) * std::min(1.f, t / 0.2f);
                                  // Switches at the first call of the state and not at the end of
                                  // the fade, so the shade stops taking taps as soon as it starts
                                  // to vanish.
                                  shade.raycastTarget = to > 0;
                              }};
    };
    animator.addState("Shown", fade(0.55f));
    animator.addState("Hidden", fade(0));
    animator.addTrigger("Running", "Shown");
    animator.addBoolTransition("Running", false, "Hidden");
    animator.defaultState = "Hidden";
    o.add<Area>();
    return o;
}

Object& addConfirmDialog(Object& canvas, const std::string& name, UIEvents& ui,
                         std::function<void(Object& button)> answer) {
    (void)ui;
    Object& dialog = panel(canvas, name, {560, 340});
    Object& message = app::ui::element(dialog, "Message", {0, 60}, {480, 110});
    message.tag = "Message";
    auto& text = app::ui::text(message, "", 44);
    text.bold = true;
    text.shrinkToFit = true;
    if (name == "ExitConfirmDialog")
        label(message, "Leave the letters?", "¿Salir de las letras?", "Sair das letras?");
    Object* no = nullptr;
    for (const auto& [button, texture, x] :
         {std::tuple{"YesButton", art::kYes, -110.f}, std::tuple{"NoButton", art::kNo, 110.f}}) {
        auto& b = app::ui::button(dialog, button, {x, -80}, {130, 130}, texture, {});
        Object* o = &b.object();
        b.onClick.push_back([answer, o] { answer(*o); });
        // After the loop this holds the last button of the list, so "NoButton" has to stay last
        // for Back to answer no.
        no = o;
    }
    auto& animator = addPopStates(dialog, "On", "Off");
    auto& d = dialog.add<Dialog>();
    d.animator = &animator;
    // With this animator Dialog::Show and Dialog::Hide move the shade together with the dialog. If
    // there is no "Area" yet, the pointer stays null and Dialog::start tries an object named
    // "WhiteArea" instead.
    if (Object* area = canvas.find("Area")) d.whiteAreaAnimator = area->get<engine::Animator>();
    // Back answers no.
    auto& covering = dialog.add<app::Dialog>();
    covering.showing = [&d] { return d.visible; };
    covering.onBack = [answer, no] { answer(*no); };
    return dialog;
}

WinDialog& addWinDialog(Object& canvas, UIEvents& ui) {
    Object& dialog = panel(canvas, "WinDialog", {560, 420});
    Object& level = app::ui::element(dialog, "Level", {0, 130}, {480, 80});
    auto& title = app::ui::text(level, "", 56);
    title.bold = true;
    title.shrinkToFit = true;
    title.color = {0.95f, 0.45f, 0.1f, 1};
    title.outline = {0.2f, 0.1f, 0.05f, 1};
    label(level, "Well done!", "¡Muy bien!", "Muito bem!");

    Object& stars = app::ui::element(dialog, "Stars", {0, 20}, {420, 130});
    const char* names[] = {"FirstStarFading", "SecondStarFading", "ThirdStarFading"};
    for (int i = 0; i < 3; ++i) {
        const float x = -135.f + 135.f * float(i);
        Object& slot = app::ui::element(stars, std::string("Slot") + std::to_string(i + 1),
                                        {x, i == 1 ? 14.f : 0.f}, {120, 120});
        app::ui::image(slot, art::kStarOff).raycastTarget = false;
        Object& star = app::ui::element(stars, names[i], {x, i == 1 ? 14.f : 0.f}, {120, 120});
        app::ui::image(star, art::kStarOn).raycastTarget = false;
        // The lit star has the place and size of its unlit slot and covers it when it pops in. One
        // name serves both ways: the trigger "Running" shows the star, and "Running" set to false
        // hides it.
        addPopStates(star, "Running", "Running");
    }

    const struct {
        const char* name;
        const char* texture;
        float x;
        std::function<void()> click;
    } kButtons[] = {
        {"WinAlbum", art::kAlbum, -150, [&ui] { ui.LoadAlbumScene(); }},
        {"WinReset", art::kReset, 0, [&ui] { ui.ResetShape(); }},
        {"WinNext", art::kArrowRight, 150, [&ui] { ui.NextClickEvent(); }},
    };
    for (const auto& b : kButtons)
        app::ui::button(dialog, b.name, {b.x, -130}, {110, 110}, b.texture, b.click);

    auto& animator = dialog.add<engine::Animator>();
    animator.addState("Shown", popIn(0.35f));
    animator.addState("Hidden", gone());
    animator.addTrigger("Running", "Shown");
    animator.addBoolTransition("Running", false, "Hidden");
    animator.defaultState = "Hidden";
    auto& win = dialog.add<WinDialog>();
    win.WinDialogAnimator = &animator;
    win.starSoundEffect = canvas.world().resources.sound(art::kSoundStar);
    // Back goes to the album, as the exit button would.
    auto& covering = dialog.add<app::Dialog>();
    covering.showing = [&win] { return win.visible(); };
    covering.onBack = [&ui] { ui.LoadAlbumScene(); };
    return win;
}

}  // namespace games
