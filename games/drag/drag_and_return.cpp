/*
 * Drags one piece at a time with one finger and keeps the count of finished rounds. A touch picks
 * a piece, moves of the same finger carry it, and the release hands it to onDrop or sends it home.
 * POS_PIEZA_ACTUAL and fingerID tie the three handlers together, with -1 meaning nothing is held.
 * Homes are kept in board units and heldAt_ in world units, so the two must be converted before
 * they are mixed.
 */
#include "games/drag/drag_and_return.h"

#include "app/activity.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/object.h"

namespace games {

// The handlers capture `this`, so they are registered with it as the key that onDisable uses to
// remove them.
void DragAndReturn::onEnable() {
    app::TouchScript::OnTouchBegin.add(this, [this](const auto& e) { OnTouchBegin(e); });
    app::TouchScript::OnTouchMove.add(this, [this](const auto& e) { OnTouchMove(e); });
    app::TouchScript::OnTouchEnd.add(this, [this](const auto& e) { OnTouchEnd(e); });
}

void DragAndReturn::onDisable() {
    app::TouchScript::OnTouchBegin.remove(this);
    app::TouchScript::OnTouchMove.remove(this);
    app::TouchScript::OnTouchEnd.remove(this);
}

void DragAndReturn::OnTouchBegin(const app::TouchRecord& eventData) {
    if (_STOP_GAME || POS_PIEZA_ACTUAL != -1) return;
    const engine::Vec3 point{eventData.position.x, eventData.position.y, 0};
    int taken = -1;
    // The loop has no early exit: with pieces 1 and 3 under the finger, both get onPieceTouched
    // and taken ends as 3.
    for (int i = 0; i < pieceCount(); ++i) {
        engine::Object* p = piece(i);
        if (!p || !p->activeInHierarchy()) continue;
        auto* collider = p->get<engine::BoxCollider2D>();
        if (!collider || !collider->bounds().contains(point)) continue;
        onPieceTouched(i);
        taken = i;
    }
    if (taken < 0) return;
    POS_PIEZA_ACTUAL = taken;
    fingerID = eventData.fingerId;
    // Starting from the piece's own position lets rearrange put it back correctly even before the
    // finger has moved.
    heldAt_ = piece(taken)->position();
    piece(taken)->setAsLastSibling();  // drawn above everything else on the board while held
}

void DragAndReturn::OnTouchMove(const app::TouchRecord& eventData) {
    if (POS_PIEZA_ACTUAL == -1 || eventData.fingerId != fingerID) return;
    heldAt_ = {eventData.position.x, eventData.position.y, 0};
    if (engine::Object* p = piece(POS_PIEZA_ACTUAL)) p->setPosition(heldAt_);
}

void DragAndReturn::OnTouchEnd(const app::TouchRecord& eventData) {
    if (POS_PIEZA_ACTUAL == -1 || eventData.fingerId != fingerID) return;
    // The index stays set until onDrop returns, so the piece still counts as held while it is
    // judged.
    const int i = POS_PIEZA_ACTUAL;
    fingerID = -1;
    // Let go while play is stopped (a help running): nothing is judged, but the piece must not
    // stay held where the finger left it, or the next touch would move it.
    if (_STOP_GAME) {
        returnToStart(i);
    } else if (engine::Object* p = piece(i)) {
        onDrop(i, onBoard(*p));
    }
    POS_PIEZA_ACTUAL = -1;
}

engine::Routine DragAndReturn::mostrarEstrella(float time) {
    if (ACIERTOS >= 0 && ACIERTOS < int(animatorStars.size()) && animatorStars[ACIERTOS])
        animatorStars[ACIERTOS]->setEnabled(true);
    co_await engine::wait(time);
    app::playOnce(audioSrc, soundEstrella);
}

engine::Routine DragAndReturn::openWinLayer(float time) {
    return app::openWinLayer(WinLayer, time);
}

void DragAndReturn::finishRound() {
    // Comes before the increment because mostrarEstrella picks the star by ACIERTOS: the first
    // finished round lights star 0, then the count becomes 1.
    startRoutine(mostrarEstrella(0.2f));
    _STOP_GAME = true;
    ++ACIERTOS;
    if (ACIERTOS < ACIERTOS_WIN) {
        invoke([this] { loadGame(); }, 2);
    } else {
        app::playOnce(audioSrc, soundWinIni);
        startRoutine(openWinLayer(3.0f));
    }
}

void DragAndReturn::rearrange(const std::function<void()>& arrange) {
    arrange();
    // Homes are recorded before the held piece is put back under the finger; the other way round,
    // the finger's position would become its home.
    recordStartPositions();
    if (POS_PIEZA_ACTUAL == -1) return;
    if (engine::Object* held = piece(POS_PIEZA_ACTUAL)) held->setPosition(heldAt_);
}

engine::Vec3 DragAndReturn::onBoard(engine::Vec3 world) const {
    return board ? board->inverseTransformPoint(world) : world;
}

engine::Vec3 DragAndReturn::onBoard(const engine::Object& o) const {
    return onBoard(o.position());
}

bool DragAndReturn::inZone(engine::Vec3 p, engine::Vec3 centre, engine::Vec2 size) {
    // With centre.x 100 and size.x 40, x from 80 up to but not including 120 is inside, so zones
    // that share an edge never both claim a point.
    const engine::Vec2 half = size * 0.5f;
    return p.x >= centre.x - half.x && p.x < centre.x + half.x && p.y >= centre.y - half.y &&
           p.y < centre.y + half.y;
}

void DragAndReturn::recordStartPositions() {
    piezas_pos_inicial.assign(pieceCount(), {});
    for (int i = 0; i < pieceCount(); ++i)
        if (engine::Object* p = piece(i)) piezas_pos_inicial[i] = onBoard(*p);
}

void DragAndReturn::returnToStart(int i) {
    engine::Object* p = piece(i);
    if (!p || i < 0 || i >= int(piezas_pos_inicial.size())) return;
    const engine::Vec3 at = piezas_pos_inicial[i];
    // The home goes through the board's present transform, so it is still right after the board
    // has been rescaled.
    p->setPosition(board ? board->transformPoint(at) : at);
}

}  // namespace games
