#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace platform {

struct LineBreaking {
    int width = 0;  // 0: break at '\n' only
    // What cannot be on screen is left out: the lines past the first maxLines, and the
    // characters of a line past its first maxCharacters.
    std::size_t maxLines = std::numeric_limits<std::size_t>::max();
    std::size_t maxCharacters = std::numeric_limits<std::size_t>::max();
};

// The lines a text is drawn in: it breaks at every '\n' and, when a width is given, between
// words where the next one would pass that many pixels. A word wider than that sticks out on a
// line of its own. measure gives the width of a word or of a space; each is measured once, so
// the work grows with the text's length (at most its shown part), not with its square.
std::vector<std::string_view> breakLines(std::string_view text, const LineBreaking& breaking,
                                         const std::function<int(std::string_view)>& measure);

// The first maxCharacters characters of a UTF-8 text (a character is a lead byte and what follows).
std::string_view firstCharacters(std::string_view text, std::size_t maxCharacters);

}  // namespace platform
