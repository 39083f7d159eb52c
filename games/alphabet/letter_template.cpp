/*
 * Builds a letter as a tree of scene objects from the alphabet_art tables: a track picture,
 * colliders, one Path object per stroke and a hint hand, with one Animator on the letter's root.
 * makeLetter sets up the containers, addPath fills them stroke by stroke, and the hint states come
 * last because their names are read from the finished paths. Shape and Path look these parts up by
 * object name and tag, so the strings used here must match theirs. addAlphabetSingletons puts one
 * such builder per letter into the shared list and sets up the sound sources.
 */
#include "games/alphabet/letter_template.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/ui_build.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/math.h"
#include "engine/world.h"
#include "games/alphabet/alphabet_art.h"
#include "games/alphabet/shape.h"
#include "games/alphabet/shapes_manager.h"

namespace games {

namespace {

namespace art = alphabet_art;
using engine::AnimationState;
using engine::Object;
using engine::Vec2;

constexpr float kHandSize = 34;
constexpr float kHintStroke = 1.4f;  // seconds along a stroke
constexpr float kHintPause = 0.6f;

Vec2 vec(art::Point p) {
    return {p.x, p.y};
}

// A point of the letter in the frame of a path turned by `degrees` about `centre`.
Vec2 inPath(art::Point p, art::Point centre, float degrees) {
    // Shifts to the path's centre, then turns the opposite way to the path, because a child's
    // position is given in its parent's turned frame. With a turn of 90, a point 10 to the right
    // of the centre becomes (0, -10).
    const float a = -degrees / art::kDegrees, dx = p.x - centre.x, dy = p.y - centre.y;
    return {dx * engine::cosine(a) - dy * engine::sine(a),
            dx * engine::sine(a) + dy * engine::cosine(a)};
}

Object& element(Object& parent, std::string name, Vec2 at, Vec2 size, const char* tag = "") {
    Object& o = app::ui::element(parent, std::move(name), at, size);
    o.tag = tag;
    return o;
}

engine::Image& picture(Object& o, const std::string& texture) {
    auto& image = app::ui::image(o, texture);
    image.raycastTarget = false;
    return image;
}

// The hand is looked up by name at each call, so a letter without one is left alone. Callers that
// hide it omit `at`, which also puts it back at the origin.
void setHand(Object& letter, bool visible, Vec2 at = {}) {
    if (Object* hand = letter.find("TracingHand")) {
        hand->setActive(visible);
        hand->rect()->anchoredPosition = at;
    }
}

// The hint hand runs along the stroke from its start, then rests a moment.
AnimationState hint(const art::Stroke& stroke) {
    // The state repeats every 2 s. At t = 0.7 the hand is halfway; from 1.4 s on, min holds it at
    // the stroke's end for the remaining 0.6 s. The stroke is captured by copy because the
    // function outlives this call.
    return {kHintStroke + kHintPause, true, [stroke](Object& letter, float t) {
                const float along = std::min(1.f, t / kHintStroke);
                setHand(letter, true, vec(art::along(stroke, along)));
            }};
}

// The finished letter hops once.
AnimationState completed() {
    return {0.6f, false, [](Object& letter, float t) {
                // Half a sine wave: the scale is 1 at the start, 1.12 at 0.3 s and 1 again at 0.6
                // s, the size idle() also sets.
                const float s = 1 + 0.12f * engine::sine(std::numbers::pi_v<float> * t / 0.6f);
                letter.localScale = {s, s, 1};
                setHand(letter, false);
            }};
}

AnimationState idle() {
    // Puts back what the other states change, so a hint or a hop cut off midway leaves neither a
    // stray hand nor an odd size.
    return {0, false, [](Object& letter, float) {
                letter.localScale = {1, 1, 1};
                setHand(letter, false);
            }};
}

// A number marker of the current stroke breathes.
void addMarkerStates(Object& marker) {
    auto& animator = marker.add<engine::Animator>();
    animator.addState("Idle", {0, false, [](Object& o, float) { o.localScale = {1, 1, 1}; }});
    // One whole sine wave per second, between 0.85 and 1.15; it ends at 1, where it began, so the
    // repeat shows no jump.
    animator.addState("Selected", {1, true, [](Object& o, float t) {
                                       const float s =
                                           1 +
                                           0.15f * engine::sine(2 * std::numbers::pi_v<float> * t);
                                       o.localScale = {s, s, 1};
                                   }});
    // Path::SetNumbersStatus switches between the two states through this bool.
    animator.addBoolTransition("Select", true, "Selected");
    animator.addBoolTransition("Select", false, "Idle");
    animator.defaultState = "Idle";
}

void addMarker(Object& numbers, int number, Vec2 at) {
    Object& marker = element(numbers, "Number-" + std::to_string(number), at,
                             {art::kMarkerSide, art::kMarkerSide}, "Number");
    picture(marker, art::numberPicture(number));
    addMarkerStates(marker);
}

void addPath(Object& paths, Object& colliders, const art::Letter& letter, const art::Stroke& s,
             Path*& made) {
    const art::PathBox box = art::pathBox(s);
    Object& o = element(paths, art::pathName(s), vec(box.centre), {box.width, box.height}, "Path");
    o.localRotation = engine::Quat::euler(0, 0, box.rotation);
    auto& path = o.add<Path>();
    // The cast needs both FillMethod enums to give the same number to the same method.
    path.fillMethod = Path::FillMethod(int(s.method));
    path.completeOffset = box.completeOffset;
    path.radialAngleOffset = box.radialAngleOffset;
    path.type = box.horizontal ? Path::Type::Horizontal : Path::Type::Vertical;
    path.flip = box.flip;
    made = &path;

    // Path::fillImage finds this object by its tag among the path's direct children, so it must
    // not be nested deeper.
    Object& fill = element(o, "Fill", {}, {box.width, box.height}, "Fill");
    fill.localRotation = engine::Quat::euler(0, 0, box.fillRotation);
    auto& image = picture(fill, art::fillPicture(letter, s));
    // Starts empty; Path::fillTo moves the amount between 0 and 1.
    image.fillAmount = 0;
    if (s.method == art::FillMethod::Linear) {
        image.fill =
            box.horizontal ? engine::Image::Fill::Horizontal : engine::Image::Fill::Vertical;
        // Horizontal: 1 fills from the right; vertical: 1 fills from the top.
        image.fillOrigin = box.flip ? 0 : 1;
    } else {
        image.fill = engine::Image::Fill::Radial360;
        image.fillOrigin = box.fillOrigin;
        image.fillClockwise = box.clockwise;
    }

    // The start box hangs under the turned path, so its point has to be converted into that frame
    // first.
    const Vec2 start = inPath(art::along(s, 0), box.centre, box.rotation);
    Object& startBox = element(o, "Start", start, {art::kStartSide, art::kStartSide}, "Start");
    startBox.add<engine::BoxCollider2D>().size = {art::kStartSide, art::kStartSide};

    // Upright markers, whatever the stroke's turn.
    Object& numbers = element(o, "Numbers", {}, {box.width, box.height});
    // Cancelling the path's turn also means that marker positions are plain offsets from the box
    // centre, with no need for inPath.
    numbers.localRotation = engine::Quat::euler(0, 0, -box.rotation);
    const Vec2 first = vec(art::along(s, 0)) - vec(box.centre);
    addMarker(numbers, s.from, first);
    // A closed stroke ends where it starts, so a second marker would lie on top of the first.
    if (!art::closed(s)) addMarker(numbers, s.to, vec(art::along(s, 1)) - vec(box.centre));
    // Read back in the order added: the stroke's `from` marker comes first, and a closed stroke
    // leaves secondNumber null.
    auto markers = path.numbers();
    path.firstNumber = markers.empty() ? nullptr : markers.front();
    path.secondNumber = markers.size() > 1 ? markers[1] : nullptr;

    int k = 0;
    art::forEachColliderCentre(s, [&](art::Point c) {
        // These sit under the letter's unturned "Collider" object rather than under the path, so
        // their centres are used as they are.
        Object& box2d = element(colliders, art::pathName(s) + "-" + std::to_string(k++), vec(c),
                                {art::kColliderSide, art::kColliderSide}, "Collider");
        box2d.add<engine::BoxCollider2D>().size = {art::kColliderSide, art::kColliderSide};
    });
}

Object& makeLetter(Object& parent, int index) {
    // An index outside the table gives the first or the last letter instead of a read past the
    // array.
    const art::Letter& l = art::kAlphabet[std::size_t(std::clamp(index, 0, art::kLetters - 1))];
    const std::string title = l.title;
    Object& letter = element(parent, title + "-Letter", {}, {art::kLetterBox, art::kLetterBox});
    engine::World& world = parent.world();

    picture(app::ui::fill(letter, "Track"), art::trackPicture(l));
    Object& colliders = app::ui::fill(letter, "Collider");
    Object& paths = app::ui::fill(letter, "Paths");
    auto& shape = letter.add<Shape>();
    for (int i = 0; i < l.strokeCount; ++i) {
        // addPath hands its component back through this pointer. The list keeps stroke order,
        // which Shape::GetCurrentPathIndex takes as the tracing order.
        Path* path = nullptr;
        addPath(paths, colliders, l, l.strokes[std::size_t(i)], path);
        shape.paths.push_back(path);
    }
    // Shape::Spell picks a clip by language index, so there must be one entry per language, in
    // index order.
    for (int language = 0; language < art::kLanguages; ++language)
        shape.clip.push_back(world.resources.sound(art::letterName(language, l)));

    Object& hand = element(letter, "TracingHand", {}, {kHandSize, kHandSize});
    // With the pivot at the tip, it is the fingertip and not the picture's centre that lands on
    // the stroke.
    hand.rect()->pivot = {art::kHandTip.x, art::kHandTip.y};
    picture(hand, art::kHand);

    auto& animator = letter.add<engine::Animator>();
    animator.addState("Idle", idle());
    animator.addState("Completed", completed());
    animator.defaultState = "Idle";
    // Shape::EnableTracingHand fires this trigger just before a hint's own.
    animator.addTrigger(letter.name, "Idle");
    animator.addBoolTransition(letter.name, false, "Idle");
    animator.addTrigger("Completed", "Completed");
    animator.addBoolTransition("Completed", false, "Idle");
    // State, trigger and bool share the name Shape::hintName returns: the trigger starts the hint
    // and setting the bool to false ends it. hintName reads shape.paths, so this loop must follow
    // the one that fills it.
    for (int i = 0; i < l.strokeCount; ++i) {
        const std::string name = shape.hintName(i);
        animator.addState(name, hint(l.strokes[std::size_t(i)]));
        animator.addTrigger(name, name);
        animator.addBoolTransition(name, false, "Idle");
    }
    return letter;
}

}  // namespace

Object& buildLetter(Object& parent, int index) {
    return makeLetter(parent, index);
}

void addAlphabetSingletons(SingletonManager& manager) {
    manager.values.push_back(
        {"ShapesManager", [](Object& o) {
             auto& shapes = o.add<ShapesManager>();
             // Entry i builds letter i, so ShapesManager::entry(i + 1) returns it.
             for (int i = 0; i < art::kLetters; ++i)
                 shapes.shapes.push_back(
                     {true, engine::Template<int>(i, [](Object& parent, const int& n) -> Object& {
                          return buildLetter(parent, n);
                      })});
         }});
    manager.values.push_back({"AudioSources", [](Object& o) {
                                  // AudioSources::awake lists the sources in component order and
                                  // effects() takes the second, so these two must keep their
                                  // order.
                                  o.add<engine::AudioSource>();  // music
                                  o.add<engine::AudioSource>();  // voices and effects
                                  auto& sources = o.add<AudioSources>();
                                  sources.bubbleSFX = o.world().resources.sound(art::kSoundBubble);
                              }});
}

}  // namespace games
