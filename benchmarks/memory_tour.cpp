// The memory a tour of every scene takes as the window's software renderer draws it: each scene
// is loaded in turn, twice round, and drawn for FRAMES frames (default 120); then the main menu
// again. Prints each scene's peak RSS (the highest of its two visits) and the RSS when it is
// left, and the RSS at the start and at the end on the menu. Run by hand:
//   build/benchmarks/tumbleroo_memory_tour [FRAMES]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/scenes.h"
#include "engine/world.h"
#include "platform/driver.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_offscreen.h"
#include "platform/start_up_heap.h"
#include "platform/text_pictures.h"

namespace {

// A field of /proc/self/status in MB ("VmRSS").
double statusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 120;
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(0) != 0) return 1;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tumbleroo-tour-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const std::filesystem::path dir = pattern;
    {
        engine::World* current = nullptr;
        constexpr int kWidth = 1280, kHeight = 720;
        platform::SdlBackend backend([&] { return current ? current->time.unscaledTime : 0.0; },
                                     {kWidth, kHeight});
        engine::WorldOptions o;
        o.assetsDir = TUMBLEROO_BUILD_ASSETS;
        o.settingsFile = dir / "settings.db";
        o.echoLog = false;
        o.screenSize = {kWidth, kHeight};
        engine::World world(backend, o);
        current = &world;
        app::registerScenes(world);
        platform::Driver driver(world);
        platform::Offscreen target(kWidth, kHeight);
        platform::Fonts fonts;
        platform::TextPictures texts(fonts);
        platform::Renderer renderer(target.renderer(), texts, true);
        // The highest RSS seen after a frame.
        auto visit = [&](const std::string& scene) {
            world.loadSceneNow(scene);
            double peak = 0;
            for (int i = 0; i < frames; ++i) {
                driver.step();
                if (renderer.prepare(world)) renderer.draw();
                peak = std::max(peak, statusMb("VmRSS"));
            }
            return peak;
        };
        visit("MainMenu");
        // As the window does after its first frame.
        platform::StartUpHeap::settle();
        const double start = statusMb("VmRSS");
        std::map<std::string, std::pair<double, double>> seen;  // peak, RSS when left
        for (int round = 0; round < 2; ++round)
            for (const std::string& scene : world.sceneNames()) {
                double peak = visit(scene);
                auto& [highest, left] = seen[scene];
                highest = std::max(highest, peak);
                left = statusMb("VmRSS");
            }
        visit("MainMenu");
        std::printf("%-22s %9s %9s\n", "scene", "peak MB", "left MB");
        for (const auto& [scene, figures] : seen)
            std::printf("%-22s %9.1f %9.1f\n", scene.c_str(), figures.first, figures.second);
        std::printf("menu at the start %.1f MB, after the tours %.1f MB\n", start,
                    statusMb("VmRSS"));
    }
    std::filesystem::remove_all(dir);
    SDL_Quit();
    return 0;
}
