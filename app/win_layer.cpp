#include "app/win_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "app/canvas_layout.h"
#include "app/confetti.h"
#include "app/game_helper.h"
#include "app/play_area.h"
#include "app/ui_build.h"
#include "app/win_script.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/world.h"

namespace app {

namespace {

using engine::Color;
using engine::Object;
using engine::Text;
using engine::Vec2;

constexpr int kSortOrder = 50;  // above every scene canvas
constexpr int kConfettiPieces = 90;
// Rows are written into WinScript's score arrays by index, so those must hold at least this many
// entries.
constexpr int kRows = 10;
constexpr float kRowHeight = 52;
// Leaves 4 units between rows. Ten steps make 560, which fits below the header in the 690 high
// table.
constexpr float kRowStep = 56;

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.16f, 0.14f, 0.28f, 1};
const Color kOutline{0.22f, 0.1f, 0.38f, 1};
const Color kShade{0.05f, 0.03f, 0.15f, 0.5f};
const Color kPanel{1, 0.97f, 0.88f, 1};
const Color kMessageCard{0.3f, 0.16f, 0.5f, 0.95f};
const Color kContinue = Color::rgba8(76, 190, 90);
const Color kExit = Color::rgba8(240, 112, 72);
const Color kSave = Color::rgba8(70, 150, 235);
const Color kRowLight{1, 1, 1, 0.9f};
const Color kRowDark{0.93f, 0.9f, 1, 0.9f};
const Color kHighlight = Color::rgba8(255, 214, 70);
const std::array<Color, 8> kConfettiColours = {
    Color::rgba8(255, 82, 82),   Color::rgba8(255, 171, 64), Color::rgba8(255, 235, 59),
    Color::rgba8(105, 240, 174), Color::rgba8(64, 196, 255), Color::rgba8(124, 77, 255),
    Color::rgba8(255, 64, 129),  Color::rgba8(178, 255, 89)};

// Scene texts of the name dialog, by language code - 1.
struct DialogTexts {
    const char* title;
    const char* placeholder;
};
constexpr std::array<DialogTexts, 3> kDialogTexts = {{
    {"NEW HIGH SCORE!", "Your name"},
    {"¡NUEVO RÉCORD!", "Tu nombre"},
    {"NOVO RECORDE!", "Seu nome"},
}};

// Where the parts sit: in plain mode everything is centred; with a score table the message,
// the dialog and the buttons share one side and the table takes the other, side by side on a
// wide canvas and one above the other on a tall one.
struct Layout {
    Vec2 column;  // anchor of the message, the dialog and the buttons
    float messageSize;
    Vec2 messagePosition;
    Vec2 messageCard;  // the message's own card, so it never reads across the scene's pictures
    Vec2 dialogPosition;
};
constexpr Layout kPlainLayout{{0.5f, 0.5f}, 110, {0, 30}, {860, 220}, {0, 0}};
constexpr Layout kScoreLayout{{0.27f, 0.5f}, 72, {0, 140}, {560, 220}, {0, -150}};
constexpr Vec2 kMessageInset{40, 20};  // between the card's edges and the message
constexpr Vec2 kTableAnchor{0.73f, 0.5f};
constexpr Vec2 kTallColumn{0.5f, 0.74f}, kTallTableAnchor{0.5f, 0.3f};
constexpr float kMargin = 24;        // kept free along the screen's edges
constexpr float kHeartbeat = 0.06f;  // how much the message grows as it beats
// The least share of its size the message keeps where it goes beside the play.
constexpr float kLeastMessage = 0.35f;
constexpr Vec2 kButtonSize{360, 110};
constexpr Vec2 kRowMenu{860, 220}, kStackedMenu{460, 330};
constexpr float kMenuStep = 205, kStackedStep = 75;

// Lays the win screen out for its canvas: the buttons side by side where the canvas is wide
// enough, else one above the other; with a score table, the parts shrink only as far as their
// canvas needs (a 4:3 tablet, an upright phone).
class WinLayout : public CanvasLayout {
  public:
    bool withScore = false;
    float messageWidth = 0;
    std::vector<const Object*> content;
    engine::Rect* message = nullptr;
    engine::Rect* words = nullptr;
    engine::Rect* menu = nullptr;
    engine::Rect* dialog = nullptr;
    engine::Rect* table = nullptr;

