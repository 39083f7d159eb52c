// The colouring book's sounds: a splash for a fill, a drop for a colour, a click for a tool, a
// rewind for undo and a swish for clearing the page, a page turn for opening one.
#include <vector>

#include "games/coloring/coloring_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

namespace coloring_art = games::coloring_art;
using synth::Mix;
using synth::Noise;
using synth::Tone;
using namespace synth::notes;

// A wet splash: a falling burst of noise under a bright little rising chime.
std::vector<float> splash() {
    Mix m(0.5);
    m.add(Noise{.length = 0.3,
                .volume = 0.5,
                .bandFrom = 2600,
                .bandTo = 500,
                .attack = 0.004,
                .release = 0.2});
    m.bell(0.02, E5, 0.4, 0.3);
    m.bell(0.09, A5, 0.4, 0.25);
    return m.finish(0.7);
}

// A paint drop: a quick upward blip.
std::vector<float> drop() {
    Mix m(0.2);
    m.add(Tone{.length = 0.15,
               .freqFrom = 400,
               .freqTo = 1300,
               .volume = 0.6,
               .attack = 0.003,
               .decay = 0.06,
               .release = 0.05});
    return m.finish(0.6);
}

std::vector<float> click() {
    Mix m(0.1);
    m.add(Tone{.length = 0.06,
               .freqFrom = 900,
               .freqTo = 700,
               .volume = 0.5,
               .attack = 0.002,
               .decay = 0.02,
               .release = 0.03});
    return m.finish(0.5);
}

std::vector<float> rewind() {
    Mix m(0.35);
    m.add(Tone{.length = 0.3,
               .freqFrom = 1100,
               .freqTo = 300,
               .volume = 0.5,
               .attack = 0.01,
               .decay = 0.15,
               .release = 0.1});
    return m.finish(0.6);
}

std::vector<float> swish() {
    Mix m(0.7);
    m.add(Noise{.length = 0.6,
                .volume = 0.5,
                .bandFrom = 600,
                .bandTo = 3500,
                .attack = 0.15,
                .release = 0.3});
    m.bell(0.45, C5, 0.3, 0.2);
    return m.finish(0.65);
}

std::vector<float> page_turn() {
    Mix m(0.4);
    m.add(Noise{.length = 0.25,
                .volume = 0.4,
                .bandFrom = 1500,
                .bandTo = 4000,
                .attack = 0.05,
                .release = 0.12});
    m.bell(0.12, G5, 0.3, 0.25);
    return m.finish(0.6);
}

constexpr sound::Effect kEffects[] = {
    {coloring_art::kSoundFill, splash}, {coloring_art::kSoundColour, drop},
    {coloring_art::kSoundTool, click},  {coloring_art::kSoundUndo, rewind},
    {coloring_art::kSoundClear, swish}, {coloring_art::kSoundPage, page_turn},
};

const recipe::Recipe kSounds("colouring book sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
