/*
 * Builds the parents' page: store and sharing buttons, advert choices, one reset button for each
 * registered game progress, and the dialogs behind them. Actions for links, sharing and consent go
 * to a GameHelper on the root object, which receives pointers to the labels and the consent layer
 * it works on. Reset buttons and their dialogs are joined only by name, looked up at the tap. Most
 * texts carry an Idioma component that puts in the chosen language, while the store buttons'
 * labels are left to GameHelper.
 */
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "app/dialog.h"
#include "app/exit.h"
#include "app/game_helper.h"
#include "app/idioma.h"
#include "app/phrase.h"
#include "app/progress_reset.h"
#include "app/registry.h"
#include "app/scenes.h"
#include "app/shrink_to_fit.h"
#include "app/ui_build.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace app {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

const Color kInk = Color::rgba8(35, 45, 70);
const Color kButton = Color::rgba8(225, 235, 250);
const Color kShade{0.1f, 0.12f, 0.2f, 0.6f};  // dims and blocks the page

// The texts of a Phrase stand in the order English, Spanish, Portuguese, here and in the phrases
// below.
const Phrase kTitle{"For parents", "Para los padres", "Para os pais"};
const Phrase kAdvertChoices{"Advert choices", "Opciones de anuncios", "Opções de anúncios"};
const Phrase kBack{"Back", "Volver", "Voltar"};
const Phrase kConsentTitle{"Personalised adverts", "Anuncios personalizados",
                           "Anúncios personalizados"};
// Split by hand into lines that fit the dialog in every language.
const Phrase kConsentText[] = {
    {"Adverts keep this app free. May we choose them",
     "Los anuncios hacen que esta aplicación sea gratis.",
     "Os anúncios mantêm este aplicativo gratuito."},
    {"using data about how the app is used?", "¿Podemos elegirlos con datos sobre cómo se usa?",
     "Podemos escolhê-los com base em como ele é usado?"},
    {"You can change your answer on this page at any time.",
     "Puede cambiar su respuesta aquí cuando quiera.",
     "Você pode mudar sua resposta aqui quando quiser."},
};
const Phrase kAccept{"Accept", "Aceptar", "Aceitar"};
const Phrase kYes{"Erase", "Borrar", "Apagar"};
const Phrase kNo{"Keep", "Conservar", "Manter"};
const Phrase kDecline{"Decline", "Rechazar", "Recusar"};
const Phrase kNotKept{"This browser keeps no colouring pages or settings.",
                      "Este navegador no guarda las páginas ni los ajustes.",
                      "Este navegador não guarda as páginas nem as configurações."};

// The label starts in English, and the Idioma added to its object replaces the text with the
// chosen language when it starts. Call it once for a label, since each call adds another Idioma.
void translate(engine::Text& label, const Phrase& phrase) {
    label.text = phrase.english;
    auto& idioma = label.object().add<Idioma>();
    idioma.Ingles = phrase.english;
    idioma.Español = phrase.spanish;
    idioma.Portugues = phrase.portuguese;
}

engine::Text* label(engine::Button& b) {
    return b.object().getInChildren<engine::Text>(true);
}

// The Idioma goes on the label's own object inside the button, because it changes the label of the
// object it sits on. The button must therefore have a text among its children: the result of label
// is used without a check.
engine::Button& button(Object& parent, std::string name, Vec2 position, Vec2 size,
                       std::function<void()> action, const Phrase& phrase, Color colour) {
    auto& b = ui::button(parent, std::move(name), position, size, "Textures/UI/button",
                         std::move(action), phrase.english, colour);
    translate(*label(b), phrase);
    return b;
}

engine::Text& heading(Object& o, const Phrase& phrase, float fontSize) {
    // Left empty because translate fills it in.
    auto& t = ui::text(o, "", fontSize, kInk);
    t.bold = true;
    translate(t, phrase);
    return t;
}

// Lines of text stacked downwards from the top of the parent.
void paragraph(Object& parent, std::span<const Phrase> lines, float top, float fontSize) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines are 1.4 font sizes apart and 1.3 high, so neighbours do not overlap. At size 27
        // from -110 they stand at -110, -147.8 and -185.6.
        Object& o = ui::element(parent, "Line" + std::to_string(i + 1),
                                {0, top - i * fontSize * 1.4f}, {760, fontSize * 1.3f}, {0.5f, 1});
        translate(ui::text(o, "", fontSize, kInk), lines[i]);
    }
}

// Both buttons hand the answer to GameHelper::closeGDPRdialog, true for Accept and false for
// Decline. The helper is held by reference and must live as long as the dialog.
void buildConsentDialog(Object& canvas, GameHelper& helper) {
    // Back closes it unanswered.
    Object& layer = addDialog(canvas, "GDPRLayer", kShade);
    Object& panel = ui::element(layer, "Panel", {0, 0}, {820, 440});
    panel.add<ShrinkToFit>();
    ui::image(panel, "Textures/UI/panel");
    heading(ui::element(panel, "Title", {0, -50}, {760, 60}, {0.5f, 1}), kConsentTitle, 40);
    paragraph(panel, kConsentText, -110, 27);
    button(
        panel, "Accept", {-170, -150}, {300, 90}, [&helper] { helper.closeGDPRdialog(true); },
        kAccept, Color::rgba8(120, 210, 110));
    button(
        panel, "Decline", {170, -150}, {300, 90}, [&helper] { helper.closeGDPRdialog(false); },
        kDecline, Color::rgba8(235, 235, 235));
    // Gives the helper the layer for its consent dialog methods.
    helper.GDPRLayer = &layer;
}

