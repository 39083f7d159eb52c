/*
 * Reads a script line by line, splits each line into a command name and the rest, finds the name
 * in a table and runs the matching function against the world and the driver. A command reports
 * failure by returning a non-empty message; the run then stops and returns that message with the
 * line number, while the effects of earlier lines remain. runScriptFile checks and opens a file,
 * then hands its stream to runScript. The names and arguments are views into one line buffer, so
 * they are valid only until the next line is read.
 */
#include "platform/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/number_text.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "platform/small_file.h"

namespace platform {

namespace {

// Long enough for any session a person would script; short enough that a typo
// cannot keep a run going for days.
constexpr float kMaxWaitSeconds = 3600;
// Small enough for an int, so the cast in "frames" loses nothing after the range check. The limits
// for waits, frames and fingers are also spelled out in the commands' error messages and have to
// change together with them.
constexpr long kMaxFrames = 216000;
constexpr int kMaxFinger = 9;
constexpr std::size_t kLongestLine = 4096;
constexpr std::uintmax_t kLargestScript = std::uintmax_t(8) << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const std::map<std::string_view, engine::Key> kKeys = {
    {"back", engine::Key::Back},
    {"left", engine::Key::Left},
    {"right", engine::Key::Right},
    {"up", engine::Key::Up},
    {"down", engine::Key::Down},
    {"space", engine::Key::Space},
    {"return", engine::Key::Return},
    {"backspace", engine::Key::Backspace},
    {"a", engine::Key::A},
    {"d", engine::Key::D},
    {"w", engine::Key::W},
    {"s", engine::Key::S},
    {"ctrl", engine::Key::LeftControl},
};

// '\r' counts as a space, so trimming also copes with lines that end in "\r\n".
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at runs of spaces, so no word is ever empty: " 10  20 " gives "10" and "20", and a blank
// string gives an empty list. The words are views into s, not copies.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        s = trim(s);
        if (s.empty()) return out;
        std::size_t end = 0;
        while (end < s.size() && !isSpace(s[end])) ++end;
        out.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
}

// Reads the whole word as one number or returns nothing.
template <class T>
std::optional<T> number(std::string_view word) {
    if constexpr (std::is_floating_point_v<T>) {
        std::optional<T> value = engine::parseFloat(word);
        // NaN has to be refused here: it compares false with everything, so a check such as "*s <
        // 0 || *s > kMaxWaitSeconds" would let it through.
        if (!value || !std::isfinite(*value)) return std::nullopt;
        return value;
    } else {
        T value{};
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // Parsing must reach the end of the word, so "12x" is refused instead of being read as 12.
        // An empty word fails too, which is how "frames" rejects a missing or extra argument.
        if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
        return value;
    }
}

struct Context {
    engine::World& world;
    Driver& driver;
};

// Returns an error message, or "" when the command ran.
using Command = std::function<std::string(Context&, std::string_view rest)>;

using TouchCall = void (Driver::*)(engine::Vec2, int);

// Parses the arguments shared by the touch commands and calls run only when all of them are valid,
// so a bad line moves no finger. "10 20" runs at (10, 20) with finger 0, and "10 20 3" with finger
// 3.
std::string withPoint(std::string_view rest, const std::function<void(engine::Vec2, int)>& run) {
    auto args = words(rest);
    if (args.size() < 2 || args.size() > 3) return "expected X Y [FINGER]";
    auto x = number<float>(args[0]);
    auto y = number<float>(args[1]);
    if (!x || !y) return "bad coordinates";
    int finger = 0;
    if (args.size() == 3) {
        auto f = number<int>(args[2]);
        if (!f || *f < 0 || *f > kMaxFinger) return "bad finger (0-9)";
        finger = *f;
    }
    run({*x, *y}, finger);
    return "";
}

// Builds a command from a Driver method. The method pointer is captured by value because the
// command outlives this call; the inner lambda can capture by reference because withPoint runs it
// before returning.
Command touch(TouchCall call) {
    return [call](Context& c, std::string_view rest) {
        return withPoint(rest, [&](engine::Vec2 p, int finger) {
            (c.driver.*call)(p, finger);
            c.driver.step();
        });
    };
}

// Returns the only word, or an empty view when there are none or several, which the callers turn
// into their own error. The view points into the script line, so it outlives the local list.
std::string_view single(std::string_view rest) {
    auto args = words(rest);
    return args.size() == 1 ? args[0] : std::string_view{};
}

const std::map<std::string_view, Command> kCommands = {
    {"wait",
     [](Context& c, std::string_view rest) -> std::string {
         auto s = number<float>(single(rest));
         if (!s || *s < 0 || *s > kMaxWaitSeconds) return "expected SECONDS (0-3600)";
         c.driver.advance(*s);
         return "";
     }},
    {"frames",
     [](Context& c, std::string_view rest) -> std::string {
         auto n = number<long>(single(rest));
         if (!n || *n < 0 || *n > kMaxFrames) return "expected a frame count (0-216000)";
         c.driver.step(int(*n));
         return "";
     }},
    {"down", touch(&Driver::touchDown)},
    {"move", touch(&Driver::touchMove)},
    {"up", touch(&Driver::touchUp)},
    {"tap",
     [](Context& c, std::string_view rest) {
         return withPoint(rest, [&](engine::Vec2 p, int finger) { c.driver.tap(p, finger); });
     }},
    {"click",
     [](Context& c, std::string_view rest) -> std::string {
         std::string_view path = single(rest);
         if (path.empty()) return "expected an object name or path";
         if (!c.driver.click(path)) return "no active object " + engine::escapedText(path);
         return "";
     }},
    {"key",
     [](Context& c, std::string_view rest) -> std::string {
         auto key = kKeys.find(single(rest));
         if (key == kKeys.end()) return "unknown key";
         c.driver.pressKey(key->second);
         return "";
     }},
    {"type",
     [](Context& c, std::string_view rest) -> std::string {
         if (rest.empty()) return "expected text";
         c.driver.type(rest);
         return "";
     }},
    {"load",
     [](Context& c, std::string_view rest) -> std::string {
         std::string_view scene = single(rest);
         if (scene.empty()) return "expected a scene name";
         if (!c.world.hasScene(scene)) return "unknown scene " + engine::escapedText(scene);
         c.world.loadSceneNow(scene);
         c.driver.step();
         return "";
     }},
};

enum class LineRead { Line, End, TooLong, Failed };

// The next line without its '\n'. A failing stream (a read error, memory running out) is a
// failure, not the end of the script.
LineRead readLine(std::istream& in, std::string& text) {
    // One byte more than the limit, for the terminator that getline writes. A line of exactly 4096
    // bytes still fits.
    char buffer[kLongestLine + 1];
    in.getline(buffer, sizeof buffer);
    auto count = std::size_t(in.gcount());
    // The order of these checks matters. A bad stream also counts as failed, and so does a read
    // that finds nothing at the end of the input, so testing fail() first would report both as a
    // line that is too long.
    if (in.bad()) return LineRead::Failed;
    if (count == 0 && in.eof()) return LineRead::End;
    // The buffer filled up before the line ended.
    if (in.fail()) return LineRead::TooLong;
    // Counted with its '\n' unless the file ended first.
    text.assign(buffer, in.eof() ? count : count - 1);
    return LineRead::Line;
}

}  // namespace

