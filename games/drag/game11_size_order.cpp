/*
 * Deals rounds in which copies of one picture, shuffled in size, are dragged onto silhouettes of
 * matching size. loadGame picks one of two layouts and a texture by ACIERTOS, lays the copies in a
 * row and records their homes. The dragging comes from DragAndReturn, which calls onDrop to judge
 * a release; once arrayAciertos is all true, finishSet ends the round and loadGame is called again
 * unless it was the last.
 */
#include "games/drag/game11_size_order.h"

#include <algorithm>

#include "app/activity.h"
#include "app/game_helper.h"
#include "engine/object.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

namespace games {

namespace {

constexpr engine::Color kSilhouette{30 / 255.f, 30 / 255.f, 30 / 255.f, 200 / 255.f};
constexpr engine::Color kInColour{1, 1, 1, 1};
constexpr float kRowLeft = 10;  // screen pixels

void setActive(engine::Object* o, bool active) {
    if (o) o->setActive(active);
}

void setColor(engine::Object* o, engine::Color c) {
    if (!o) return;
    if (auto* g = o->get<engine::Graphic>()) g->color = c;
}

void setTexture(engine::Object* o, const std::shared_ptr<engine::Texture>& texture) {
    if (!o) return;
    if (auto* picture = o->get<engine::RawImage>()) picture->texture = texture;
}

}  // namespace

void Game11_SizeOrder::start() {
    audioSrc = get<engine::AudioSource>();
    // Shuffled once, before the first deal, so that successive rounds step through the list
    // without reusing an entry.
    app::GameHelper::RandomizeArray(arrayTexturas);
    loadGame();
}

void Game11_SizeOrder::loadGame() {
    // Rounds 0 and 2 use the first layout, rounds 1 and 3 the second.
    const bool firstLayout = ACIERTOS % 2 == 0;
    piezas = firstLayout ? piezas_mod1 : piezas_mod2;
    piezas_help = firstLayout ? piezas_mod1_help : piezas_mod2_help;
    setActive(mod1, firstLayout);
    setActive(mod1Help, firstLayout);
    setActive(mod2, !firstLayout);
    setActive(mod2Help, !firstLayout);

    app::GameHelper::RandomizeArray(arraySize);
    layRow();
    // Has to follow layRow, or rejected copies would return to the places of the previous deal.
    recordStartPositions();
    for (engine::Object* copy : piezas_mov) setActive(copy, true);

    // Sets the reverse of the opening state, silhouettes hidden and help shown, because the
    // onclickHelp call below swaps them. The flags are cleared here too, as that call skips
    // matched pieces.
    for (int i = 0; i < kSizes; ++i) {
        arrayAciertos[i] = false;
        setColor(piezas[i], kSilhouette);
        setActive(piezas[i], false);
        setActive(piezas_help[i], true);
    }
    const std::shared_ptr<engine::Texture> texture =
        ACIERTOS < int(arrayTexturas.size()) ? arrayTexturas[ACIERTOS] : nullptr;
    for (int i = 0; i < kSizes; ++i) {
        setTexture(piezas_mov[i], texture);
        setTexture(piezas[i], texture);
    }

    _STOP_GAME = false;
    onclickHelp();
}

void Game11_SizeOrder::layRow() {
    // The row is laid in screen pixels while the copies are sized in board units, so widths are
    // multiplied by the board's scale.
    const float pixelsPerUnit = board ? board->lossyScale().x : 1;
    const float y = board ? board->transformPoint({0, pos_y_init, 0}).y : pos_y_init;
    float left = kRowLeft;
    for (int i = 0; i < kSizes; ++i) {
        engine::Object* copy = piezas_mov[i];
        if (!copy) continue;
        const float s = arraySize[i];
        copy->localScale = {s, s, s};
        // A 200-unit copy at size 0.5 on a board scaled 1.5 has a half width of 75: from left = 10
        // its centre goes to 85 and the next copy starts at 160.
        const float halfWidth =
            (copy->rect() ? copy->rect()->size().x : 0) * s * pixelsPerUnit * 0.5f;
        copy->setPosition({left + halfWidth, y, 0});
        left += 2 * halfWidth;
    }
}

void Game11_SizeOrder::onclickHelp() {
    for (int i = 0; i < kSizes; ++i) {
        // Matched pieces stay in full colour whichever way the help is switched.
        if (arrayAciertos[i] || !piezas[i]) continue;
        const bool silhouetteShown = piezas[i]->activeSelf();
        piezas[i]->setActive(!silhouetteShown);
        setActive(piezas_help[i], silhouetteShown);
    }
}

bool Game11_SizeOrder::V3Equal(engine::Vec3 a, engine::Vec3 b) {
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
    // Compares the squared distance, so vectors less than 0.01 apart are equal. Uniform scales 0.5
    // and 0.505 match (0.000075), while 0.5 and 0.51 do not (0.0003).
    return dx * dx + dy * dy + dz * dz < 0.0001;
}

void Game11_SizeOrder::onPieceTouched(int) {
    app::playOnce(audioSrc, soundTouch);
}

void Game11_SizeOrder::onDrop(int i, engine::Vec3 at) {
    engine::Object* copy = piezas_mov[i];
    bool matched = false;
    for (int t = 0; t < kSizes; ++t) {
        engine::Object* target = piezas[t];
        // The zone is taller than wide: a _RADIO of 100 would accept 50 units to either side and
        // 75 up or down.
        if (!target || !inZone(at, onBoard(*target), {_RADIO, 1.5f * _RADIO})) continue;
        // World scales are compared, so the scales of the parents count on both sides.
        if (V3Equal(copy->lossyScale(), target->lossyScale())) {
            app::playOnce(audioSrc, soundAcierto);
            arrayAciertos[t] = true;
            // The copy disappears and the target, shown in full colour, takes its place; loadGame
            // brings the copy back.
            copy->setActive(false);
            setActive(piezas_help[t], false);
            target->setActive(true);
            setColor(target, kInColour);
            matched = true;
        } else {
            app::playOnce(audioSrc, soundFallo);
            returnToStart(i);
        }
    }
    // A drop outside every zone goes home silently, whereas a wrong silhouette has already played
    // soundFallo.
    if (!matched) returnToStart(i);
    if (std::all_of(arrayAciertos.begin(), arrayAciertos.end(), [](bool a) { return a; }))
        finishSet();
}

void Game11_SizeOrder::finishSet() {
    app::playOnce(audioSrc, soundWinIni);
    // Stops play, so no further drop is judged until loadGame opens it again.
    finishRound();
}

}  // namespace games