  protected:
    void layout(Vec2 canvas) override {
        // The beating message stays clear of the edges too.
        message->sizeDelta.x = std::min(messageWidth, (canvas.x - 2 * kMargin) / (1 + kHeartbeat));
        if (!withScore) {
            placeMenu(canvas.x >= kRowMenu.x + 2 * kMargin);
            placeMessage(canvas);
            return;
        }
        placeMenu(false);
        const bool tall = canvas.y > canvas.x;
        // The design each way: the left half of a 1280 x 720 screen beside the table, or the
        // top of a 720 x 1280 one above it.
        const Vec2 design = tall ? Vec2{720, 1280} : Vec2{1280, 720};
        const float s = std::min({1.f, canvas.x / design.x, canvas.y / design.y});
        const Vec2 column = tall ? kTallColumn : kScoreLayout.column;
        for (engine::Rect* part : {message, menu, dialog}) {
            part->anchorMin = part->anchorMax = column;
            part->object().localScale = {s, s, 1};
        }
        message->anchoredPosition = kScoreLayout.messagePosition * s;
        dialog->anchoredPosition = kScoreLayout.dialogPosition * s;
        table->anchorMin = table->anchorMax = tall ? kTallTableAnchor : kTableAnchor;
        table->object().localScale = {s, s, 1};
    }

    void lateUpdate() override {
        CanvasLayout::lateUpdate();
        // The play may have moved since the last time: placed afresh each time it shows.
        const bool shown = message->object().activeInHierarchy();
        if (shown && !messageShown_ && !withScore) placeMessage(object().rect()->size());
        messageShown_ = shown;
    }

  private:
    // Beside the scene's play where there is room for it, else in the middle as it is.
    void placeMessage(Vec2 canvas) {
        const Vec2 card{std::min(messageWidth, (canvas.x - 2 * kMargin) / (1 + kHeartbeat)),
                        kPlainLayout.messageCard.y};
        const std::vector<Box> play = contentBoxes(canvas);
        std::optional<Box> beside;
        if (!play.empty())
            beside = besideContent(canvas, play, card * (1 + kHeartbeat), kLeastMessage);
        const float s = beside ? beside->size().x / (card.x * (1 + kHeartbeat)) : 1;
        message->sizeDelta = card * s;
        words->sizeDelta = kMessageInset * (-2 * s);
        if (beside) {
            message->anchoredPosition = beside->centre();
        } else if (!play.empty()) {
            // No room beside the play: over its middle, kept on the screen.
            Box all = play.front();
            for (const Box& b : play)
                all = {{std::min(all.min.x, b.min.x), std::min(all.min.y, b.min.y)},
                       {std::max(all.max.x, b.max.x), std::max(all.max.y, b.max.y)}};
            const Vec2 reach =
                canvas * 0.5f - card * ((1 + kHeartbeat) / 2) - Vec2{kMargin, kMargin};
            message->anchoredPosition = {std::clamp(all.centre().x, -reach.x, reach.x),
                                         std::clamp(all.centre().y, -reach.y, reach.y)};
        } else {
            message->anchoredPosition = kPlainLayout.messagePosition;
        }
    }

    // Where the shown content lies, in this canvas's units from its centre.
    std::vector<Box> contentBoxes(Vec2 canvas) const {
        const engine::Bounds screen = object().rect()->worldBounds();
        const float units = canvas.x / (screen.max.x - screen.min.x);
        const Vec2 centre{(screen.min.x + screen.max.x) / 2, (screen.min.y + screen.max.y) / 2};
        std::vector<Box> boxes;
        for (const Object* o : content) {
            if (!o || !o->activeInHierarchy() || !o->rect()) continue;
            const engine::Bounds b = o->rect()->worldBounds();
            boxes.push_back({(Vec2{b.min.x, b.min.y} - centre) * units,
                             (Vec2{b.max.x, b.max.y} - centre) * units});
        }
        return boxes;
    }

