/*
 * Renders the listed effects through their make functions and saves them as WAV files, trying the
 * rest even after one fails.
 */
#include "sound/effects.h"

#include "sound/synth.h"
#include "sound/wav.h"

namespace sound {

bool write_effects(const std::filesystem::path& assets, std::span<const Effect> effects) {
    bool ok = true;
    for (const Effect& e : effects) {
        std::filesystem::path file = assets / e.path;
        file += ".wav";
        ok &= wav::write(file, {synth::kRate, e.make()});
    }
    return ok;
}

}  // namespace sound
