/*
 * Runs the tracing of one letter, from placing its copy in the scene to saving the result. Each
 * frame update() reads the pointer; a press on a "Start" collider takes up the stroke whose turn
 * it is, and one of three fill methods turns the pointer's position into a fraction of that
 * stroke. CheckPathComplete() ends a stroke that is full enough and may pass straight to the next,
 * and OnShapeComplete() stores stars, colours and the next letter's unlocking. The current stroke
 * and its fill image are set and cleared together, and the letter's number is shared through
 * TableShape::selectedShape.
 */
#include "games/alphabet/game_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/math.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "games/alphabet/alphabet_art.h"
#include "games/alphabet/alphabet_navigation.h"
#include "games/alphabet/data_manager.h"
#include "games/alphabet/pencil.h"
#include "games/alphabet/shape.h"
#include "games/alphabet/shapes_manager.h"
#include "games/alphabet/shapes_table.h"
#include "games/alphabet/stars_timer.h"

namespace games {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// The instruction and the reset question, by language index; English is the rules' own text.
std::string writeInstruction(int language, const std::string& label, const std::string& title) {
    std::string lower = label;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Any index other than 1 or 2 falls through to English, the only sentence that uses the label.
    switch (language) {
        case 1:
            return "Escribe la letra '" + title + "'";
        case 2:
            return "Escreva a letra '" + title + "'";
    }
    return "Write the " + lower + " '" + title + "'";
}

std::string resetQuestion(int language, const std::string& label, const std::string& title) {
    switch (language) {
        case 1:
            return "¿Borrar la letra " + title + "?";
        case 2:
            return "Apagar a letra " + title + "?";
    }
    return "Reset " + label + " " + title + " ?";
}

// Returns null when the object is absent or has no animator, so callers test the result.
engine::Animator* animatorOf(const char* name) {
    engine::Object* o = engine::world().find(name);
    return o ? o->get<engine::Animator>() : nullptr;
}

// The z turn of a rotation, in degrees.
float zDegrees(engine::Quat q) {
    // This holds for a turn about z alone: z and w both near 0.707 give 2 x 45 = 90 degrees.
    return 2 * std::atan2(q.z, q.w) * kDegrees;
}

// The search starts at the object itself and climbs, since a collider may sit below the object
// that carries the Path.
Path* pathOwning(engine::Object& o) {
    for (engine::Object* a = &o; a; a = a->parent())
        if (auto* p = a->get<Path>()) return p;
    return nullptr;
}

}  // namespace

int GameManager::selectedID() {
    const int count = ShapesManager::instance ? int(ShapesManager::instance->shapes.size()) : 0;
    // The inner max keeps the bounds in order when there are no letters, as clamp needs; the
    // answer is then 1. With 26 letters, 0 becomes 1 and 30 becomes 26.
    return std::clamp(TableShape::selectedShape, 1, std::max(1, count));
}

int GameManager::letterCount() const {
    return ShapesManager::instance ? int(ShapesManager::instance->shapes.size()) : 0;
}

void GameManager::start() {
    if (hand) {
        // Both sizes come from the hand as the scene made it, before any click has shrunk it;
        // pressed, it is about 0.83 of that.
        cursorDefaultSize = hand->localScale;
        cursorClickSize = hand->localScale * (1 / 1.2f);
    }
    if (!effectsAudioSource && AudioSources::instance)
        effectsAudioSource = AudioSources::instance->effects();
    if (currentPencil) currentPencil->EnableSelection();
    targetQuarter = 90;
    SetShapeOrderColor();
    CreateShape();
}

