// The colours' names, spoken in each language in its own voice.
#include <string>
#include <vector>

#include "games/colors/colors_art.h"
#include "recipe/recipe.h"
#include "voice/speech.h"

namespace {

namespace colors_art = games::colors_art;

// Builds one entry per language and colour, with its path, voice and text, and has
// voice::speak_words handle them in a single call.
bool speak(const recipe::Context& context) {
    constexpr int kLanguages = int(colors_art::kVoices.size());
    constexpr int kNames = int(colors_art::kColours.size());
    std::vector<std::string> paths;  // the words point into these
    for (int i = 0; i < kLanguages * kNames; ++i)
        paths.push_back(colors_art::colourName(i / kNames + 1, i % kNames + 1));
    // Filled only after paths is complete, as growing it could invalidate the c_str() pointers.
    // For i = 7, 7 / 5 = 1 picks "es" and 7 % 5 = 2 picks "verde".
    std::vector<voice::Word> words;
    for (int i = 0; i < kLanguages * kNames; ++i)
        words.push_back({paths[i].c_str(), colors_art::kVoices[i / kNames],
                         colors_art::kColours[i % kNames].names[i / kNames]});
    return voice::speak_words(context.assets, context.espeak, words);
}

const recipe::Recipe kVoices("colour names", speak);

}  // namespace
