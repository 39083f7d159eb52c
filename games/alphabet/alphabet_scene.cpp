/*
 * Builds the letter tracing scene and keeps it fitted to the window. The builder creates the
 * objects, hands their components to GameManager, Timer and Progress as plain pointers, and gives
 * the buttons callbacks into UIEvents. Most controls are created at position zero, since
 * TracingLayout, which receives their rects, works out where they go. The layout cuts bands for
 * the controls off the play area one after another, and the letter gets the largest square that
 * fits in what is left. The builder is tied to the scene's name at the end.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/play_area.h"
#include "app/scenes.h"
#include "app/ui_build.h"
#include "engine/animator.h"
#include "engine/math.h"
#include "engine/world.h"
#include "games/alphabet/alphabet_art.h"
#include "games/alphabet/alphabet_dialogs.h"
#include "games/alphabet/alphabet_navigation.h"
#include "games/alphabet/game_manager.h"
#include "games/alphabet/letter_template.h"
#include "games/alphabet/pencil.h"
#include "games/alphabet/shape.h"
#include "games/alphabet/shapes_manager.h"
#include "games/alphabet/stars_timer.h"

namespace games {

namespace {

namespace art = alphabet_art;
using engine::Object;
using engine::Vec2;

constexpr float kTopBand = 100, kPencilBand = 110, kWriteBand = 64;
constexpr float kWriteWidth = 360;  // the least room the instruction takes
constexpr float kButton = 96;
constexpr float kPencil = 72;
// Sizes both the table of buttons in buildTracingScene and the rects of the layout, and divides
// the width in place, so a new button has to change this number too.
constexpr int kButtons = 5;

engine::Color rgb(unsigned c) {
    // Unpacks 0xRRGGBB, where the shift binds tighter than the mask: 0xFF8000 gives 255, 128 and
    // 0.
    return engine::Color::rgba8(int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255));
}

// Fits the letter, the pencils, the clock and the buttons to the canvas: pencils in a column at
// the right of a wide window, in a row under the letter of a tall one.
class TracingLayout : public app::CanvasLayout {
  public:
    // These rects belong to the scene's objects and are used without a null check, so
    // buildTracingScene has to fill them in before the first layout.
    engine::Rect* letter = nullptr;
    engine::Rect* order = nullptr;
    engine::Rect* clock = nullptr;
    engine::Rect* bar = nullptr;
    engine::Rect* write = nullptr;
    std::vector<engine::Rect*> pencils;
    std::array<engine::Rect*, kButtons> buttons{};

  protected:
    void layout(Vec2 canvas) override {
        // Pencils at the side or under the letter, whichever leaves the bigger letter.
        if (place(canvas, true) < place(canvas, false)) return;
        // place moves the controls as well as measuring, so the wide arrangement is applied again
        // here once it has won. A tie goes to it as well.
        place(canvas, true);
    }

  private:
    // Lays everything out, with the pencils in a column at the right when `wide`, and returns the
    // letter's side.
    float place(Vec2 canvas, bool wide) {
        const app::Box area = app::playArea(canvas);
        // A narrow window shrinks the rows of buttons and pencils to its width.
        const float button = std::min(kButton, area.size().x / kButtons * 0.92f);
        const float pencil = std::min(kPencil, area.size().x / float(pencils.size()) * 0.9f);
        // Leaves 12 units above and below the buttons, which sit at half this height.
        const float bottomBand = button + 24;

        // The space still free for the letter, with y growing upwards. Each band placed below
        // shrinks it, so the order of these steps decides where the later ones land.
        app::Box room{{area.min.x, area.min.y + bottomBand}, {area.max.x, area.max.y}};
        const float top = area.max.y - kTopBand / 2;
        order->anchoredPosition = {area.min.x + order->sizeDelta.x / 2, top};
        if (wide) {
            bar->anchoredPosition = {area.max.x - bar->sizeDelta.x / 2, top};
            clock->anchoredPosition = {
                bar->anchoredPosition.x - bar->sizeDelta.x / 2 - clock->sizeDelta.x / 2 - 10, top};
            room.max.y -= kTopBand;
        } else {
            // Two rows: the number and the clock, then the bar.
            clock->anchoredPosition = {area.max.x - clock->sizeDelta.x / 2, top};
            // The second row is centred 90 units below the first, and the two together take 190
            // units from the room.
            bar->anchoredPosition = {area.centre().x, top - kTopBand * 0.9f};
            room.max.y -= kTopBand * 1.9f;
        }
        // The instruction between the number and the clock, else in a row of its own under them.
        const float left = order->anchoredPosition.x + order->sizeDelta.x / 2;
        const float right = clock->anchoredPosition.x - clock->sizeDelta.x / 2;
        // In a wide area of 1280 units the number ends 170 from the left and the clock starts at
        // 870, after the bar's 250, the gap of 10 and its own 150. The gap of 700 is enough, so
        // the text gets 680, with 10 free at each end.
        if (right - left > kWriteWidth) {
            write->sizeDelta.x = right - left - 20;
            write->anchoredPosition = {(left + right) / 2, top};
        } else {
            write->sizeDelta.x = std::min(area.size().x, kWriteWidth + 40);
            write->anchoredPosition = {area.centre().x, room.max.y - kWriteBand / 2};
            room.max.y -= kWriteBand;
        }

        const float n = float(pencils.size());
        // A picked pencil grows by a quarter: the steps leave it room.
        const float column = room.max.y - area.min.y;
        // A pencil of 72 gives steps of 93.6, just over the 90 it measures when picked. In a short
        // column the steps close up to share the height: 600 units for 8 pencils give 75 each. The
        // column runs down to the bottom of the area, beside the row of buttons.
        const float step = wide ? std::min(pencil * 1.3f, column / n) : pencil * 1.3f;
        for (std::size_t i = 0; i < pencils.size(); ++i) {
            // Counts from the middle, so the group stays centred: three pencils get -1, 0 and 1,
            // and four get -1.5 to 1.5. The column subtracts k, which puts the first pencil at the
            // top; the row adds it, which puts the first at the left.
            const float k = float(i) - (n - 1) / 2;
            pencils[i]->sizeDelta = {pencil, pencil};
            pencils[i]->anchoredPosition =
                wide ? Vec2{area.max.x - kPencilBand / 2, area.min.y + column / 2 - k * step}
                     : Vec2{area.centre().x + k * step, room.min.y + pencil * 0.75f};
        }
        // The strip taken by the pencils goes only now, because their positions above are measured
        // from the uncut room.
        if (wide)
            room.max.x -= kPencilBand;
        else
            room.min.y += pencil * 1.5f;

        const float side = std::min(room.size().x, room.size().y);
        letter->anchoredPosition = room.centre();
        // The floor of 0.1 keeps the scale positive even when the bands use up the whole room. The
        // returned side is not clamped, so the two arrangements are still compared by their real
        // space.
        const float s = std::max(0.1f, side / art::kLetterBox);
        letter->object().localScale = {s, s, 1};

        // The buttons centred under the play, moved left where they would reach the pencils.
        const float buttonStep = std::min(button * 1.25f, area.size().x / kButtons);
        // Distance from the middle of the row to the outer edge of its last button: 2 * 120 + 48 =
        // 288 at full size. In a wide arrangement 760 units across, the right edge lies 380 from
        // the centre, so the row's middle may be at most 380 - 110 - 288 = -18 and moves 18 to the
        // left.
        const float rowEnd = (kButtons - 1) / 2.f * buttonStep + button / 2;
        float rowX = area.centre().x;
        if (wide) rowX = std::min(rowX, area.max.x - kPencilBand - rowEnd);
        for (int i = 0; i < kButtons; ++i) {
            buttons[std::size_t(i)]->sizeDelta = {button, button};
            buttons[std::size_t(i)]->anchoredPosition = {
                rowX + (float(i) - (kButtons - 1) / 2.f) * buttonStep, area.min.y + bottomBand / 2};
        }
        return side;
    }
};

// A pencil grows and lifts while it is the one picked.
void addPencilStates(Object& o) {
    auto& animator = o.add<engine::Animator>();
    animator.addState("Idle", {0, false, [](Object& p, float) { p.localScale = {1, 1, 1}; }});
    animator.addState("Selected", {0.15f, false, [](Object& p, float t) {
                                       // Grows evenly to 1.25, passing 1.125 at t = 0.075, and
                                       // stays there; going back to Idle restores the size at
                                       // once.
                                       const float s = 1 + 0.25f * std::min(1.f, t / 0.15f);
                                       p.localScale = {s, s, 1};
                                   }});
    animator.addBoolTransition("RunScale", true, "Selected");
    animator.addBoolTransition("RunScale", false, "Idle");
    animator.defaultState = "Idle";
}

// The next button bounces while the letter is finished, to invite the next one.
void addNextStates(Object& o) {
    auto& animator = o.add<engine::Animator>();
    animator.addState("Idle", {0, false, [](Object& b, float) { b.localScale = {1, 1, 1}; }});
    animator.addState(
        "Select", {0.8f, true, [](Object& b, float t) {
                       // Half a sine wave per round: the scale is 1 at t = 0, 1.14 at 0.4 and 1
                       // again at 0.8, so the repeating state joins up without a jump.
                       const float s =
                           1 + 0.14f * std::abs(engine::sine(std::numbers::pi_v<float> * t / 0.8f));
                       b.localScale = {s, s, 1};
                   }});
    // "Select" is used both as a trigger that starts the bounce and as a boolean whose false value
    // ends it.
    animator.addTrigger("Select", "Select");
    animator.addBoolTransition("Select", false, "Idle");
    animator.defaultState = "Idle";
}

void buildTracingScene(engine::World& world) {
    addAlphabetSingletons(world.createRoot("SingletonManager").add<SingletonManager>());

    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", art::kBackground);
    auto& layout = canvas.add<TracingLayout>();
    Object& events = world.createRoot("UIEvents");
    // The button callbacks below keep a reference to this component, so it has to live as long as
    // the buttons do.
    auto& ui = events.add<UIEvents>();

    Object& manager = world.createRoot("GameManager");
    auto& game = manager.add<GameManager>();
    game.shapeLabel = "Letter";
    game.completedSFX = world.resources.sound(art::kSoundCompleted);
    game.correctSFX = world.resources.sound(art::kSoundCorrect);
    game.wrongSFX = world.resources.sound(art::kSoundWrong);
    game.lockedSFX = world.resources.sound(art::kSoundLocked);

    Object& letter =
        app::ui::element(canvas, "ShapeParent", {}, {art::kLetterBox, art::kLetterBox});
    game.shapeParent = &letter;
    layout.letter = letter.rect();

    Object& order = app::ui::element(canvas, "ShapeOrder", {}, {170, 70});
    auto& orderText = app::ui::text(order, "", 48);
    orderText.bold = true;
    orderText.outline = {0.12f, 0.1f, 0.2f, 1};
    game.shapeOrder = &orderText;
    layout.order = order.rect();

    Object& write = app::ui::element(canvas, "WriteText", {}, {400, 60});
    auto& writeText = app::ui::text(write, "", 36);
    writeText.shrinkToFit = true;
    writeText.bold = true;
    game.writeText = &writeText;
    layout.write = write.rect();

    Object& clock = app::ui::element(canvas, "Clock", {}, {150, 76});
    app::ui::image(app::ui::fill(clock, "Face"), art::kClock).raycastTarget = false;
    Object& time = app::ui::element(clock, "Time", {22, 0}, {90, 60});
    auto& timer = time.add<Timer>();
    timer.uiText = &app::ui::text(time, "0", 40);
    timer.uiText->bold = true;
    game.timer = &timer;
    layout.clock = clock.rect();

    Object& bar = app::ui::element(canvas, "Progress", {}, {250, 76});
    // The pictures inside the bar and the clock take no taps, so they do not get in the way of
    // what lies under them.
    app::ui::image(app::ui::fill(bar, "Back"), art::kBarBack).raycastTarget = false;
    Object& fill = app::ui::element(bar, "Bar", {0, -12}, {214, 22});
    auto& progress = fill.add<Progress>();
    auto& barImage = app::ui::image(fill, art::kBar);
    barImage.fill = engine::Image::Fill::Horizontal;
    barImage.raycastTarget = false;
    progress.progressImage = &barImage;
    progress.starOn = world.resources.texture(art::kStarOn);
    progress.starOff = world.resources.texture(art::kStarOff);
    progress.gameManager = &game;
    for (int i = 0; i < 3; ++i) {
        Object& star = app::ui::element(bar, "Star" + std::to_string(i + 1),
                                        {-70.f + 70.f * float(i), 16}, {44, 44});
        auto& image = app::ui::image(star, art::kStarOn);
        image.raycastTarget = false;
        progress.levelStars[std::size_t(i)] = &image;
    }
    timer.progress = &progress;
    layout.bar = bar.rect();

    for (std::size_t i = 0; i < art::kPencils.size(); ++i) {
        auto& button = app::ui::button(canvas, "Pencil-" + std::to_string(i + 1), {},
                                       {kPencil, kPencil}, art::pencilPicture(int(i)), {});
        auto& pencil = button.object().add<Pencil>();
        pencil.value = rgb(art::kPencils[i].rgb);
        addPencilStates(button.object());
        button.onClick.push_back([&ui, &pencil] { ui.PencilClickEvent(&pencil); });
        // The first pencil is the current one from the start, so the game has a colour before any
        // pencil is tapped.
        if (i == 0) game.currentPencil = &pencil;
        layout.pencils.push_back(button.object().rect());
    }

    // Listed from left to right, as the layout places them by index. Reset asks first:
    // "ResetConfirmDialog" is looked up at the click, so it may be created further down, but the
    // names must match.
    const struct {
        const char* name;
        const char* texture;
        std::function<void()> click;
    } kButtonRow[kButtons] = {
        {"PreviousButton", art::kArrowLeft, [&ui] { ui.PreviousClickEvent(); }},
        {"SpeechButton", art::kSpeaker, [&ui] { ui.SpeechClickEvent(); }},
        {"ResetButton", art::kReset, [&ui] { ui.OpenDialog("ResetConfirmDialog"); }},
        {"AlbumButton", art::kAlbum, [&ui] { ui.LoadAlbumScene(); }},
        {"NextButton", art::kArrowRight, [&ui] { ui.NextClickEvent(); }},
    };
    for (int i = 0; i < kButtons; ++i) {
        const auto& b = kButtonRow[i];
        auto& button = app::ui::button(canvas, b.name, {}, {kButton, kButton}, b.texture, b.click);
        if (std::string_view(b.name) == "NextButton") addNextStates(button.object());
        layout.buttons[std::size_t(i)] = button.object().rect();
    }

    Object& glow = app::ui::element(canvas, "Glow", {}, {110, 110});
    auto& glowImage = app::ui::image(glow, art::kGlow);
    glowImage.raycastTarget = false;
    // Switches off the picture and not the object, so the glow starts unseen while the game
    // already holds the object.
    glowImage.setEnabled(false);
    game.brightEffect = &glow;

    auto& exit = app::addExitButton(canvas);
    // Leaving from here leads to the album and not to the main menu.
    exit.toMainMenu = false;
    exit.sceneName = kAlbumScene;

    // Has to come before addConfirmDialog, which picks up the shade's animator while it runs.
    addDimmedArea(canvas);
    WinDialog& win = addWinDialog(canvas, ui);
    win.timer = &timer;
    game.winDialog = &win;
    addConfirmDialog(canvas, "ResetConfirmDialog", ui,
                     [&ui](Object& button) { ui.ResetConfirmDialogEvent(&button); });

    // The finger cursor, over everything while the finger is down.
    Object& hand = app::ui::element(canvas, "Hand", {}, {128, 128});
    // With the pivot at the fingertip, placing the hand at a point puts the tip there and not the
    // middle of the picture.
    hand.rect()->pivot = {art::kHandTip.x, art::kHandTip.y};
    auto& handImage = app::ui::image(hand, art::kHand);
    handImage.raycastTarget = false;
    handImage.setEnabled(false);
    game.hand = &hand;
}

// Uses the same constant that UIEvents::LoadGameScene loads, so the name and the builder cannot
// drift apart.
const app::SceneSetup kScene(kTracingScene, buildTracingScene);

}  // namespace

}  // namespace games