// Asks before a game's progress is erased; hidden until its button is tapped.
void buildResetDialog(Object& canvas, const Progress& progress) {
    // The name must match the one the reset button looks up in buildParentalScreen: \"Reset\", the
    // progress's name, then \"Layer\".
    Object& layer = addDialog(canvas, std::string("Reset") + progress.name + "Layer", kShade);
    Object& panel = ui::element(layer, "Panel", {0, 0}, {820, 380});
    panel.add<ShrinkToFit>();
    ui::image(panel, "Textures/UI/panel");
    paragraph(panel, progress.question, -70, 34);
    // A pointer the actions can copy, as they run long after this function has returned. They also
    // refer to the progress inside the registry, so nothing may be registered while this screen
    // exists.
    Object* shown = &layer;
    button(
        panel, "Yes", {-170, -110}, {300, 90},
        [shown, &progress] {
            // The erasing cannot be undone from here, so this dialog is the one question asked
            // before it. The layer is hidden last, once the erasing has been logged.
            progress.erase();
            shown->world().log.info(progress.erasedLog);
            shown->setActive(false);
        },
        kYes, Color::rgba8(245, 140, 120));
    button(
        panel, "No", {170, -110}, {300, 90}, [shown] { shown->setActive(false); }, kNo,
        Color::rgba8(235, 235, 235));
}

void buildParentalScreen(engine::World& world) {
    Object& root = world.createRoot("ParentalScreen");
    auto& helper = root.add<GameHelper>();

    Object& canvas = ui::canvas(world, "Canvas");
    ui::image(ui::fill(canvas, "Background"), "", Color::rgba8(244, 246, 250));
    // Below the back button's row, so narrow windows keep both clear.
    heading(ui::element(canvas, "Title", {0, -150}, {700, 70}, {0.5f, 1}), kTitle, 50);

    Object& column = ui::element(canvas, "Buttons", {0, -75}, {460, 480});
    column.add<ShrinkToFit>();
    // The store buttons' labels follow the device's language instead (GameHelper sets them).
    struct Entry {
        const char* name;
        const char* text;
        std::function<void()> action;
        // Points at the GameHelper field that takes this button's label once the button is made.
        engine::Text** label;
    };
    // These go through ui::button directly rather than the local button, which would add an Idioma
    // and let the app's language compete with the device's.
    const Entry entries[] = {
        {"Rate", "Rate", [&helper] { helper.openRate(); }, &helper.txtRate},
        {"MoreGames", "More games", [&helper] { helper.openLinkVornix(); }, &helper.txtMoreGames},
        {"Share", "Share", [&helper] { helper.shareGame(); }, &helper.txtShare},
    };
    // Centres go down by 96 and buttons are 84 high, which leaves gaps of 12. The three entries
    // stand at 192, 96 and 0, the consent button at -96, and the first reset button at -192.
    float y = 192;
    for (const Entry& e : entries) {
        auto& b = ui::button(column, e.name, {0, y}, {440, 84}, "Textures/UI/button", e.action,
                             e.text, kButton);
        *e.label = label(b);
        y -= 96;
    }
    button(
        column, "Consent", {0, y}, {440, 84}, [&helper] { helper.openGDPRdialog(); },
        kAdvertChoices, kButton);
    // The games' progress, each with a button of its own below.
    for (const Progress& progress : registry<Progress>()) {
        // Lowered before use, since y still holds the consent button's place on the first pass.
        y -= 96;
        const std::string name = std::string("Reset") + progress.name;
        button(
            column, name, {0, y}, {440, 84},
            [&canvas, layer = name + "Layer"] {
                // Looked up at the tap because the dialogs are built after the buttons. If none
                // has that name the tap does nothing.
                if (Object* dialog = canvas.find(layer)) dialog->setActive(true);
            },
            progress.button, kButton);
    }

    // Made without an action, because the Exit it calls can only be added once the button's object
    // exists.
    auto& back = button(canvas, "Back", {0, 0}, {180, 80}, {}, kBack, kButton);
    auto& exit = back.object().add<Exit>();  // to the menu, by tap or by the Back key
    back.onClick.push_back([&exit] { exit.onTouchExit(); });
    engine::Rect& corner = *back.object().rect();
    // Anchored to the top left corner, the centre lies half the button's size plus 30 from each
    // edge: x = 30 + 90 = 120 and y = -30 - 40 = -70.
    corner.anchorMin = corner.anchorMax = {0, 1};
    corner.anchoredPosition = {30 + 90, -30 - 40};

    // The note appears at the bottom only where the device reports that it keeps no data, so that
    // parents know before settings are lost.
    if (!world.device.keepsData) {
        Object& note = ui::element(canvas, "NotKept", {0, 50}, {900, 50}, {0.5f, 0});
        translate(ui::text(note, "", 30, kInk), kNotKept);
    }

    buildConsentDialog(canvas, helper);
    // One dialog for each progress, from the same registry as the buttons above, so each button
    // finds its own as long as the names differ.
    for (const Progress& progress : registry<Progress>()) buildResetDialog(canvas, progress);
}

const SceneSetup kScene("ParentalScreen", buildParentalScreen);

}  // namespace

}  // namespace app
