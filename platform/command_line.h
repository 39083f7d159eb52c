#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the user asked for on the command line.
struct Options {
    std::string scene = "MainMenu";
    bool fullscreen = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::filesystem::path dataDir;  // empty: the settings store's default file
    bool mute = false;
    bool headless = false;
    int frames = 0;  // 0: until quit
    std::filesystem::path screenshot;
    std::string deviceLanguage;  // empty: from the environment
    std::optional<std::uint32_t> seed;
    std::filesystem::path script;
    std::filesystem::path dump;
    int monkey = 0;
    bool stay = false;         // the monkey kept in the first scene
    bool showAdverts = false;  // the desktop's placeholder advert panel
    bool listScenes = false;
    bool help = false;
    bool version = false;
};

struct ParsedCommandLine {
    Options options;
    std::string error;  // empty when every argument made sense
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usage();

// The assets folder: $TUMBLEROO_ASSETS if set, else the build's folder if one is given and exists
// (a program run from its build tree), else the installed one.
std::filesystem::path chooseAssetsDir(const std::filesystem::path& buildDir,
                                      const std::filesystem::path& installedDir);

}  // namespace platform
