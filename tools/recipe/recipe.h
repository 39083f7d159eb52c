#pragma once

#include <filesystem>
#include <functional>
#include <string>

// The asset generators: every folder with an assets/ subfolder (app/, each games/ subsystem)
// becomes one generator program, made of its recipe files and this runner. A recipe file
// registers its steps with a static Recipe; the runner runs every step of its program.
namespace recipe {

// What every step gets from the build.
struct Context {
    std::filesystem::path assets;  // the assets folder the games load from
    std::filesystem::path espeak;  // the espeak-ng program
    std::filesystem::path icons;   // where the app's desktop icons go
};

// The file of the picture that the games load by `path`.
inline std::filesystem::path png(const Context& context, const std::string& path) {
    return context.assets / (path + ".png");
}

using Step = std::function<bool(const Context&)>;

// Registers a step of this program; false from the step (with a message) fails the build.
struct Recipe {
    Recipe(const char* name, Step step);
};

// Runs every registered step; false if any failed (each failure is named on stderr).
bool runAll(const Context& context, const char* program);

}  // namespace recipe
