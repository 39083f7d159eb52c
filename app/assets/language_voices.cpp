// The languages' names, each spoken in its own language.
#include "recipe/recipe.h"
#include "voice/speech.h"

namespace {

constexpr voice::Word kWords[] = {
    {"Sonidos/Idiomas/1", "en-us", "English"},
    {"Sonidos/Idiomas/2", "es", "Español"},
    {"Sonidos/Idiomas/3", "pt-br", "Português"},
};

const recipe::Recipe kVoices("language names", [](const recipe::Context& c) {
    return voice::speak_words(c.assets, c.espeak, kWords);
});

}  // namespace
