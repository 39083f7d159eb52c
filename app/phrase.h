#pragma once

namespace app {

// A text that we add, in the three languages.
struct Phrase {
    const char* english;
    const char* spanish;
    const char* portuguese;
};

}  // namespace app