    void placeMenu(bool inARow) {
        menu->sizeDelta = inARow ? kRowMenu : kStackedMenu;
        const Vec2 step = inARow ? Vec2{kMenuStep, 0} : Vec2{0, -kStackedStep};
        menu->object().find("Continue")->rect()->anchoredPosition = step * -1.f;
        menu->object().find("Exit")->rect()->anchoredPosition = step;
    }

    bool messageShown_ = false;
};

Text& styledText(Object& o, std::string value, float size, Color color, Text::Align align) {
    Text& t = ui::text(o, std::move(value), size, color);
    t.align = align;
    return t;
}

// Restyles the text child that ui::button() made. The lookup is not checked, so the button must
// have been given a label that is not empty.
Text& buttonLabel(engine::Button& button) {
    Text& t = *button.object().find("Text")->get<Text>();
    t.color = kWhite;
    t.bold = true;
    t.outline = Color{0, 0, 0, 0.35f};
    return t;
}

Object& panel(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object& o = ui::element(parent, std::move(name), position, size, anchor);
    ui::image(o, "Textures/UI/panel", kPanel);
    return o;
}

engine::AnimationState heartbeat() {
    constexpr float kLength = 1.2f;
    return {kLength, true, [](Object& o, float t) {
                float s =
                    1 + kHeartbeat * engine::sine(2 * std::numbers::pi_v<float> * t / kLength);
                o.localScale = {s, s, 1};
            }};
}

// The saved row glows and breathes.
engine::AnimationState rowHighlight() {
    constexpr float kLength = 0.9f;
    return {kLength, true, [](Object& o, float t) {
                // Moves the sine into 0 to 1, so the row grows up to 1.05 and never gets smaller
                // than its normal size. It starts halfway, at 1.025.
                float wave =
                    0.5f + 0.5f * engine::sine(2 * std::numbers::pi_v<float> * t / kLength);
                float s = 1 + 0.05f * wave;
                o.localScale = {s, s, 1};
                // Replaces the light or dark stripe colour outright; only the size follows the
                // wave.
                if (auto* back = o.get<engine::Image>()) back->color = kHighlight;
            }};
}

void addConfetti(Object& layer, WinScript& win) {
    Object& area = ui::fill(layer, "Confetti");
    for (int i = 0; i < kConfettiPieces; ++i) {
        // Sizes from 26 to 44 in a mixed order that is the same on every run: the first four
        // pieces are 26, 33, 40 and 28 wide.
        float side = 26 + float((i * 7) % 19);
        Object& piece = ui::element(area, "Piece" + std::to_string(i + 1), {}, {side, side * 0.6f});
        auto& image = ui::rawImage(piece, "Textures/UI/confetti",
                                   kConfettiColours[i % kConfettiColours.size()]);
        image.raycastTarget = false;
    }
    area.add<Confetti>();
    // Set only here, and addWinLayer() skips this function when there is no win text, so the
    // script gets no confetti area then.
    win.particleSystem = &area;
}

void addMessage(Object& layer, WinScript& win, const Layout& layout, bool oneLine) {
    Object& o =
        ui::element(layer, "TextWin", layout.messagePosition, layout.messageCard, layout.column);
    ui::image(o, "Textures/UI/panel", kMessageCard).raycastTarget = false;
    Object& words = ui::fill(o, "Text");
    words.rect()->sizeDelta = kMessageInset * -2.f;
    Text& t = styledText(words, "GOOD JOB!", layout.messageSize, kWhite, Text::Align::Center);
    t.bold = true;
    t.outline = kOutline;
    t.shrinkToFit = oneLine;  // the score's message has two lines
    auto& pulse = o.add<engine::Animator>();
    pulse.addState("Latido", heartbeat());
    pulse.defaultState = "Latido";
    win.textWin = &o;
}

void addMenuExit(Object& layer, WinScript& win, const Layout& layout) {
    constexpr float kSign = 76;  // the picture beside the word, for children who cannot read yet
    constexpr float kLabelMargin = 24;
    Object& menu =
        panel(layer, "MenuExit", layout.column, {0, 0}, kRowMenu);  // placed by WinLayout
    // The sign sits at the button's left end and the word is centred in the rest.
    auto withSign = [&](engine::Button& button, const char* picture) -> Text& {
        float inset = (kButtonSize.y - kSign) / 2 + 8;
        Object& sign =
            ui::element(button.object(), "Sign", {inset + kSign / 2, 0}, {kSign, kSign}, {0, 0.5f});
        ui::rawImage(sign, picture).raycastTarget = false;
        Text& label = buttonLabel(button);
        engine::Rect& area = *label.rect();
        float room = inset + kSign;
        // A margin at the right end too; a long word ("Continuar") is drawn smaller to fit.
        area.sizeDelta.x = -room - kLabelMargin;
        area.anchoredPosition.x = (room - kLabelMargin) / 2;
        label.shrinkToFit = true;
        return label;
    };
    auto& cont = ui::button(
        menu, "Continue", {}, kButtonSize, "Textures/UI/button", [&win] { win.clickContinue(); },
        "Continue", kContinue);
    auto& exit = ui::button(
        menu, "Exit", {}, kButtonSize, "Textures/UI/button", [&win] { win.returnToMainMenu(); },
        "Exit", kExit);
    win.txtContinue = &withSign(cont, "Textures/UI/replay");
    win.txtExit = &withSign(exit, "Textures/UI/home");
    menu.setActive(false);
    win.menuExit = &menu;
}

void addScoreTable(Object& layer, WinScript& win) {
    Object& table = panel(layer, "ScoreLayer", kTableAnchor, {0, 0}, {540, 690});
    Object& header = ui::element(table, "Header", {0, 295}, {520, 60});
    // Runs from -1 to 1 so that i gives the offset directly; the middle star is the larger one.
    for (int i = -1; i <= 1; ++i) {
        Object& star = ui::element(header, "Star" + std::to_string(i + 2), {i * 70.f, 0},
                                   i == 0 ? Vec2{64, 64} : Vec2{48, 48});
        ui::rawImage(star, "Textures/UI/star", kHighlight).raycastTarget = false;
    }

    Object& rows = ui::element(table, "Puntuaciones", {0, -25}, {470, kRows * kRowStep});
    for (int i = 0; i < kRows; ++i) {
        // Centres of the rows, counted down from the top edge of their parent: 280 - 28 = 252 for
        // the first and -252 for the last.
        float y = (kRows * kRowStep) / 2 - kRowStep / 2 - i * kRowStep;
        Object& row = ui::element(rows, "Linea" + std::to_string(i + 1), {0, y}, {470, kRowHeight});
        ui::image(row, {}, i % 2 ? kRowDark : kRowLight).raycastTarget = false;
        Object& rank = ui::element(row, "Position", {-200, 0}, {60, kRowHeight});
        styledText(rank, std::to_string(i + 1) + ".", 28, kInk, Text::Align::Right).bold = true;
        Object& name = ui::element(row, "Name", {-30, 0}, {260, kRowHeight});
        win.array_hscore_name[i] = &styledText(name, "", 28, kInk, Text::Align::Left);
        win.array_hscore_name[i]->shrinkToFit = true;
        Object& score = ui::element(row, "Score", {160, 0}, {130, kRowHeight});
        win.array_hscore_score[i] = &styledText(score, "0", 28, kInk, Text::Align::Right);
        win.array_hscore_score[i]->shrinkToFit = true;

        auto& highlight = row.add<engine::Animator>();
        highlight.addState("Resaltar", rowHighlight());
        highlight.defaultState = "Resaltar";
        // Off from the start, so a row keeps its stripe and size until its animator is enabled.
        highlight.setEnabled(false);
    }
    table.setActive(false);
    win.scoreLayer = &table;
}

void addSaveDialog(Object& layer, WinScript& win, const Layout& layout) {
    // Read once, while the layer is built. The index is not checked here and has to be 0 to 2.
    const DialogTexts& texts = kDialogTexts[GameHelper::languageIndex()];
    Object& dialog =
        panel(layer, "DialogSaveScore", layout.column, layout.dialogPosition, {520, 330});
    Object& title = ui::element(dialog, "Title", {0, 120}, {480, 60});
    win.dialogTxtNewHighscore = &styledText(title, texts.title, 40, kExit, Text::Align::Center);
    win.dialogTxtNewHighscore->bold = true;
    Object& position = ui::element(dialog, "Position", {0, 65}, {480, 44});
    win.dialogTxtPosition = &styledText(position, "", 32, kInk, Text::Align::Center);

    Object& field = ui::element(dialog, "NameInput", {0, -10}, {420, 70});
    // This box is what catches the taps on the field, since the two texts over it let them
    // through.
    ui::image(field, {}, kWhite);
    Object& typed = ui::element(field, "Text", {0, 0}, {396, 70});
    win.dialogTxtNameInput = &styledText(typed, "", 34, kInk, Text::Align::Left);
    win.dialogTxtNameInput->shrinkToFit = true;
    // Same box as the typed text, so the hint stands where the name will appear.
    Object& help = ui::element(field, "Placeholder", {0, 0}, {396, 70});
    win.dialogTxtNameInputHelp =
        &styledText(help, texts.placeholder, 34, {0.55f, 0.55f, 0.6f, 1}, Text::Align::Left);
    win.dialogTxtNameInputHelp->shrinkToFit = true;
    auto& input = field.add<engine::InputField>();
    input.textComponent = win.dialogTxtNameInput;
    input.placeholder = win.dialogTxtNameInputHelp;
    // The limit belongs to WinScript, so the field and the script work with the same length.
    input.characterLimit = WinScript::kNameCharacters;
    win.campoTexto = &input;

    auto& save = ui::button(
        dialog, "Save", {0, -110}, {240, 84}, "Textures/UI/button",
        [&win] { win.clickSaveScore(); }, "OK", kSave);
    // Called for its styling alone; the script needs no pointer to this label.
    buttonLabel(save);
    dialog.setActive(false);
    win.dialogSaveScore = &dialog;
}

}  // namespace

