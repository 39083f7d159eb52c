/*
 * Splits text into the lines to draw, as views into the caller's text, which must therefore
 * outlive them. breakLines cuts at newlines and passes each piece to a Breaker, which wraps it and
 * collects the lines. Both loops stop once maxLines is reached, so text below that is not
 * measured.
 */
#include "platform/text_lines.h"

namespace platform {

namespace {

// Keeps references to the limits and the measuring function, so both must outlive it.
class Breaker {
  public:
    Breaker(const LineBreaking& breaking, const std::function<int(std::string_view)>& measure)
        : breaking_(breaking), measure_(measure), space_(breaking.width > 0 ? measure(" ") : 0) {}

    bool full() const { return lines_.size() >= breaking_.maxLines; }

    void paragraph(std::string_view text) {
        if (breaking_.width <= 0) return add(text);
        std::size_t lineStart = 0, lineEnd = 0;
        int lineWidth = 0;
        bool first = true;
        for (std::size_t at = 0; at <= text.size() && !full();) {
            std::size_t end = text.find(' ', at);
            if (end == std::string_view::npos) end = text.size();
            // Cut before measuring, so that one enormous word costs no more than its first
            // maxCharacters.
            std::string_view word =
                firstCharacters(text.substr(at, end - at), breaking_.maxCharacters);
            int w = word.empty() ? 0 : measure_(word);
            // With width 100, a space of 5 and words of 40, 50 and 30, the second makes 95 and
            // fits; the third would make 130 and starts a new line. An overlong first word gets no
            // empty line before it.
            if (!first && lineWidth + space_ + w > breaking_.width) {
                add(text.substr(lineStart, lineEnd - lineStart));
                lineStart = at;
                lineWidth = w;
            } else {
                lineWidth += first ? w : space_ + w;
            }
            first = false;
            // Stops before the space, so the space at a break belongs to neither line.
            lineEnd = at + word.size();
            at = end + 1;
        }
        add(text.substr(lineStart, lineEnd - lineStart));
    }

    std::vector<std::string_view> take() { return std::move(lines_); }

  private:
    void add(std::string_view line) {
        if (!full()) lines_.push_back(firstCharacters(line, breaking_.maxCharacters));
    }

    const LineBreaking& breaking_;
    const std::function<int(std::string_view)>& measure_;
    int space_;
    std::vector<std::string_view> lines_;
};

}  // namespace

std::string_view firstCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    // Continuation bytes are not counted, so the cut falls just before a lead byte and never
    // splits a character.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] & 0xC0) != 0x80 && characters++ == maxCharacters) return text.substr(0, i);
    return text;
}

std::vector<std::string_view> breakLines(std::string_view text, const LineBreaking& breaking,
                                         const std::function<int(std::string_view)>& measure) {
    Breaker breaker(breaking, measure);
    for (std::size_t at = 0; !breaker.full();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        breaker.paragraph(text.substr(at, end - at));
        // A text ending in '\n' gets one more pass with an empty piece: "a\n" gives "a" and an
        // empty line.
        if (end == text.size()) break;
        at = end + 1;
    }
    return breaker.take();
}

}  // namespace platform
