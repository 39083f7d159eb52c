// The bodies' names, spoken in each language when a child taps a body.
#include <string>
#include <vector>

#include "games/solar/game1_solar_system.h"
#include "games/solar/solar_art.h"
#include "recipe/recipe.h"
#include "voice/speech.h"

namespace {

namespace solar_art = games::solar_art;
using games::Game1_Solar_System;

// Indexed by language like the rows of _array_txt_planetes, so the order here must match that
// table.
constexpr const char* kEspeakVoices[] = {"en-us", "es", "pt-br"};

bool make_voices(const recipe::Context& c) {
    std::vector<std::string> paths, texts;
    // Language is the outer loop with nine bodies in each, so i / 9 gives the language below: i =
    // 13 is language 1, body 4, which is Marte with the es voice.
    for (int language = 0; language < 3; ++language)
        for (int body = 0; body < int(solar_art::kBodies.size()); ++body) {
            paths.push_back(solar_art::bodyVoice(language, body));
            texts.emplace_back(
                Game1_Solar_System::_array_txt_planetes[std::size_t(language)][std::size_t(body)]);
        }
    std::vector<voice::Word> words;
    // A second pass, since c_str() pointers taken while the vectors still grew could dangle after
    // a reallocation.
    for (std::size_t i = 0; i < paths.size(); ++i)
        words.push_back(
            {paths[i].c_str(), kEspeakVoices[i / solar_art::kBodies.size()], texts[i].c_str()});
    return voice::speak_words(c.assets, c.espeak, words);
}

const recipe::Recipe kVoices("solar system names", make_voices);

}  // namespace
