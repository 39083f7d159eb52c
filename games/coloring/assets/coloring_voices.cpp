// The palette's colour names, spoken in each language in its own voice.
#include <string>
#include <vector>

#include "games/coloring/coloring_art.h"
#include "recipe/recipe.h"
#include "voice/speech.h"

namespace {

namespace coloring_art = games::coloring_art;
// Indexed by language, in the same order as Paint::name and the number in colourName's path.
constexpr const char* kVoices[] = {"en-us", "es", "pt-br"};

const recipe::Recipe kNames("colour names", [](const recipe::Context& c) {
    std::vector<std::string> paths;
    // Every path is built before c_str() is called on one, because growing the vector could leave
    // such pointers dangling.
    for (int language = 0; language < 3; ++language)
        for (int i = 0; i < int(coloring_art::kPalette.size()); ++i)
            paths.push_back(coloring_art::colourName(i, language));
    std::vector<voice::Word> words;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        // Undoes the nesting above: with 14 colours, k = 17 gives language 1 and colour 3, "verde
        // claro", stored under "1/colour4".
        const std::size_t language = k / coloring_art::kPalette.size();
        const auto& paint = coloring_art::kPalette[k % coloring_art::kPalette.size()];
        words.push_back({paths[k].c_str(), kVoices[language], paint.name[language]});
    }
    return voice::speak_words(c.assets, c.espeak, words);
});

}  // namespace
