#include "engine/number_text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <version>

namespace engine {

namespace detail {

namespace {

template <class T>
T readBack(const char* text, char** end) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

// The digits of a decimal number and the power of ten of its first digit.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Adds step (1 or -1) to the last digit; false when that changes the number of digits.
bool nudge(std::string& digits, int step) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        char& d = digits[i];
        if (step > 0 ? d < '9' : d > '0') {
            d = char(d + step);
            return digits[0] != '0';
        }
        d = step > 0 ? '0' : '9';
    }
    return false;
}

template <class T>
bool readsBackAs(const Decimal& d, T value) {
    char text[64];
    std::snprintf(text, sizeof text, "%c.%se%d", d.digits[0], d.digits.c_str() + 1, d.exponent);
    return readBack<T>(text, nullptr) == std::abs(value);
}

// The shortest digits that read back as the value, the nearest of them to it.
template <class T>
Decimal shortestDigits(T value) {
    for (int precision = 1;; ++precision) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, double(std::abs(value)));
        Decimal d;
        const char* e = buffer;
        for (; *e != 'e'; ++e)
            if (*e != '.') d.digits += *e;
        d.exponent = std::atoi(e + 1);
        if (readsBackAs(d, value) || precision >= std::numeric_limits<T>::max_digits10) return d;
        // Next to a power of two the values around this one are spaced unevenly, so the nearest
        // digits may miss while the next ones on the wider side still read back.
        for (int step : {1, -1}) {
            Decimal near = d;
            if (nudge(near.digits, step) && readsBackAs(near, value)) return near;
        }
    }
}

// Fixed or scientific, whichever is shorter (fixed on a tie), as std::to_chars chooses. A whole
// number in fixed form is written exactly, as std::to_chars does.
std::string layout(double value, const Decimal& d) {
    const int n = int(d.digits.size());
    char fixed[400];
    if (d.exponent >= n - 1) {
        std::snprintf(fixed, sizeof fixed, "%.0f", std::abs(value));
    } else if (d.exponent >= 0) {
        std::snprintf(fixed, sizeof fixed, "%.*s.%s", d.exponent + 1, d.digits.c_str(),
                      d.digits.c_str() + d.exponent + 1);
    } else {
        const std::size_t zeros = std::size_t(-d.exponent - 1);
        std::memcpy(fixed, "0.", 2);
        std::memset(fixed + 2, '0', zeros);
        std::strcpy(fixed + 2 + zeros, d.digits.c_str());
    }
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%c%s%se%c%02d", d.digits[0], n > 1 ? "." : "",
                  d.digits.c_str() + 1, d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    const char* shorter = std::strlen(scientific) < std::strlen(fixed) ? scientific : fixed;
    std::string text = std::signbit(value) ? "-" : "";
    return text.append(shorter);
}

template <class T>
std::string shortestByPrintf(T value) {
    std::string text = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return text.append("nan");
    if (std::isinf(value)) return text.append("inf");
    if (value == 0) return text.append("0");
    return layout(double(value), shortestDigits(value));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

std::size_t countDigits(std::string_view s, std::size_t from) {
    std::size_t at = from;
    while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) ++at;
    return at - from;
}

// Whether the text is all one number in a form std::from_chars reads.
bool fromCharsForm(std::string_view s) {
    if (s.starts_with('-')) s.remove_prefix(1);
    if (equalsIgnoringCase(s, "inf") || equalsIgnoringCase(s, "infinity") ||
        equalsIgnoringCase(s, "nan"))
        return true;
    if (s.size() > 4 && equalsIgnoringCase(s.substr(0, 4), "nan(") && s.ends_with(')')) {
        for (char c : s.substr(4, s.size() - 5))
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        return true;
    }
    std::size_t whole = countDigits(s, 0), at = whole, fraction = 0;
    if (at < s.size() && s[at] == '.') {
        fraction = countDigits(s, at + 1);
        at += 1 + fraction;
    }
    if (whole + fraction == 0) return false;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
        std::size_t exponent = countDigits(s, at);
        if (exponent == 0) return false;
        at += exponent;
    }
    return at == s.size();
}

template <class T>
std::optional<T> parseByStrtod(std::string_view text) {
    if (!fromCharsForm(text)) return std::nullopt;
    const std::string copy(text);
    errno = 0;
    char* end = nullptr;
    T value = readBack<T>(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // Beyond the type's range both ways: what std::from_chars calls out of range.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
    return value;
}

}  // namespace

std::string shortestTextByPrintf(float value) {
    return shortestByPrintf(value);
}
std::string shortestTextByPrintf(double value) {
    return shortestByPrintf(value);
}
std::optional<float> parseFloatByStrtod(std::string_view text) {
    return parseByStrtod<float>(text);
}
std::optional<double> parseDoubleByStrtod(std::string_view text) {
    return parseByStrtod<double>(text);
}

}  // namespace detail

#if defined(__cpp_lib_to_chars)

namespace {

template <class T>
std::string shortest(T value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

template <class T>
std::optional<T> parse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

std::string shortestText(float value) {
    return shortest(value);
}
std::string shortestText(double value) {
    return shortest(value);
}
std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}
std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

#else

std::string shortestText(float value) {
    return detail::shortestTextByPrintf(value);
}
std::string shortestText(double value) {
    return detail::shortestTextByPrintf(value);
}
std::optional<float> parseFloat(std::string_view text) {
    return detail::parseFloatByStrtod(text);
}
std::optional<double> parseDouble(std::string_view text) {
    return detail::parseDoubleByStrtod(text);
}

#endif

}  // namespace engine
