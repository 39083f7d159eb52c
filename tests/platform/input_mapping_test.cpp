/*
 * Checks how SDL events become the engine's touches, mouse buttons, keys and typed text. Helpers
 * build raw events and pass them to the mapper, which queues them in the input; frame() then makes
 * them visible, and the test reads the state for that frame. Events sent before one frame() call
 * arrive together, and the tests rely on this to check the order and phases in which they are
 * reported.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "platform/sdl_input.h"
#include "platform/sdl_offscreen.h"

namespace {

using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

constexpr int kWidth = 320, kHeight = 240;

// Feeds SDL events to the mapper and runs the input's frame, as the window loop does. Without a
// window the renderer's output size is the screen and one window point is one pixel.
class InputMapping : public ::testing::Test {
  protected:
    void send(const SDL_Event& e) { mapper_.handle(e, input_, nullptr, target_.renderer()); }
    void frame() { input_.beginFrame(); }

    // which names the device: 0 stands for a real mouse here, while SDL_TOUCH_MOUSEID marks a
    // mouse event that SDL derived from a finger.
    void mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        send(e);
    }
    void mouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        send(e);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y downwards, unlike
    // the mouse's whole pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        send(e);
    }
    void key(SDL_Keycode sym, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        send(e);
    }

    platform::Offscreen target_{kWidth, kHeight};
    platform::InputMapper mapper_;
    engine::Input input_;
};

TEST_F(InputMapping, MouseIsFingerZeroAndTheMouseWithYUp) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 40);
    frame();
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.touch(0).fingerId, 0);
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Began);
    // SDL counts y from the top and the engine from the bottom, so 40 becomes 240 - 40 = 200.
    EXPECT_EQ(input_.touch(0).position, (Vec2{10, kHeight - 40}));
    EXPECT_TRUE(input_.mouseButtonDown(0));

    mouseMotion(30, 50);
    frame();
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input_.mousePosition(), (Vec2{30, kHeight - 50}));

    mouseButton(SDL_MOUSEBUTTONUP, 30, 50);
    frame();
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input_.mouseButtonUp(0));

    // A right click is the mouse only; moving without a button pressed touches nothing.
    mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    mouseMotion(8, 8);
    frame();
    EXPECT_EQ(input_.touchCount(), 0);
    EXPECT_TRUE(input_.mouseButtonHeld(1));
}

TEST_F(InputMapping, FingersGetSmallIdsAndSyntheticMouseEventsAreSkipped) {
    // SDL's ids can be large, so each finger gets the smallest free number: 7001 becomes 0 and
    // 9005 becomes 1.
    finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 9005, 0.1f, 0.9f);
    // What SDL adds for the first finger as a mouse must not become a second touch.
    mouseButton(SDL_MOUSEBUTTONDOWN, 160, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    frame();
    ASSERT_EQ(input_.touchCount(), 2);
    EXPECT_EQ(input_.touch(0).fingerId, 0);
    EXPECT_EQ(input_.touch(0).position, (Vec2{kWidth * 0.5f, kHeight * 0.75f}));
    EXPECT_EQ(input_.touch(1).fingerId, 1);

    finger(SDL_FINGERUP, 7001, 0.5f, 0.25f);
    // This frame reports the end of the first finger, after which its number 0 is free again.
    frame();
    finger(SDL_FINGERMOTION, 9005, 0.2f, 0.9f);
    finger(SDL_FINGERDOWN, 1234, 0.3f, 0.3f);    // takes the id the first finger freed
    finger(SDL_FINGERMOTION, 5555, 0.3f, 0.3f);  // never went down: ignored
    frame();
    ASSERT_EQ(input_.touchCount(), 2);
    // The place in the list is not the id: the finger still held keeps id 1 and comes first, and
    // the new one follows with the reused 0.
    EXPECT_EQ(input_.touch(0).fingerId, 1);
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input_.touch(1).fingerId, 0);
    EXPECT_EQ(input_.touch(1).phase, TouchPhase::Began);
}

TEST_F(InputMapping, TwoTapsInOneFrameAreTakenInTurn) {
    using Step = std::pair<TouchPhase, Vec2>;
    // Runs four frames and notes the touch of each one that has exactly one, so a frame with none
    // or with two shows up as a missing entry.
    auto frames = [&] {
        std::vector<Step> seen;
        for (int i = 0; i < 4; ++i) {
            frame();
            if (input_.touchCount() == 1)
                seen.push_back({input_.touch(0).phase, input_.touch(0).position});
        }
        return seen;
    };
    // Four events sent at once must spread over four frames, one phase each; otherwise a quick tap
    // would begin and end unseen. The mouse's y of 60 and 180 turn into 180 and 60.
    const std::vector<Step> turns = {{TouchPhase::Began, {80, 180}},
                                     {TouchPhase::Ended, {80, 180}},
                                     {TouchPhase::Began, {240, 60}},
                                     {TouchPhase::Ended, {240, 60}}};
    mouseButton(SDL_MOUSEBUTTONDOWN, 80, 60);
    mouseButton(SDL_MOUSEBUTTONUP, 80, 60);
    mouseButton(SDL_MOUSEBUTTONDOWN, 240, 180);
    mouseButton(SDL_MOUSEBUTTONUP, 240, 180);
    EXPECT_EQ(frames(), turns);
    // Two fingers: the second takes the id the first freed.
    finger(SDL_FINGERDOWN, 11, 0.25f, 0.25f);
    finger(SDL_FINGERUP, 11, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 12, 0.75f, 0.75f);
    finger(SDL_FINGERUP, 12, 0.75f, 0.75f);
    EXPECT_EQ(frames(), turns);
}

TEST_F(InputMapping, KeysTheGamesUse) {
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_ESCAPE, Key::Back},       {SDLK_AC_BACK, Key::Back},
        {SDLK_LEFT, Key::Left},         {SDLK_d, Key::D},
        {SDLK_SPACE, Key::Space},       {SDLK_KP_ENTER, Key::Return},
        {SDLK_LCTRL, Key::LeftControl}, {SDLK_BACKSPACE, Key::Backspace},
    };
    // Each key is released and its frame run before the next, so the two that map to Back are
    // tested separately.
    for (auto [sym, k] : keys) {
        key(sym, true);
        key(sym, true, true);  // auto-repeat is not a new press
        frame();
        EXPECT_TRUE(input_.keyDown(k)) << SDL_GetKeyName(sym);
        key(sym, false);
        frame();
        EXPECT_TRUE(input_.keyUp(k)) << SDL_GetKeyName(sym);
    }
    // A key outside the mapping must set nothing. The loop over the whole range also shows that no
    // key tried above is still held.
    key(SDLK_F5, true);
    frame();
    for (int k = 0; k < int(Key::Count); ++k) EXPECT_FALSE(input_.keyHeld(Key(k)));
}

TEST_F(InputMapping, TypedText) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Each of these letters takes two bytes in UTF-8, so the text must pass through whole and not
    // byte by byte as characters.
    std::strcpy(e.text.text, "ñá");
    send(e);
    frame();
    EXPECT_EQ(input_.typedText(), "ñá");
}

}  // namespace
