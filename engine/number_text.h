#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Floating-point numbers as text, the same on every platform: the shortest text that reads back
// as the same value, laid out as std::to_chars writes it ("0.25", "1e+20", "inf", "-nan"), and a
// whole text read as a number the way std::from_chars reads it (no '+', no spaces, no
// hexadecimal; "inf" and "nan" are numbers; out of range is none). The web's standard library
// has neither for floating point; there printf and strtod stand in (detail::).
std::string shortestText(float value);
std::string shortestText(double value);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

namespace detail {
// The stand-ins, built everywhere so that a test can hold them to the standard library's.
std::string shortestTextByPrintf(float value);
std::string shortestTextByPrintf(double value);
std::optional<float> parseFloatByStrtod(std::string_view text);
std::optional<double> parseDoubleByStrtod(std::string_view text);
}  // namespace detail

}  // namespace engine