Object& addWinLayer(engine::World& world, const WinLayerOptions& options) {
    Object& canvas = ui::canvas(world, "WinCanvas", kSortOrder);
    auto& fit = canvas.add<WinLayout>();
    Object& layer = ui::fill(canvas, "WinLayer");
    layer.add<engine::AudioSource>();
    auto& win = layer.add<WinScript>();
    win.WIN_TEXT = options.winText;
    win.WIN_SCORE = options.winScore;
    win.soundWin = world.resources.sound("Sonidos/win");
    win.soundLose = world.resources.sound("Sonidos/lose");

    // Holds back the touches meant for the activity below.
    ui::image(ui::fill(layer, "Shade"), {}, kShade);
    if (options.winText) addConfetti(layer, win);  // no celebration on a plain end screen
    const Layout& layout = options.winScore ? kScoreLayout : kPlainLayout;
    addMessage(layer, win, layout, !options.winScore);
    addMenuExit(layer, win, layout);
    fit.message = win.textWin->rect();
    fit.words = win.textWin->find("Text")->rect();
    fit.messageWidth = layout.messageCard.x;
    fit.content = options.content;
    fit.menu = win.menuExit->rect();
    if (options.winScore) {
        addScoreTable(layer, win);
        addSaveDialog(layer, win, layout);
        fit.withScore = true;
        fit.table = win.scoreLayer->rect();
        fit.dialog = win.dialogSaveScore->rect();
    }
    layer.setActive(false);
    return layer;
}

}  // namespace app
