#pragma once

#include <string>

// The numbers 0 to 9 spoken in each language, said by the counting and goose games.
namespace app {

inline constexpr int kSpokenNumbers = 10;

// Number n (0 to 9) spoken in the language of index L (0 English, 1 Spanish, 2 Portuguese).
inline std::string spokenNumber(int languageIndex, int n) {
    return "Numeros/" + std::to_string(languageIndex) + "/translate_tts_" + std::to_string(n);
}

}  // namespace app
