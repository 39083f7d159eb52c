// The numbers 0 to 9 spoken in each language, in its own voice (paths as app/number_voices.h).
#include "recipe/recipe.h"
#include "voice/speech.h"

namespace {

// The folder number stands for the language (0 English, 1 Spanish, 2 Brazilian Portuguese) and the
// last digit for the number spoken, so Numeros/2/translate_tts_3 says "três". Words spelled alike
// in two languages, such as "cinco", still need an entry for each, because the voice differs.
// Changing a path here without changing the code that looks it up would leave that number without
// its sound.
constexpr voice::Word kWords[] = {
    {"Numeros/0/translate_tts_0", "en-us", "zero"},
    {"Numeros/0/translate_tts_1", "en-us", "one"},
    {"Numeros/0/translate_tts_2", "en-us", "two"},
    {"Numeros/0/translate_tts_3", "en-us", "three"},
    {"Numeros/0/translate_tts_4", "en-us", "four"},
    {"Numeros/0/translate_tts_5", "en-us", "five"},
    {"Numeros/0/translate_tts_6", "en-us", "six"},
    {"Numeros/0/translate_tts_7", "en-us", "seven"},
    {"Numeros/0/translate_tts_8", "en-us", "eight"},
    {"Numeros/0/translate_tts_9", "en-us", "nine"},
    {"Numeros/1/translate_tts_0", "es", "cero"},
    {"Numeros/1/translate_tts_1", "es", "uno"},
    {"Numeros/1/translate_tts_2", "es", "dos"},
    {"Numeros/1/translate_tts_3", "es", "tres"},
    {"Numeros/1/translate_tts_4", "es", "cuatro"},
    {"Numeros/1/translate_tts_5", "es", "cinco"},
    {"Numeros/1/translate_tts_6", "es", "seis"},
    {"Numeros/1/translate_tts_7", "es", "siete"},
    {"Numeros/1/translate_tts_8", "es", "ocho"},
    {"Numeros/1/translate_tts_9", "es", "nueve"},
    {"Numeros/2/translate_tts_0", "pt-br", "zero"},
    {"Numeros/2/translate_tts_1", "pt-br", "um"},
    {"Numeros/2/translate_tts_2", "pt-br", "dois"},
    {"Numeros/2/translate_tts_3", "pt-br", "três"},
    {"Numeros/2/translate_tts_4", "pt-br", "quatro"},
    {"Numeros/2/translate_tts_5", "pt-br", "cinco"},
    {"Numeros/2/translate_tts_6", "pt-br", "seis"},
    {"Numeros/2/translate_tts_7", "pt-br", "sete"},
    {"Numeros/2/translate_tts_8", "pt-br", "oito"},
    {"Numeros/2/translate_tts_9", "pt-br", "nove"},
};

// The recipe passes on the result of speak_words, so a failure reported there becomes the recipe's
// own result.
const recipe::Recipe kVoices("number names", [](const recipe::Context& c) {
    return voice::speak_words(c.assets, c.espeak, kWords);
});

}  // namespace
