#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

// Length of the valid UTF-8 sequence at the start of s (1 to 4), or 0 when there is none there.
std::size_t utf8SequenceLength(std::string_view s);

// The printable characters of s in order, at most maxCharacters of them: bytes that are not
// UTF-8, control characters and the characters that break or reorder a line are left out.
std::string printableText(std::string_view s,
                          std::size_t maxCharacters = std::numeric_limits<std::size_t>::max());

// s for a message: what printableText would leave out is written as \xNN, byte by byte.
std::string escapedText(std::string_view s);

}  // namespace engine