void GameManager::CreateShape() {
    if (timer) timer->Reset();
    if (engine::Object* dialog = world().find("ResetConfirmDialog"))
        if (auto* d = dialog->get<Dialog>()) d->Hide();
    Area::Hide();
    if (winDialog) winDialog->Hide();
    if (auto* next = animatorOf("NextButton")) next->setBool("Select", false);

    if (shape) {
        // Off at once, so the old letter's strokes are not counted before it is gone.
        shape->object().setActive(false);
        shape->object().destroy();
    }
    // The stroke and its image belonged to the letter just destroyed, so all three pointers are
    // cleared before anything can return early.
    shape = nullptr;
    path = nullptr;
    pathFillImage = nullptr;

    const int N = selectedID();
    // The clamped number is written back, so PreviousShape(), which reads it unclamped, starts
    // from a valid letter.
    TableShape::selectedShape = N;
    if (shapeOrder) shapeOrder->text = std::to_string(N) + "/" + std::to_string(letterCount());
    // The album reopens on the page of this letter.
    ShapesTable::lastSelectedGroup = (N - 1) / alphabet_art::kLettersPerPage;

    const ShapesManager::Entry* entry =
        ShapesManager::instance ? ShapesManager::instance->entry(N) : nullptr;
    // On this return shape stays null, which update() takes as nothing to trace.
    if (!entry || !shapeParent) return;
    // The player works on a copy, so the manager's own letter stays unfilled for the next visit.
    engine::Object& copy = entry->letter.copy(*shapeParent);
    shape = copy.get<Shape>();
    if (!shape) return;
    shape->Spell();
    isRunning = true;

    const int language = app::GameHelper::languageIndex();
    const std::string title = shape->GetTitle();
    if (writeText) writeText->text = writeInstruction(language, shapeLabel, title);
    if (engine::Object* dialog = world().find("ResetConfirmDialog"))
        for (auto* text : dialog->getAllInChildren<engine::Text>(true))
            if (text->object().tag == "Message")
                text->text = resetQuestion(language, shapeLabel, title);
}

void GameManager::NextShape() {
    const int N = selectedID();
    // After the last letter there is none to show, so the album opens instead.
    if (N + 1 > letterCount()) {
        startRoutine(SceneLoader::LoadSceneAsync(kAlbumScene));
        return;
    }
    // The lock is tested before the number changes, so a refusal leaves the present letter as it
    // is.
    if (DataManager::IsShapeLocked(N + 1)) {
        play(lockedSFX);
        return;
    }
    TableShape::selectedShape = N + 1;
    CreateShape();
}

void GameManager::PreviousShape() {
    const int N = TableShape::selectedShape;
    // The number is not clamped here: one outside the letters is refused with the locked sound,
    // just like going back from the first.
    if (N <= 1 || N > letterCount()) {
        play(lockedSFX);
        return;
    }
    TableShape::selectedShape = N - 1;
    CreateShape();
}

void GameManager::ResetShape() {
    if (auto* next = animatorOf("NextButton")) next->setBool("Select", false);
    Area::Hide();
    if (winDialog) winDialog->Hide();
    if (!shape) return;
    // While this is true update() returns before it looks at presses, so the letter could not be
    // traced again.
    shape->completed = false;
    if (auto* animator = shape->get<engine::Animator>()) animator->setBool("Completed", false);
    shape->cancelHint();
    shape->DisableTracingHand();
    // The stroke in hand is let go first; then every path is emptied, the finished ones included.
    ResetPath();
    for (Path* p : world().findObjectsOfType<Path>()) p->Reset();
    // The lambda keeps this letter's own pointer and is scheduled on the letter, so it does not
    // read the shape member two seconds later, when that may be another letter.
    shape->invoke([s = shape] { s->EnableTracingHand(); }, 2);
    showNumbers();
    if (timer) timer->Reset();
    shape->Spell();
}

void GameManager::showNumbers() {
    if (shape) shape->ShowPathNumbers(shape->GetCurrentPathIndex());
}

void GameManager::ResetPath() {
    // Only an unfinished stroke can be emptied here, because CheckPathComplete() releases a
    // finished one. ReleasePath() alone forgets the stroke and leaves its fill.
    if (path) path->Reset();
    ReleasePath();
    targetQuarter = 90;
}

void GameManager::ReleasePath() {
    path = nullptr;
    pathFillImage = nullptr;
}

// The glow shines round the finger hand, so it comes and goes with it.
void GameManager::EnableHand() {
    // Only the pictures are switched; the objects stay and go on following the pointer while
    // unseen.
    for (engine::Object* o : {hand, brightEffect})
        if (auto* picture = o ? o->get<engine::Image>() : nullptr) picture->setEnabled(true);
}

