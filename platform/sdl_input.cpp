/*
 * Translates one SDL event at a time into calls on engine::Input and reports whether it was used.
 * Each call measures the window and the renderer afresh, so a resize or a change of pixel density
 * takes effect with the next event. fingers_ gives an SDL finger a small id from its press to its
 * release, while mouseHeld_ reserves id 0 for as long as the left button is down. Mouse events
 * that SDL makes up from touches are dropped, so a touch is not reported twice.
 */
#include "platform/sdl_input.h"

#include <algorithm>
#include <utility>

#include "engine/input.h"

namespace platform {

namespace {

using engine::Key;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
    {SDLK_w, Key::W},
    {SDLK_s, Key::S},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LCTRL, Key::LeftControl},
};

// SDL's mouse buttons as the engine numbers them: 0 left, 1 right, 2 middle.
int mouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

struct Surface {
    float width, height;           // output pixels
    float scaleX = 1, scaleY = 1;  // output pixels per window point
};

// A 1000-point window with 2000 output pixels gives a scale of 2. If the window reports no size,
// the scales stay at 1 and the division by zero is avoided.
Surface surfaceOf(SDL_Window* window, SDL_Renderer* renderer) {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    SDL_GetWindowSize(window, &ww, &wh);
    Surface s{float(ow), float(oh)};
    if (ww > 0 && wh > 0) s = {float(ow), float(oh), float(ow) / ww, float(oh) / wh};
    return s;
}

}  // namespace

// Finds the lowest id not in use. With the mouse held and fingers 1 and 2 down the next is 3; once
// finger 1 lifts, 1 is handed out again. The loop ends because only finitely many ids are taken.
int InputMapper::freeFinger() const {
    for (int id = 0;; ++id) {
        bool taken =
            (id == 0 && mouseHeld_) || std::any_of(fingers_.begin(), fingers_.end(),
                                                   [id](const auto& f) { return f.second == id; });
        if (!taken) return id;
    }
}

int InputMapper::fingerFor(SDL_FingerID id) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    // The right side of an assignment is evaluated first, so freeFinger does not yet see the new
    // entry, whose initial value of 0 would make id 0 look taken.
    return fingers_[id] = freeFinger();
}

bool InputMapper::handle(const SDL_Event& e, engine::Input& input, SDL_Window* window,
                         SDL_Renderer* renderer) {
    Surface s = surfaceOf(window, renderer);
    // Mouse positions are in window points, so they are scaled before y is flipped: with a height
    // of 1000 and a scale of 2, y = 100 becomes 800.
    auto point = [&](int x, int y) { return engine::Vec2{x * s.scaleX, s.height - y * s.scaleY}; };
    // SDL gives finger positions as fractions of the window, so they need the output size but not
    // the scale: y = 0.25 at a height of 1000 becomes 750.
    auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
        return engine::Vec2{f.x * s.width, (1 - f.y) * s.height};
    };
    switch (e.type) {
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            engine::Vec2 p = point(e.motion.x, e.motion.y);
            input.mouseMove(p);
            if (mouseHeld_) input.touchMove(0, p);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            int button = mouseButton(e.button.button);
            if (button < 0) return false;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            engine::Vec2 p = point(e.button.x, e.button.y);
            input.mouseMove(p);
            input.mouseButton(button, down);
            // Only a change of the left button becomes a touch, so a repeated press or a release
            // without a press sends none.
            if (button == 0 && down != mouseHeld_) {
                mouseHeld_ = down;
                if (down)
                    input.touchDown(0, p);
                else
                    input.touchUp(0, p);
            }
            return true;
        }
        case SDL_FINGERDOWN:
            input.touchDown(fingerFor(e.tfinger.fingerId), fingerPoint(e.tfinger));
            return true;
        case SDL_FINGERMOTION:
            // Besides skipping fingers that were never pressed, this check keeps the lookup below
            // from inserting one with id 0.
            if (!fingers_.contains(e.tfinger.fingerId)) return false;
            input.touchMove(fingers_[e.tfinger.fingerId], fingerPoint(e.tfinger));
            return true;
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return false;
            input.touchUp(it->second, fingerPoint(e.tfinger));
            // Erased only after touchUp has read the id, which then becomes free for the next
            // finger.
            fingers_.erase(it);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key is reported as one press, without the repeats that SDL sends.
            if (e.key.repeat) return false;
            for (auto [sym, key] : kKeys)
                if (sym == e.key.keysym.sym) {
                    input.key(key, e.type == SDL_KEYDOWN);
                    return true;
                }
            return false;
        }
        case SDL_TEXTINPUT:
            input.text(e.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace platform
