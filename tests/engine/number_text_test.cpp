/*
 * Holds the engine's own conversions between numbers and text against the standard library's
 * to_chars and from_chars, which serve as the reference. Printing is compared over values that are
 * hard to round, reading over texts on the edge of the accepted syntax. A last test sends finite
 * floats to text and back through the engine's public functions.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>

namespace {

using engine::detail::parseDoubleByStrtod;
using engine::detail::parseFloatByStrtod;
using engine::detail::shortestTextByPrintf;

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// value of type T. The type matters: 0.1f gives 0.1 as a float but a long row of digits once
// widened to double.
template <class T>
std::string standardText(T value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Accepts a text only if all of it was used: from_chars alone would read 1 from "1e" or "1 " and
// stop there.
template <class T>
std::optional<T> standardParse(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Bit patterns that are hard to print: powers of two (unevenly spaced neighbours), the smallest
// and largest, subnormals, and random ones of every exponent.
template <class T, class Bits>
std::vector<T> hardValues(int randomCount) {
    using Limits = std::numeric_limits<T>;
    // The literals are floats, so for double they are the widened float values, which need many
    // digits.
    std::vector<T> values = {0.f,
                             -0.f,
                             1,
                             0.1f,
                             0.25f,
                             1e-5f,
                             123456789.f,
                             1e10f,
                             Limits::min(),
                             Limits::max(),
                             Limits::denorm_min(),
                             Limits::infinity(),
                             -Limits::infinity(),
                             Limits::quiet_NaN(),
                             -Limits::quiet_NaN()};
    // For float this runs from 2^-149, the smallest subnormal, to 2^127, the largest power of two
    // that fits.
    for (int e = Limits::min_exponent - Limits::digits; e < Limits::max_exponent; ++e)
        values.push_back(std::ldexp(T(1), e));
    // The fixed seed gives the same patterns on every run. For float, the conversion to Bits keeps
    // the low 32 bits of each draw.
    std::mt19937_64 random(7);
    for (int i = 0; i < randomCount; ++i) values.push_back(std::bit_cast<T>(Bits(random())));
    return values;
}

TEST(NumberText, PrintfStandInWritesWhatToCharsWrites) {
    for (float v : hardValues<float, std::uint32_t>(40000))
        ASSERT_EQ(shortestTextByPrintf(v), standardText(v)) << std::bit_cast<std::uint32_t>(v);
    for (double v : hardValues<double, std::uint64_t>(20000))
        ASSERT_EQ(shortestTextByPrintf(v), standardText(v)) << std::bit_cast<std::uint64_t>(v);
}

TEST(NumberText, StrtodStandInReadsWhatFromCharsReads) {
    // Several of these separate the two parsers: strtod itself takes "+1", " 1" and "0x10", which
    // the reference refuses, so the engine's function has to refuse them too.
    const char* texts[] = {
        "0",    "-0",    "12",     "0.5",   ".5",           "5.",        "1e2",     "1E-2",
        "1e+2", "-3.25", "inf",    "-INF",  "Infinity",     "nan",       "nan(x1)", "1e",
        "1e+",  ".",     "",       "-",     "+1",           " 1",        "1 ",      "0x10",
        "1,5",  "1e400", "1e-400", "1e-40", "3.4028236e38", "00012.500", "1.5e-45", "nan()",
        "infx", "--1",
    };
    for (const char* text : texts) {
        EXPECT_EQ(parseFloatByStrtod(text).has_value(), standardParse<float>(text).has_value())
            << text;
        EXPECT_EQ(parseDoubleByStrtod(text).has_value(), standardParse<double>(text).has_value())
            << text;
        auto f = parseFloatByStrtod(text);
        // A NaN is unequal even to itself, so for those only the acceptance above is compared.
        if (f && !std::isnan(*f)) {
            EXPECT_EQ(*f, *standardParse<float>(text)) << text;
        }
        auto d = parseDoubleByStrtod(text);
        if (d && !std::isnan(*d)) {
            EXPECT_EQ(*d, *standardParse<double>(text)) << text;
        }
    }
}

TEST(NumberText, ShortestTextReadsBack) {
    for (float v : hardValues<float, std::uint32_t>(1000))
        if (std::isfinite(v)) {
            EXPECT_EQ(engine::parseFloat(engine::shortestText(v)), v);
        }
}

}  // namespace