void GameManager::DisableHand() {
    for (engine::Object* o : {hand, brightEffect})
        if (auto* picture = o ? o->get<engine::Image>() : nullptr) picture->setEnabled(false);
}

void GameManager::SetHandDefaultSize() {
    if (hand) hand->localScale = cursorDefaultSize;
}

void GameManager::SetHandClickSize() {
    if (hand) hand->localScale = cursorClickSize;
}

void GameManager::SetShapeOrderColor() {
    if (shapeOrder && currentPencil) shapeOrder->color = currentPencil->value;
}

void GameManager::PencilClickEvent(Pencil* pencil) {
    if (!pencil) return;
    // The old pencil is deselected first, so clicking the current one again leaves it selected. A
    // stroke already begun keeps its colour, since colour is given when the stroke is taken up.
    if (currentPencil) currentPencil->DisableSelection();
    currentPencil = pencil;
    SetShapeOrderColor();
    currentPencil->EnableSelection();
}

void GameManager::play(const engine::Clip& clip) {
    if (clip && effectsAudioSource)
        CommonUtil::PlayOneShotClipAt(clip, {}, effectsAudioSource->volume);
}

// The letter lives on a screen-space canvas, whose world units are the screen's pixels.
Vec2 GameManager::pointerPosition() const {
    const engine::Input& in = world().input;
    // With no finger down the position is 0, 0.
    if (world().device.mobile) return in.touchCount() > 0 ? in.touch(0).position : Vec2{};
    return in.mousePosition();
}

bool GameManager::pointerDown() const {
    const engine::Input& in = world().input;
    if (world().device.mobile)
        return in.touchCount() > 0 && in.touch(0).phase == engine::TouchPhase::Began;
    return in.mouseButtonDown(0);
}

bool GameManager::pointerUp() const {
    const engine::Input& in = world().input;
    // A cancelled touch counts as lifting, so a stroke interrupted by the system is dropped too.
    // Only the first touch is followed.
    if (world().device.mobile)
        return in.touchCount() > 0 && (in.touch(0).phase == engine::TouchPhase::Ended ||
                                       in.touch(0).phase == engine::TouchPhase::Cancelled);
    return in.mouseButtonUp(0);
}

engine::BoxCollider2D* GameManager::rayAt(Vec2 p) const {
    return engine::colliderAt(world(), p);
}

void GameManager::update() {
    const Vec2 p = pointerPosition();
    // The hand is placed from the raw pointer, before LinearFill() pulls clickPostion onto the
    // stroke. This comes before the return below, so the hand's position is kept up even when the
    // letter is complete.
    clickPostion = {p.x, p.y, 0};
    if (hand) hand->setPosition(clickPostion);
    if (brightEffect) brightEffect->setPosition(clickPostion);

    if (!shape || shape->completed) return;

    if (pointerDown()) {
        hit2d = rayAt(p);
        // Only a "Start" collider takes up a stroke. A press on a plain "Collider" shows the hand
        // but sets no path, so nothing is filled.
        if (hit2d && hit2d->object().tag == "Start") {
            OnStartHitCollider(hit2d);
            shape->cancelHint();
            shape->DisableTracingHand();
            EnableHand();
            SetHandClickSize();
        } else if (hit2d && hit2d->object().tag == "Collider") {
            shape->DisableTracingHand();
            EnableHand();
            SetHandClickSize();
        }
    } else if (pointerUp()) {
        DisableHand();
        SetHandDefaultSize();
        shape->cancelHint();
        // The tracing hand comes back after one second, and the stroke that was not finished is
        // emptied.
        shape->invoke([s = shape] { s->EnableTracingHand(); }, 1);
        ResetPath();
    }

    // This also runs in the frame of the press itself, so a dot is filled by a single tap.
    if (isRunning && path && pathFillImage && !path->completed) {
        hit2d = rayAt(p);
        // Leaving the colliders ends the attempt: the stroke is emptied and has to be begun again
        // from its start.
        if (!hit2d) {
            if (correctSFX) play(wrongSFX);
            ResetPath();
            return;
        }
        switch (path->fillMethod) {
            case Path::FillMethod::Radial:
                RadialFill();
                break;
            case Path::FillMethod::Linear:
                LinearFill();
                break;
            case Path::FillMethod::Point:
                PointFill();
                break;
        }
    }
}

