/*
 * Turns the program's arguments into an Options record, gives the help text and picks the assets
 * folder. Two tables drive the parsing: one maps options that stand alone to setters, the other
 * maps options that need a value to functions that check and store it. parseCommandLine looks a
 * name up in the first, then the second, and stops at the first argument it can't use, leaving a
 * message in error. A new option needs a table entry and a line in usage.
 */
#include "platform/command_line.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace platform {

namespace {

// The whole string must be a decimal number from min to max, both included: empty text, "12a", a
// leading space or a leading plus all fail. On failure out keeps its old value.
bool parseInt(const std::string& s, long long min, long long max, long long& out) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || v < min || v > max) return false;
    out = v;
    return true;
}

// Splits at the first x, so "800x600" gives 800 and 600, while "800x600x2" fails because "600x2"
// isn't a whole number. w and h are written only once both sides have passed.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find_first_of("xX");
    long long a = 0, b = 0;
    if (x == std::string::npos || !parseInt(s.substr(0, x), 64, 16384, a) ||
        !parseInt(s.substr(x + 1), 64, 16384, b))
        return false;
    w = int(a);
    h = int(b);
    return true;
}

using Flag = std::function<bool(Options&)>;
using Valued = std::function<bool(Options&, const std::string&)>;

const std::map<std::string, Flag>& flags() {
    static const std::map<std::string, Flag> table{
        {"--fullscreen", [](Options& o) { return o.fullscreen = true; }},
        {"--mute", [](Options& o) { return o.mute = true; }},
        {"--headless", [](Options& o) { return o.headless = true; }},
        {"--show-adverts", [](Options& o) { return o.showAdverts = true; }},
        {"--list-scenes", [](Options& o) { return o.listScenes = true; }},
        {"--stay", [](Options& o) { return o.stay = true; }},
        {"--help", [](Options& o) { return o.help = true; }},
        {"-h", [](Options& o) { return o.help = true; }},
        {"--version", [](Options& o) { return o.version = true; }},
    };
    return table;
}

// The text options store the value first and then refuse it if empty, whereas the numeric ones and
// the window size change nothing unless the value is valid.
const std::map<std::string, Valued>& valued() {
    static const std::map<std::string, Valued> table{
        {"--scene", [](Options& o, const std::string& v) { return !(o.scene = v).empty(); }},
        {"--window",
         [](Options& o, const std::string& v) {
             return parseSize(v, o.windowWidth, o.windowHeight);
         }},
        {"--data-dir", [](Options& o, const std::string& v) { return !(o.dataDir = v).empty(); }},
        {"--frames",
         [](Options& o, const std::string& v) {
             long long n = 0;
             return parseInt(v, 1, 1'000'000'000, n) && (o.frames = int(n), true);
         }},
        {"--screenshot",
         [](Options& o, const std::string& v) { return !(o.screenshot = v).empty(); }},
        {"--device-lang",
         [](Options& o, const std::string& v) { return !(o.deviceLanguage = v).empty(); }},
        {"--seed",
         [](Options& o, const std::string& v) {
             long long n = 0;
             return parseInt(v, 0, 0xffffffffLL, n) && (o.seed = std::uint32_t(n), true);
         }},
        {"--script", [](Options& o, const std::string& v) { return !(o.script = v).empty(); }},
        {"--dump", [](Options& o, const std::string& v) { return !(o.dump = v).empty(); }},
        {"--monkey",
         [](Options& o, const std::string& v) {
             long long n = 0;
             return parseInt(v, 1, 100'000'000, n) && (o.monkey = int(n), true);
         }},
    };
    return table;
}

}  // namespace

// args must leave out the program's name, since the first element is parsed like the others. When
// an option is repeated, the last value wins.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Only the first = splits, so a value may itself contain one: "--script=a=b" gives the
        // value "a=b".
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // A flag given a value falls through to the second table and isn't found there, so
        // "--mute=1" is reported as unknown.
        if (auto f = flags().find(name); f != flags().end() && !inlineValue) {
            f->second(r.options);
            continue;
        }
        auto v = valued().find(name);
        if (v == valued().end()) {
            r.error = "unknown option: " + args[i];
            return r;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                r.error = name + " needs a value";
                return r;
            }
            // Moving i on keeps the loop from reading the value as an option.
            value = args[++i];
        }
        if (!v->second(r.options, value)) {
            r.error = "bad value for " + name + ": " + value;
            return r;
        }
    }
    return r;
}

std::string usage() {
    return "Usage: tumbleroo [options]\n"
           "  --scene NAME         first scene (default MainMenu)\n"
           "  --fullscreen         fill the screen\n"
           "  --window WxH         window size in pixels (default 1280x720)\n"
           "  --data-dir DIR       keep the settings in DIR/settings.db\n"
           "  --mute               no sound\n"
           "  --headless           no window and no sound device\n"
           "  --frames N           stop after N frames\n"
           "  --screenshot FILE    write the last frame as PNG\n"
           "  --device-lang CODE   device locale, e.g. es_ES\n"
           "  --seed N             seed the shared random generator\n"
           "  --script FILE        run a scripted session (headless)\n"
           "  --dump FILE          write the world's state as JSON at the end\n"
           "  --monkey N           send N random events (headless)\n"
           "  --stay               keep the monkey in the first scene\n"
           "  --show-adverts       show a placeholder panel where an advert would show\n"
           "  --list-scenes        print the names of the scenes --scene takes\n"
           "  --help, --version\n";
}

std::filesystem::path chooseAssetsDir(const std::filesystem::path& buildDir,
                                      const std::filesystem::path& installedDir) {
    // A variable set to nothing counts as unset; otherwise its path is returned without checking
    // that it exists.
    if (const char* env = std::getenv("TUMBLEROO_ASSETS"); env && *env) return env;
    std::error_code ec;
    // With ec, a path that is empty or can't be examined gives false instead of throwing.
    if (std::filesystem::is_directory(buildDir, ec)) return buildDir;
    return installedDir;
}

}  // namespace platform