// Lines are counted from 1, and blank lines and '#' comments count too, so a reported number
// matches what an editor shows.
ScriptResult runScript(engine::World& world, Driver& driver, std::istream& script) {
    Context context{world, driver};
    std::string text;
    for (int line = 1;; ++line) {
        switch (readLine(script, text)) {
            case LineRead::End:
                return {};
            case LineRead::Failed:
                return {false, line, "read error"};
            case LineRead::TooLong:
                return {false, line, "line longer than " + std::to_string(kLongestLine) + " bytes"};
            case LineRead::Line:
                break;
        }
        std::string_view content = text;
        // The mark can only open the stream. Left in place, it would become part of the first
        // command's name and make it unknown.
        if (line == 1 && content.starts_with(kByteOrderMark))
            content.remove_prefix(kByteOrderMark.size());
        content = trim(content);
        if (content.empty() || content.front() == '#') continue;
        std::size_t nameEnd = 0;
        while (nameEnd < content.size() && !isSpace(content[nameEnd])) ++nameEnd;
        std::string_view name = content.substr(0, nameEnd);
        // "type" keeps its text as written, apart from the one separating space.
        std::string_view rest = content.substr(nameEnd);
        // Only one character goes, so with two spaces after "type" the second one is typed.
        if (!rest.empty()) rest.remove_prefix(1);
        auto command = kCommands.find(name);
        if (command == kCommands.end())
            return {false, line, "unknown command " + engine::escapedText(name)};
        if (std::string error = command->second(context, rest); !error.empty())
            return {false, line, std::string(name) + ": " + error};
    }
}

ScriptResult runScriptFile(engine::World& world, Driver& driver,
                           const std::filesystem::path& file) {
    std::string refused = checkSmallFile(file, kLargestScript);
    std::ifstream in;
    if (refused.empty()) in.open(file, std::ios::binary);
    if (!refused.empty() || !in)
        return {false, 0,
                "cannot read " + engine::escapedText(file.string()) +
                    (refused.empty() ? "" : ": " + refused)};
    return runScript(world, driver, in);
}

}  // namespace platform