void GameManager::OnStartHitCollider(engine::BoxCollider2D* hit) {
    Path* p = pathOwning(hit->object());
    engine::Image* fill = p ? p->fillImage() : nullptr;
    // A stroke is taken up only when it is unfinished and its turn has come; pressing any other
    // start lets go of the present one.
    if (p && !p->completed && shape->IsCurrentPath(p)) {
        path = p;
        pathFillImage = fill;
        // A curve taken up without lifting the finger starts from its first quarter too.
        ResetTargetQuarter();
        path->stopFilling();
        // The colour is set before any filling, and OnShapeComplete() later reads it back from
        // this image to store it.
        if (pathFillImage && currentPencil) pathFillImage->color = currentPencil->value;
        return;
    }
    ReleasePath();
}

void GameManager::RadialFill() {
    const Vec3 centre = path->object().position();
    direction = {clickPostion.x - centre.x, clickPostion.y - centre.y};
    clockWiseSign = pathFillImage->fillClockwise ? 1.f : -1.f;
    // The offset makes the angle 0 at the side where the fill begins. The plain angle is 0 at the
    // bottom and grows in the fill's direction.
    switch (pathFillImage->fillOrigin) {
        case engine::Image::Bottom:
            angleOffset = 0;
            break;
        case engine::Image::Right:
            angleOffset = 90 * clockWiseSign;
            break;
        case engine::Image::Top:
            angleOffset = -180;
            break;
        case engine::Image::Left:
            angleOffset = -90 * clockWiseSign;
            break;
    }
    // With a clockwise fill from the right and the pointer straight below the centre, atan2 gives
    // 0 and the offset 90, so a quarter is filled. The sum is never below -360, so adding 360 once
    // is enough.
    angle = std::atan2(-direction.x * clockWiseSign, -direction.y) * kDegrees + angleOffset;
    if (angle < 0) angle += 360;
    angle = std::clamp(angle, 0.f, 360.f) - path->radialAngleOffset;

    if (path->quarterRestriction) {
        // This stops a jump from the start to the end of the circle. A pointer slightly behind the
        // start may read 350, far over the first limit of 90, so the fill is emptied instead of
        // nearly completed. The stroke itself stays in hand.
        if (angle < 0 || angle > targetQuarter) {
            fillAmount = 0;
            pathFillImage->fillAmount = 0;
            return;
        }
        // The limit opens ahead of the pointer: at 45 it becomes 180, at 90 it becomes 270, at 135
        // it becomes 360. Falling back under 45 sets it to 90 again, so the round must be made
        // once more.
        if (angle >= targetQuarter / 2)
            targetQuarter += 90;
        else if (angle < 45)
            targetQuarter = 90;
        targetQuarter = std::clamp(targetQuarter, 90.f, 360.f);
    }
    fillAmount = std::abs(angle / 360);
    pathFillImage->fillAmount = fillAmount;
    CheckPathComplete();
}

