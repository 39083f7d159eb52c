/*
 * Keeps the tracing order of a letter's strokes and animates the fill of each. The first path not
 * yet completed is the current one, and the hint is chosen from it. Shape addresses the letter's
 * Animator by names derived from object names, so renaming a letter or a path after it is built
 * breaks its hints. A Path looks up its fill, start box and markers at each call and runs at most
 * one fill routine at a time.
 */
#include "games/alphabet/shape.h"

#include <algorithm>
#include <charconv>

#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/object.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"
#include "games/alphabet/shapes_manager.h"

namespace games {

namespace {

constexpr float kHintDelay = 0.2f;

}  // namespace

void Shape::start() {
    if (paths.empty()) return;
    // The path to show is chosen when the delay ends, not now; cancelHint drops the call before
    // then.
    invoke([this] { EnableTracingHand(); }, kHintDelay);
    ShowPathNumbers(0);
}

void Shape::Spell() {
    if (clip.empty() || !AudioSources::instance) return;
    engine::AudioSource* source = AudioSources::instance->effects();
    const int index = app::GameHelper::languageIndex();
    // A language with no clip in the list stays silent.
    if (!source || index >= int(clip.size())) return;
    source->stop();
    source->clip = clip[std::size_t(index)];
    source->play();
}

void Shape::ShowPathNumbers(int index) {
    // Every path is set, so the one selected before is switched off. An index that matches none,
    // such as -1, deselects them all.
    for (int j = 0; j < int(paths.size()); ++j) paths[std::size_t(j)]->SetNumbersStatus(j == index);
}

int Shape::GetCurrentPathIndex() const {
    for (int i = 0; i < int(paths.size()); ++i)
        if (!paths[std::size_t(i)]->completed) return i;
    return -1;
}

bool Shape::IsCurrentPath(const Path* path) const {
    if (!path) return false;
    // Holds when each path before it is completed. With the first path done and two open, the
    // first and second give true and the third gives false.
    for (const Path* p : paths) {
        if (p == path) return true;
        if (!p->completed) return false;
    }
    return true;
}

std::string Shape::GetTitle() const {
    const std::string& name = object().name;
    // "A-Letter" gives "A"; without a "-" the whole name is returned.
    return name.substr(0, name.find('-'));
}

std::string Shape::hintName(int index) const {
    // In "A-Letter" the path "Path-1-2" gives "A-1-2". The index is not checked, so it must be a
    // valid one.
    std::string name = paths[std::size_t(index)]->object().name;
    if (auto at = name.find("Path"); at != std::string::npos) name.replace(at, 4, GetTitle());
    return name;
}

void Shape::EnableTracingHand() {
    const int i = GetCurrentPathIndex();
    auto* animator = get<engine::Animator>();
    // -1 means every path is completed, so there is no stroke left to show.
    if (i == -1 || !animator) return;
    animator->setTrigger(object().name);
    animator->setTrigger(hintName(i));
}

void Shape::DisableTracingHand() {
    // Ends the hint of the path that is current now. Call it before marking that path completed,
    // or it will name the next path's hint instead.
    const int i = GetCurrentPathIndex();
    auto* animator = get<engine::Animator>();
    if (i == -1 || !animator) return;
    animator->setBool(hintName(i), false);
}

void Shape::cancelHint() {
    // Drops every delayed call of this component, of which start() makes the only one here.
    cancelInvokes();
}

bool Path::readNumbers(const std::string& name, int& from, int& to) {
    // "Path-F-T"
    const std::size_t first = name.find('-');
    // A missing first dash is passed on as npos, so the one test below covers both dashes.
    const std::size_t second = first == std::string::npos ? first : name.find('-', first + 1);
    if (second == std::string::npos) return false;
    const char* end = name.data() + name.size();
    // Each number must fill its part of the name: "Path-1-2" gives 1 and 2, while "Path-1-2-0"
    // fails at the third dash. from and to may already be changed when the result is false.
    auto a = std::from_chars(name.data() + first + 1, name.data() + second, from);
    auto b = std::from_chars(name.data() + second + 1, end, to);
    return a.ec == std::errc() && a.ptr == name.data() + second && b.ec == std::errc() &&
           b.ptr == end;
}

engine::Image* Path::fillImage() const {
    for (const auto& c : object().children())
        if (c->tag == "Fill") return c->get<engine::Image>();
    return nullptr;
}

engine::BoxCollider2D* Path::startCollider() const {
    engine::Object* start = object().find("Start");
    return start ? start->get<engine::BoxCollider2D>() : nullptr;
}

std::vector<engine::Object*> Path::numbers() const {
    std::vector<engine::Object*> found;
    if (engine::Object* holder = object().find("Numbers"))
        for (const auto& c : holder->children())
            if (c->tag == "Number") found.push_back(c.get());
    return found;
}

void Path::AutoFill() {
    stopFilling();
    // From empty this is about 50 steps at 1 ms, some 0.05 s in all.
    filling_ = startRoutine(fillTo(1, 0.02f, 0.001f));
}

void Path::Reset() {
    SetNumbersVisibility(true);
    completed = false;
    stopFilling();
    // Empties from wherever the fill stands; a full stroke takes about 50 steps of 5 ms, or 0.25
    // s.
    filling_ = startRoutine(fillTo(0, -0.02f, 0.005f));
}

void Path::stopFilling() {
    if (filling_) stopRoutine(filling_);
    filling_ = 0;
}

// Steps the fill towards target by `step` every `interval` seconds; a frame longer than the
// interval takes every step that fell due in it.
engine::Routine Path::fillTo(float target, float step, float interval) {
    engine::Image* image = fillImage();
    if (!image) co_return;
    const engine::Time& time = world().time;
    double due = time.time;
    // The sign of step gives the direction; a fill already at or past the target that way ends the
    // routine at once.
    auto reached = [&] {
        return step > 0 ? image->fillAmount >= target : image->fillAmount <= target;
    };
    while (!reached()) {
        // With a 1 ms interval and a 16 ms frame, about 16 steps are taken together. The small
        // margin absorbs rounding in the times, and min and max land the last step exactly on the
        // target.
        for (; due <= time.time + 1e-6 && !reached(); due += interval)
            image->fillAmount = step > 0 ? std::min(target, image->fillAmount + step)
                                         : std::max(target, image->fillAmount + step);
        co_await engine::wait(interval);
    }
}

void Path::SetNumbersStatus(bool status) {
    if (status)
        EnableStartCollider();
    else
        DisableStartCollider();
    for (engine::Object* number : numbers()) {
        if (auto* animator = number->get<engine::Animator>()) animator->setBool("Select", status);
        if (auto* image = number->get<engine::Image>()) {
            // Selecting restores full white; deselecting only lowers the alpha and keeps the
            // colour.
            if (status) image->color = {1, 1, 1, 1};
            image->color.a = status ? 1 : 0.3f;
        }
    }
}

void Path::SetNumbersVisibility(bool visible) {
    // numbers() lists inactive markers too, so hidden ones can be shown again.
    for (engine::Object* number : numbers()) number->setActive(visible);
}

void Path::EnableStartCollider() {
    if (auto* c = startCollider()) c->setEnabled(true);
}

void Path::DisableStartCollider() {
    if (auto* c = startCollider()) c->setEnabled(false);
}

}  // namespace games
