/*
 * Builds the solar system scene and keeps it arranged while it runs. The builder creates the
 * canvas, the bodies, two camera views and the controls, and hands their pointers to the
 * components that use them. SolarLayout places the controls and sizes an empty sky rectangle from
 * what is left; ViewFit reads that rectangle to aim and size its camera; BodyLabels then projects
 * the bodies through the active camera to place names and tap targets. Bodies, names, targets and
 * radii are matched by index in the order of kBodies, so that order must stay the same throughout.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/activity.h"
#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/game_helper.h"
#include "app/idioma.h"
#include "app/menu_entry.h"
#include "app/play_area.h"
#include "app/scenes.h"
#include "app/size_rule.h"
#include "app/ui_build.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/ui_controls.h"
#include "engine/world.h"
#include "games/solar/game1_solar_system.h"
#include "games/solar/orbit_motion.h"
#include "games/solar/solar_art.h"

namespace games {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
namespace art = solar_art;

constexpr float kTrackHeight = 34;
constexpr float kMaxSpeed = 0.5f;  // Mercury laps in about 6 s, the Earth in about 24 s
constexpr float kPitch3D = 52;     // how steeply the 3D view looks down, degrees
const Color kOrbitColour{0.75f, 0.82f, 1, 0.55f};
const Color kTextColour = Color::rgba8(255, 244, 200);
const Color kTextOutline = Color::rgba8(30, 22, 60);
// The least side of a body's tap target: a planet 40 units across still gets a target of 64.
constexpr float kTapSize = 64;  // canvas units

// Keeps a camera aimed at the centre of the system with every orbit in sight, inside the part of
// the screen that `frame` covers, however the window is shaped.
class ViewFit : public engine::Component {
  public:
    engine::Rect* frame = nullptr;
    float pitch = 90;  // degrees below the horizon

  protected:
    void update() override { fit(); }
    void start() override { fit(); }

  private:
    // Searches for the closest camera reach at which the outermost orbit fits the frame, then
    // shifts the camera to centre it. Each trial really moves the camera, because the measuring
    // goes through its own projection.
    void fit() {
        auto* camera = get<engine::Camera>();
        if (!camera || !frame) return;
        const Vec2 screen = world().device.screenSize;
        const engine::Bounds box = frame->worldBounds();
        // Nothing can be fitted into an empty frame, and screen.y is a divisor below. Returning
        // before the sizes are stored means the next update tries again.
        if (screen.x <= 0 || screen.y <= 0 || box.max.x <= box.min.x || box.max.y <= box.min.y)
            return;
        // Fitted again only when the window or the frame changes.
        if (screen == fittedScreen_ && box.min == fittedFrame_.min && box.max == fittedFrame_.max)
            return;
        fittedScreen_ = screen;
        fittedFrame_ = box;
        // Chosen again at each fit, since a resized window may have outgrown the small sky or
        // shrunk enough to use it.
        camera->backgroundTexture = world().resources.texture(art::skyFor(screen.x, screen.y));
        const engine::Quat turn = engine::Quat::axisAngle({1, 0, 0}, pitch);
        object().localRotation = turn;
        const Vec3 forward = turn.rotate({0, 0, 1}), up = turn.rotate({0, 1, 0});
        const Vec3 right = turn.rotate({1, 0, 0});
        auto place = [&](float reach, Vec2 shift) {
            // reach: the camera's distance, or the orthographic half height; shift: world units.
            if (camera->orthographic) camera->orthographicSize = reach;
            // Distance does not change the size of an orthographic picture, so that camera just
            // stands 200 units back and reach sets its half height instead.
            const float distance = camera->orthographic ? 200 : reach;
            // The shift is subtracted because the picture moves opposite to the camera: moving the
            // camera left slides the orbits right.
            object().setLocalPosition(forward * -distance - right * shift.x - up * shift.y);
        };
        // Where the outermost orbit lands on screen, from the camera's place.
        auto extent = [&] {
            // Starts inside out, so the first projected point replaces both corners.
            engine::Bounds seen{{1e30f, 1e30f, 0}, {-1e30f, -1e30f, 0}};
            // Samples the ellipse every 7.5 degrees, a little above and below the orbit plane, so
            // the tilted view keeps some room for the bodies' height.
            for (int i = 0; i < 48; ++i) {
                const float a = 2 * std::numbers::pi_v<float> * float(i) / 48;
                for (float y : {-2.5f, 2.5f}) {
                    const Vec3 s = camera->worldToScreenPoint(
                        {art::kReachX * engine::sine(a), y, art::kReachZ * engine::cosine(a)},
                        screen);
                    // A point at or behind the near plane has no usable projection. The huge box
                    // returned makes fits() refuse this reach, which sends the search farther out.
                    if (s.z <= camera->nearClip)
                        return engine::Bounds{{0, 0, 0}, {1e30f, 1e30f, 0}};
                    seen.min = {std::min(seen.min.x, s.x), std::min(seen.min.y, s.y), 0};
                    seen.max = {std::max(seen.max.x, s.x), std::max(seen.max.y, s.y), 0};
                }
            }
            return seen;
        };
        auto fits = [&](float reach) {
            place(reach, {});
            const engine::Bounds seen = extent();
            return seen.max.x - seen.min.x <= box.max.x - box.min.x &&
                   seen.max.y - seen.min.y <= box.max.y - box.min.y;
        };
        // Bisection: a larger reach makes the orbits smaller, so hi holds a reach that fits and lo
        // one that does not, provided 4000 fits. If the first middle, 2000.5, fits, it becomes hi
        // and 1000.75 is tried next. Forty halvings take the gap down to float precision.
        float lo = 1, hi = 4000;
        for (int i = 0; i < 40; ++i) {
            const float mid = (lo + hi) / 2;
            (fits(mid) ? hi : lo) = mid;
        }
        // Then slide the camera sideways so the orbits sit in the middle of the frame.
        place(hi, {});
        // Measured again after placing at hi, as the last trial may have left the camera at a
        // reach that did not fit.
        const engine::Bounds seen = extent();
        // Half the height seen at the system's centre, in world units. With a 45 degree field of
        // view and a reach of 100 it is about 41.4, which on a 1080 pixel high screen makes
        // perPixel about 0.077.
        const float half =
            camera->orthographic ? hi : hi * std::tan(camera->fieldOfView * kDegrees / 2);
        const float perPixel = 2 * half / screen.y;
        // The gap between the middle of the frame and the middle of the orbits, turned from pixels
        // into world units. In perspective this holds exactly at the centre's depth, and nearer or
        // farther points shift slightly more or less.
        place(hi, {((box.min.x + box.max.x) - (seen.min.x + seen.max.x)) / 2 * perPixel,
                   ((box.min.y + box.max.y) - (seen.min.y + seen.max.y)) / 2 * perPixel});
    }
    static constexpr float kDegrees = std::numbers::pi_v<float> / 180;
    // The sizes of the last fit; while both are unchanged, fit() returns early and leaves the
    // camera alone.
    Vec2 fittedScreen_;
    engine::Bounds fittedFrame_;
};

// Keeps each body's name just below the body as the active camera sees it, and its tap target
// over it.
class BodyLabels : public engine::Component {
  public:
    std::vector<Object*> bodies;  // in the order of the labels
    // Read with the same index as bodies and without a check of its own, so it needs one entry per
    // body.
    std::vector<float> radii;     // world units
    Object* targets = nullptr;    // one per body, in the same order

  protected:
    void lateUpdate() override {
        const auto* camera = world().findObjectOfType<engine::Camera>();
        engine::Rect* own = object().rect();
        if (!camera || !own) return;
        const engine::Bounds b = own->worldBounds();
        // Screen pixels per canvas unit: a canvas 720 units high drawn over 1080 pixels gives 1.5.
        // The lower bound of 1 avoids dividing by a zero height.
        const float scale = (b.max.y - b.min.y) / std::max(own->size().y, 1.f);
        if (scale <= 0) return;
        const Vec2 screen = world().device.screenSize;
        // The camera's own up, not the world's: from straight above, world up points at the camera
        // and a radius along it would project to almost nothing.
        const Vec3 up = camera->object().rotation().rotate({0, 1, 0});
        for (std::size_t i = 0; i < bodies.size() && i < object().childCount(); ++i) {
            Object* label = object().child(i);
            const Vec3 centre = bodies[i]->position();
            const Vec3 c = camera->worldToScreenPoint(centre, screen);
            const Vec3 top = camera->worldToScreenPoint(centre + up * radii[i], screen);
            const bool inView = c.z > camera->nearClip;
            label->setActive(inView);
            if (!inView) continue;
            // The body's radius in pixels, as the distance between its projected centre and its
            // projected top.
            const float radius = std::hypot(top.x - c.x, top.y - c.y);
            // From screen pixels to canvas units counted from the lower left corner, which is
            // where names and targets are anchored. At scale 1.5 with the corner at 0, pixel (960,
            // 540) becomes (640, 360).
            const Vec2 at{(c.x - b.min.x) / scale, (c.y - b.min.y) / scale};
            // The label's pivot is its top middle, so this puts its upper edge 2 units below the
            // body's disc.
            label->rect()->anchoredPosition = {at.x, at.y - radius / scale - 2};
            if (targets && i < targets->childCount()) {
                // Big enough for a small finger even on a small planet.
                const float side = std::max(2 * radius / scale, kTapSize);
                targets->child(i)->rect()->anchoredPosition = at;
                targets->child(i)->rect()->sizeDelta = {side, side};
            }
        }
    }
};

// Shows its object's "Chosen" ring while `menu` is shown.
class ChosenWith : public engine::Component {
  public:
    Object* menu = nullptr;

  protected:
    void lateUpdate() override {
        // Follows the menu's own state rather than the button's taps, so the ring stays right
        // whichever code switches the view.
        if (Object* ring = object().find("Chosen"); ring && menu)
            ring->setActive(menu->activeSelf());
    }
};

// The real-scale picture, the wide one or the tall one for the window, loaded once the panel is
// shown: the first screen decodes neither.
class RealScalePicture : public engine::Component {
  public:
    // The choice is remembered even while the panel is hidden, and onEnable() then loads the
    // picture that fits the latest layout. With the panel open, the picture is swapped at once.
    void choose(bool tall) {
        tall_ = tall;
        if (isActiveAndEnabled()) show();
    }

  protected:
    void onEnable() override { show(); }

  private:
    void show() {
        if (auto* image = get<engine::Image>())
            image->texture = world().resources.texture(tall_ ? art::kRealScaleTall.texture
                                                             : art::kRealScaleWide.texture);
    }
    bool tall_ = false;
};

// Places the title at the top, the controls along the bottom (in two rows on a narrow window)
// and the sky frame the views fit the system into between them.
class SolarLayout : public app::CanvasLayout {
  public:
    // The scene builder fills in these pointers. layout() uses them without null checks, so all
    // must be set before it first runs.
    engine::Rect* title = nullptr;
    engine::Rect* sky = nullptr;
    engine::Rect* mode2D = nullptr;
    engine::Rect* mode3D = nullptr;
    engine::Rect* slider = nullptr;
    engine::Rect* speedLabel = nullptr;
    engine::Rect* scaleToggle = nullptr;
    engine::Rect* scaleLabel = nullptr;
    engine::Rect* realScale = nullptr;
    RealScalePicture* realScalePicture = nullptr;
    engine::Text* scaleText = nullptr;
    BodyLabels* names = nullptr;

  protected:
    // Positions count from the canvas centre with y upwards, so canvas.x / 2 is the right edge.
    // The controls come first, because the slider's height decides where the sky begins.
    void layout(Vec2 canvas) override {
        const app::Box area = app::playArea(canvas);
        const Vec2 size = area.size();
        const float button = 84;
        const bool narrow = canvas.x < canvas.y;

        title->sizeDelta = {size.x, 54};
        title->anchoredPosition = {area.centre().x, area.max.y - 27};
        mode2D->sizeDelta = mode3D->sizeDelta = {button, button};
        scaleToggle->sizeDelta = {button * 0.8f, button * 0.8f};
        // A first width that leaves 30 units at each side; the wide case below replaces it when
        // the slider shares the bottom row.
        slider->sizeDelta = {std::min(size.x - 60, 520.f), app::kSmallestTarget};
        speedLabel->sizeDelta = {slider->sizeDelta.x, 38};

        float sliderY;
        if (narrow) {
            // The mode buttons go up beside the exit button; the real-scale control takes the
            // bottom row and the slider the row above it.
            const float bandY = canvas.y / 2 + app::kExitButtonInset.y;
            // Mode3D ends 24 units from the canvas's right edge, and mode2D stands to its left
            // with a gap of 10.
            mode3D->anchoredPosition = {canvas.x / 2 - 24 - button / 2, bandY};
            mode2D->anchoredPosition = {canvas.x / 2 - 34 - button * 1.5f, bandY};
            // The toggle is 0.8 of a button high, so raising its centre by 0.4 rests its lower
            // edge on the bottom of the area.
            const float rowY = area.min.y + button * 0.4f;
            scaleToggle->anchoredPosition = {area.min.x + button * 0.4f, rowY};
            scaleLabel->sizeDelta = {size.x - button - 20, 40};
            scaleLabel->anchoredPosition = {area.min.x + button + 10 + scaleLabel->sizeDelta.x / 2,
                                            rowY};
            sliderY = rowY + button * 0.9f;
        } else {
            // The mode buttons at the left and the real-scale control at the right of the bottom
            // row; the slider between them when there is room, else in a row above.
            const float rowY = area.min.y + button / 2;
            mode2D->anchoredPosition = {area.min.x + button / 2, rowY};
            mode3D->anchoredPosition = {area.min.x + button * 1.6f, rowY};
            const float labelW = 230;
            scaleToggle->anchoredPosition = {area.max.x - button * 0.4f, rowY};
            scaleLabel->sizeDelta = {labelW, 40};
            scaleLabel->anchoredPosition = {area.max.x - button * 0.9f - labelW / 2, rowY};
            // The free span between the mode buttons and the real-scale label. The two sides take
            // 201.6 and 314 units, so the slider joins the row once the area is about 936 wide.
            const float left = area.min.x + button * 2.4f, right = area.max.x - button - labelW;
            if (right - left >= 420) {
                slider->sizeDelta.x = speedLabel->sizeDelta.x = std::min(right - left - 40, 520.f);
                slider->anchoredPosition.x = (left + right) / 2;
                // Set slightly below the row's middle, since the speed label sits 40 units above
                // the slider.
                sliderY = rowY - 12;
            } else {
                slider->anchoredPosition.x = area.centre().x;
                sliderY = rowY + button * 0.9f + 10;
            }
        }
        if (narrow) slider->anchoredPosition.x = area.centre().x;
        scaleText->align = narrow ? engine::Text::Align::Left : engine::Text::Align::Right;
        // The names shrink with a narrow window, as the orbits do.
        for (std::size_t i = 0; i < names->object().childCount(); ++i)
            if (auto* t = names->object().child(i)->get<engine::Text>())
                t->fontSize = std::clamp(canvas.x / 22, 17.f, 24.f);
        slider->anchoredPosition.y = sliderY;
        speedLabel->anchoredPosition = {slider->anchoredPosition.x, sliderY + 40};

        // Clears the controls on both sides: the speed label ends 59 units above the slider's
        // centre, and the title reaches 54 below the top of the area.
        const float skyBottom = sliderY + 62, skyTop = area.max.y - 58;
        // The floor of 100 keeps a frame that ViewFit can work with even when a low window leaves
        // no room.
        sky->sizeDelta = {size.x - 60, std::max(skyTop - skyBottom, 100.f)};
        sky->anchoredPosition = {area.centre().x, (skyTop + skyBottom) / 2};
        // Narrower than 16:9 the sky may take the canvas's width below the exit button, where
        // that gives it more room.
        const float below = app::belowExitButton(canvas);
        // Its height can come out negative in a low window; its area is then negative too, and the
        // comparison below keeps the ordinary sky.
        const Vec2 wideSky{canvas.x - 48, std::min(skyTop, below) - skyBottom};
        if (canvas.x * 9 < canvas.y * 16 && !narrow &&
            wideSky.x * wideSky.y > sky->sizeDelta.x * sky->sizeDelta.y) {
            sky->sizeDelta = wideSky;
            sky->anchoredPosition = {0, skyBottom + wideSky.y / 2};
        }

        // The real-scale picture: a wide one across the sky; on a narrow window a tall one from
        // the title down to the real-scale control.
        const art::RealScaleLayout& l = narrow ? art::kRealScaleTall : art::kRealScaleWide;
        realScalePicture->choose(narrow);
        const float aspect = float(l.width) / float(l.height);
        const float roomTop = skyTop,
                    roomBottom = narrow ? area.min.y + button * 0.8f + 16 : skyBottom;
        // The largest width that fits both ways. The wide picture's aspect is about 3.08, so 300
        // units of height allow about 923 of width, and w / aspect gives back the 300.
        const float w = std::min(size.x, (roomTop - roomBottom) * aspect);
        realScale->sizeDelta = {w, w / aspect};
        realScale->anchoredPosition = {area.centre().x, (roomTop + roomBottom) / 2};
        Object* panelNames = realScale->object().find("Names");
        for (std::size_t i = 0; panelNames && i < panelNames->childCount(); ++i) {
            const art::RealScalePlace p = art::realScalePlace(narrow, int(i));
            engine::Rect* r = panelNames->child(i)->rect();
            // Anchors are fractions of the picture, so the names keep their places at any size.
            // Picture pixels count down from the top and anchors up from the bottom, hence the 1
            // -. The Sun's name at (60, 260) in the wide picture lands at (0.0375, 0.5).
            r->anchorMin = r->anchorMax = {p.nameX / float(l.width), 1 - p.nameY / float(l.height)};
            r->sizeDelta = narrow ? Vec2{172, 28} : Vec2{170, 30};
            panelNames->child(i)->get<engine::Text>()->fontSize = narrow ? 19.f : 22.f;
        }
    }
};

// Makes a text in the scene's common style. It starts empty, for Game1_Solar_System::start() or
// the caller to fill, and it ignores touches so that a name does not block the control beneath it.
engine::Text& label(Object& parent, std::string name, float fontSize) {
    Object& o = app::ui::element(parent, std::move(name), {}, {220, fontSize * 1.4f});
    engine::Text& t = app::ui::text(o, "", fontSize, kTextColour);
    t.outline = kTextOutline;
    t.bold = true;
    t.shrinkToFit = true;
    t.raycastTarget = false;
    return t;
}

// Builds one body with its mesh, orbit line and motion. The LineRenderer must be added before
// OnValidate(), which looks for it to draw the orbit.
Object& body(engine::World& world, Object& system, int index) {
    const art::Body& b = art::kBodies[std::size_t(index)];
    Object& o = system.addChild(art::kBodies[std::size_t(index)].name);
    o.localScale = {b.diameter, b.diameter, b.diameter};
    auto& mesh = o.add<engine::MeshRenderer>();
    mesh.shape = engine::MeshRenderer::Shape::Sphere;
    mesh.texture = world.resources.texture(art::bodyTexture(index));
    auto& line = o.add<engine::LineRenderer>();
    line.color = kOrbitColour;
    line.width = 0.32f;
    if (index == art::kSaturn) {
        Object& ring = o.addChild("Ring");
        // The ring is a child of Saturn and inherits its scale: 0.22 x 10 x 4.4 makes it 9.68
        // world units across.
        const float d = art::kRingDiameter / 10;  // the plane is 10 units across
        ring.localScale = {d, d, d};
        auto& plane = ring.add<engine::MeshRenderer>();
        plane.shape = engine::MeshRenderer::Shape::Plane;
        plane.texture = world.resources.texture(art::kRing);
    }
    auto& motion = o.add<OrbitMotion>();
    // Type, realWorldSimulation and drawOrbit survive OnValidate(), which takes the other settings
    // from the table. They and orbitProgress are set before the call because it computes the
    // periods and places the body at once.
    motion.solarObject.type = b.type;
    motion.solarObject.realWorldSimulation = true;
    motion.solarObject.drawOrbit = b.type != Constants::Objects::Sun;
    motion.orbitProgress = b.startProgress;
    motion.OnValidate();
    return o;
}

// Makes a root object with a camera and a ViewFit that aims it. Showing or hiding this object is
// what switches the view.
Object& view(engine::World& world, const char* name, engine::Rect& sky, bool orthographic,
             float pitch) {
    Object& o = world.createRoot(name);
    auto& camera = o.add<engine::Camera>();
    camera.orthographic = orthographic;
    camera.fieldOfView = 45;
    camera.farClip = 2000;
    camera.background = Color::rgba8(14, 12, 40);
    const Vec2 screen = world.device.screenSize;
    camera.backgroundTexture = world.resources.texture(art::skyFor(screen.x, screen.y));
    auto& fit = o.add<ViewFit>();
    fit.frame = &sky;
    fit.pitch = pitch;
    return o;
}

engine::Button& modeButton(Object& canvas, const char* name, const char* picture, Object& menu,
                           std::function<void()> onClick) {
    auto& b = app::ui::button(canvas, name, {}, {}, picture, std::move(onClick));
    Object& chosen = app::ui::fill(b.object(), "Chosen");
    // The ring covers the whole button, so it must let touches through to it.
    app::ui::image(chosen, art::kModeChosen).raycastTarget = false;
    b.object().add<ChosenWith>().menu = &menu;
    return b;
}

// Creates things in the order they depend on each other: the sky rectangle before the views that
// fit into it, the bodies before their names and targets, and the views before the buttons that
// show them.
void buildSolarSystemScene(engine::World& world) {
    // The biggest picture, which the first frame waits for, decodes first.
    world.resources.texture(art::skyFor(world.device.screenSize.x, world.device.screenSize.y));
    Object& canvas = app::ui::canvas(world, "Canvas");
    auto& layout = canvas.add<SolarLayout>();
    // Has no picture of its own; it marks the part of the screen where the views fit the orbits.
    Object& sky = app::ui::element(canvas, "Sky", {}, {});
    layout.sky = sky.rect();

    Object& system = world.createRoot("SolarSystem");
    std::vector<Object*> bodies;
    for (int i = 0; i < int(art::kBodies.size()); ++i) bodies.push_back(&body(world, system, i));

    Object& menu3D = view(world, "menu3D", *sky.rect(), false, kPitch3D);
    Object& menu2D = view(world, "menu2D", *sky.rect(), true, 90);
    // Starts in 3D with the other view hidden, which leaves one active camera for BodyLabels to
    // find.
    menu2D.setActive(false);

    Object& controller = world.createRoot("Game1_Solar_System");
    auto& game = controller.add<Game1_Solar_System>();
    game.menu3D = &menu3D;
    game.menu2D = &menu2D;

    // Tapping a body says its name; the buttons click.
    Object& voice = world.createRoot("Sounds");
    auto* speaker = &voice.add<engine::AudioSource>();
    const engine::Clip click = world.resources.sound(art::kSoundClick);
    Object& targets = app::ui::fill(canvas, "Bodies");
    for (int i = 0; i < int(art::kBodies.size()); ++i) {
        // The spoken name is picked once, for the language in force while the scene is built, and
        // the button's callback keeps its own copy of the clip.
        engine::Clip name =
            world.resources.sound(art::bodyVoice(app::GameHelper::languageIndex(), i));
        auto& tap =
            app::ui::button(targets, bodies[std::size_t(i)]->name, {}, {kTapSize, kTapSize}, "",
                            [speaker, name] { app::playOnce(speaker, name); }, {}, {1, 1, 1, 0});
        // Anchored at the lower left corner, from which BodyLabels counts its positions; the names
        // below are anchored alike.
        tap.object().rect()->anchorMin = tap.object().rect()->anchorMax = {0, 0};
    }

    Object& names = app::ui::fill(canvas, "txtPlanetes");
    auto& follow = names.add<BodyLabels>();
    follow.targets = &targets;
    for (int i = 0; i < int(art::kBodies.size()); ++i) {
        engine::Text& t = label(names, bodies[std::size_t(i)]->name, 24);
        t.object().rect()->anchorMin = t.object().rect()->anchorMax = {0, 0};
        t.object().rect()->pivot = {0.5f, 1};
        follow.bodies.push_back(bodies[std::size_t(i)]);
        follow.radii.push_back(art::kBodies[std::size_t(i)].diameter / 2);
    }
    game.txtPlanetes = &names;
    layout.names = &follow;

    engine::Text& title = label(canvas, "txtEscala", 40);
    game.txtEscala = &title;
    layout.title = title.object().rect();

    // The speed slider: a track, the part up to the value, and a round handle.
    // It takes touches over a finger's height; the track is drawn thinner across its middle.
    Object& sliderObject = app::ui::element(canvas, "mainSlider", {}, {});
    app::ui::image(sliderObject, {}, {1, 1, 1, 0});
    auto& slider = sliderObject.add<engine::Slider>();
    slider.minValue = 0;
    slider.maxValue = kMaxSpeed;
    // Set before the callback is attached, so this does not run ChangeSpeedSimulation() while
    // game.mainSlider is still null. The value matches the speed that start() restores.
    slider.setValue(Game1_Solar_System::kStartSpeed);
    // The width of 0 is added to anchors that span the parent, so the track is as wide as the
    // slider while its height stays fixed.
    Object& track = app::ui::element(sliderObject, "Track", {}, {0, kTrackHeight});
    track.rect()->anchorMin = {0, 0.5f};
    track.rect()->anchorMax = {1, 0.5f};
    app::ui::image(track, art::kSliderTrack).raycastTarget = false;
    Object& fill = app::ui::fill(track, "Fill");
    app::ui::image(fill, art::kSliderFill).raycastTarget = false;
    slider.fillRect = fill.rect();
    Object& handle = app::ui::element(track, "Handle", {}, {54, 20});
    app::ui::image(handle, art::kSliderHandle).raycastTarget = false;
    slider.handleRect = handle.rect();
    // The value passed in is ignored because ChangeSpeedSimulation() reads the slider itself. The
    // game is captured by reference and so has to outlive the slider.
    slider.onValueChanged.push_back([&game](float) { game.ChangeSpeedSimulation(); });
    game.mainSlider = &slider;
    layout.slider = sliderObject.rect();
    engine::Text& speed = label(canvas, "txtSpeed", 28);
    game.txtSpeed = &speed;
    layout.speedLabel = speed.object().rect();

    // Makes a mode button that clicks and then calls the given member function, and returns its
    // rectangle for the layout to place.
    auto mode = [&](const char* name, const char* picture, Object& menu,
                    void (Game1_Solar_System::*show)()) {
        return modeButton(canvas, name, picture, menu,
                          [&game, show, speaker, click] {
                              app::playOnce(speaker, click);
                              (game.*show)();
                          })
            .object()
            .rect();
    };
    layout.mode2D = mode("Button2D", art::kMode2D, menu2D, &Game1_Solar_System::Show2DMode);
    layout.mode3D = mode("Button3D", art::kMode3D, menu3D, &Game1_Solar_System::Show3DMode);

    // The real-scale control opens a picture of the bodies drawn at one scale, with their names.
    Object& panel = app::ui::element(canvas, "RealScale", {}, {});
    app::ui::image(panel, "");
    // Added to the object that already carries the Image, since show() puts the picture into that
    // component.
    layout.realScalePicture = &panel.add<RealScalePicture>();
    Object& panelNames = app::ui::fill(panel, "Names");
    for (int i = 0; i < int(art::kBodies.size()); ++i) {
        engine::Text& t = label(panelNames, bodies[std::size_t(i)]->name, 22);
        t.text = Game1_Solar_System::_array_txt_planetes[0][std::size_t(i)];
        // Gives each name its three translations; the first index of the table is 0 for English, 1
        // for Spanish and 2 for Portuguese.
        auto& names = t.object().add<app::Idioma>();
        names.Ingles = Game1_Solar_System::_array_txt_planetes[0][std::size_t(i)];
        names.Español = Game1_Solar_System::_array_txt_planetes[1][std::size_t(i)];
        names.Portugues = Game1_Solar_System::_array_txt_planetes[2][std::size_t(i)];
    }
    // Hidden until the toggle is switched on; enabling the panel is what makes RealScalePicture
    // load its picture.
    panel.setActive(false);
    layout.realScale = panel.rect();

    Object& toggleObject = app::ui::element(canvas, "ShowScale", {}, {});
    app::ui::image(toggleObject, art::kScaleToggle);
    auto& toggle = toggleObject.add<engine::Toggle>();
    Object& on = app::ui::fill(toggleObject, "On");
    auto& onImage = app::ui::image(on, art::kScaleToggleOn);
    onImage.raycastTarget = false;
    toggle.checkmark = &onImage;
    // The panel simply follows the toggle's state, so a second tap closes it again.
    toggle.onValueChanged.push_back([&panel, speaker, click](bool shown) {
        app::playOnce(speaker, click);
        panel.setActive(shown);
    });
    layout.scaleToggle = toggleObject.rect();
    engine::Text& showScale = label(canvas, "txtShowScale", 26);
    // Matches the wide layout; SolarLayout switches it to left on a narrow window, where the label
    // stands to the right of the toggle.
    showScale.align = engine::Text::Align::Right;
    layout.scaleText = &showScale;
    game.txtShowScale = &showScale;
    layout.scaleLabel = showScale.object().rect();

    app::addExitButton(canvas);
}

// Ties the scene's name to its builder. The menu entry below uses the same string, so the two must
// be changed together.
const app::SceneSetup kScene("Game13_Solar_System", buildSolarSystemScene);
const app::MenuEntry kMenuEntry(solar_art::kMenuSlot, "Game13_Solar_System");

}  // namespace

}  // namespace games