void GameManager::LinearFill() {
    engine::Object& o = path->object();
    // The path's offset is taken off in degrees, then dividing by kDegrees turns the rest into
    // radians.
    const float r = (zDegrees(o.rotation()) - path->offset) / kDegrees;
    const Vec2 size = o.rect() ? o.rect()->size() : Vec2{};
    // The size is multiplied by the scale of all parents, so the length is in the same screen
    // pixels as the pointer.
    const Vec3 scale = o.lossyScale();
    const Vec2 R{size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
    const bool vertical = path->type == Path::Type::Vertical;
    const float L = vertical ? R.y : R.x;
    const float u = vertical ? engine::cosine(r) : engine::sine(r);
    const float v = vertical ? engine::sine(r) : engine::cosine(r);
    const Vec3 P = o.position();
    const Vec2 A{P.x + u * L / 2, P.y - v * L / 2}, B{P.x - u * L / 2, P.y + v * L / 2};
    // S and E lie half a length either side of the centre, along the direction u, v. With u = 0, v
    // = 1, L = 200 and P at 500, 300, S is 500, 200 and E is 500, 400. Filling is measured from S,
    // so flip reverses the stroke.
    Vec2 S{B.x, A.y}, E{A.x, B.y};
    if (path->flip) std::swap(S, E);
    // A marker is created the first time and afterwards only moved, so repeated frames add no
    // objects.
    auto marker = [this](const char* name, Vec2 at) {
        engine::Object* m = world().find(name);
        if (!m) m = &world().createRoot(name);
        m->setPosition({at.x, at.y, 0});
    };
    marker("obj1", S);
    marker("obj2", E);

    // A pointer beyond an end counts as being at that end. In the case above, a pointer at y 350
    // gives 150 / 200 = 0.75, and one at 450 is held at 400 and gives 1.
    clickPostion.x = std::clamp(clickPostion.x, std::min(S.x, E.x), std::max(S.x, E.x));
    clickPostion.y = std::clamp(clickPostion.y, std::min(S.y, E.y), std::max(S.y, E.y));
    const float whole = std::hypot(E.x - S.x, E.y - S.y);
    // A stroke without length counts as full, which also avoids a division by zero.
    fillAmount = whole > 0 ? std::hypot(clickPostion.x - S.x, clickPostion.y - S.y) / whole : 1;
    pathFillImage->fillAmount = fillAmount;
    CheckPathComplete();
}

void GameManager::PointFill() {
    fillAmount = 1;
    pathFillImage->fillAmount = 1;
    CheckPathComplete();
}

void GameManager::CheckPathComplete() {
    // The stroke need not be filled to the very end; reaching its completeOffset is enough.
    if (fillAmount < path->completeOffset) return;
    path->completed = true;
    path->AutoFill();
    path->SetNumbersVisibility(false);
    ReleasePath();

    bool all = true;
    // This looks at the paths of the whole world, so it relies on CreateShape() having switched
    // off the letter before.
    for (Path* p : world().findObjectsOfType<Path>()) all = all && p->completed;
    if (all) {
        shape->completed = true;
        OnShapeComplete();
    } else if (correctSFX && effectsAudioSource) {
        play(correctSFX);
    }

    showNumbers();
    // The end of one stroke may lie on the start of the next, which is then taken up without
    // lifting the finger. This must follow ReleasePath(), which would otherwise clear the new
    // stroke.
    if (engine::BoxCollider2D* next = rayAt(clickPostion.xy());
        next && next->object().tag == "Start") {
        Path* p = pathOwning(next->object());
        if (p && shape->IsCurrentPath(p) && !p->completed) OnStartHitCollider(next);
    }
}

void GameManager::OnShapeComplete() {
    DisableHand();
    if (auto* animator = shape->get<engine::Animator>()) {
        animator->setBool(shape->object().name, false);
        animator->setTrigger("Completed");
    }
    const int N = selectedID();
    const Progress* progress = timer ? timer->progress : nullptr;
    const auto rating = progress ? progress->starsNumber : Progress::StarsNumber::ONE;
    // The timer's rating is moved up by one to fit StarsNumber, where 0 means no stars. Without a
    // progress object the rating ONE is used.
    DataManager::SaveShapeStars(N, StarsNumber(int(rating) + 1));
    // The last letter has no successor to open.
    if (N + 1 <= letterCount()) DataManager::SaveShapeLockedStatus(N + 1, false);
    if (engine::Object* paths = shape->object().find("Paths")) {
        for (const auto& child : paths->children()) {
            int from = 0, to = 0;
            auto* p = child->get<Path>();
            // The two numbers in the child's name form the key of the stored colour, so a child
            // whose name cannot be read is passed over. Colours are saved only here, so a letter
            // left unfinished stores none.
            if (child->tag != "Path" || !p || !Path::readNumbers(child->name, from, to)) continue;
            if (engine::Image* fill = p->fillImage())
                DataManager::SaveShapePathColor(N, from, to, fill->color);
        }
    }
    if (timer) timer->Stop();
    Area::Show();
    if (winDialog) winDialog->Show();
    if (auto* next = animatorOf("NextButton")) next->setTrigger("Select");
    if (correctSFX && effectsAudioSource) play(completedSFX);
}

}  // namespace games
