/*
 * Decides whether a text is one JSON value by recursive descent, without building anything from
 * it. One position moves forward through the text, and each method consumes what it recognises and
 * returns false at the first mismatch. That failure passes straight up to the caller, so no method
 * has to restore the position.
 */
#include "tests/platform/json_check.h"

#include <cctype>
#include <cstring>

namespace testing_support {

namespace {

class Checker {
  public:
    explicit Checker(std::string_view s) : s_(s) {}

    // Space after the value is skipped, then the end must be reached: "{} x" stops at the x and
    // fails.
    bool document() { return value() && (space(), i_ == s_.size()); }

  private:
    void space() {
        while (i_ < s_.size() && std::strchr(" \t\r\n", s_[i_])) ++i_;
    }
    // Skips space before looking, so callers can use it between tokens. On a mismatch the
    // character stays for the next attempt.
    bool eat(char c) {
        space();
        if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
        return false;
    }
    bool word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    bool digits() {
        std::size_t from = i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        return i_ > from;
    }
    // For -2.5e3 it takes the sign, 2, the point with 5, then e with 3. Each digits() call needs
    // at least one digit.
    bool number() {
        if (i_ < s_.size() && s_[i_] == '-') ++i_;
        if (!digits()) return false;
        if (i_ < s_.size() && s_[i_] == '.' && (++i_, !digits())) return false;
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (!digits()) return false;
        }
        return true;
    }
    bool string() {
        if (!eat('"')) return false;
        while (i_ < s_.size()) {
            // Unsigned, because bytes of UTF-8 letters could be negative as plain char and be
            // refused below as control characters.
            unsigned char c = static_cast<unsigned char>(s_[i_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (i_ >= s_.size()) return false;
            char e = s_[i_++];
            if (e == 'u') {
                for (int k = 0; k < 4; ++k, ++i_)
                    if (i_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[i_])))
                        return false;
            } else if (!std::strchr("\"\\/bfnrt", e)) {
                return false;
            }
        }
        return false;
    }
    // An empty sequence closes at once. After a comma another item is required, so [1,] fails, and
    // [1 2] fails as neither a comma nor the bracket follows the 1.
    template <class Item>
    bool sequence(char close, Item item) {
        if (eat(close)) return true;
        do {
            if (!item()) return false;
        } while (eat(','));
        return eat(close);
    }
    bool value() {
        space();
        if (i_ >= s_.size()) return false;
        char c = s_[i_];
        if (c == '{') {
            ++i_;
            return sequence('}', [this] { return string() && eat(':') && value(); });
        }
        if (c == '[') {
            ++i_;
            return sequence(']', [this] { return value(); });
        }
        if (c == '"') return string();
        if (c == 't') return word("true");
        if (c == 'f') return word("false");
        if (c == 'n') return word("null");
        return number();
    }

    // Only a view, so the text must outlive the checker.
    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace

bool isValidJson(std::string_view text) {
    return Checker(text).document();
}

}  // namespace testing_support
