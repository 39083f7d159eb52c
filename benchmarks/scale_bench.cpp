// How the engine's costs grow with the scene: building, the first frame (every component starts
// and starts its routine), a steady frame and unloading, for scenes of 100 to 100,000 objects;
// and the steady frame of sprites that a camera watches, side by side and nested eight deep.
// Each should grow linearly with the number of objects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render.h"
#include "engine/world.h"

namespace {

// Nothing to load and nothing to hear.
class NullBackend : public engine::Backend {
  public:
    std::shared_ptr<engine::Texture> loadTexture(const std::filesystem::path&,
                                                 std::string&) override {
        return nullptr;
    }
    std::shared_ptr<engine::Sound> loadSound(const std::filesystem::path&, std::string&) override {
        return nullptr;
    }
    std::optional<engine::Pixels> loadPixels(const std::filesystem::path&, std::string&) override {
        return std::nullopt;
    }
    std::shared_ptr<engine::Texture> createTexture(const engine::Pixels&) override {
        return nullptr;
    }
    void updateTexture(engine::Texture&, const engine::Pixels&) override {}
    int playSound(const engine::Sound&, float, bool) override { return -1; }
    void stopSound(int) override {}
    bool isSoundPlaying(int) const override { return false; }
};

// Starts a routine that wakes every few frames, as most of the games' objects do.
class Ticker : public engine::Component {
  public:
    explicit Ticker(float period) : period_(period) {}

  protected:
    void start() override { startRoutine(tick()); }

  private:
    engine::Routine tick() {
        for (;;) {
            co_await engine::wait(period_);
            ++ticks_;
        }
    }
    float period_;
    int ticks_ = 0;
};

constexpr float kFrame = 1.0f / 60;

// Where the settings store keeps its file; removed at exit.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tumbleroo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

std::filesystem::path settingsFile() {
    static const TempDir dir;
    return dir.path / "settings.db";
}

engine::WorldOptions quietOptions() {
    engine::WorldOptions o;
    o.settingsFile = settingsFile();
    o.echoLog = false;
    return o;
}

// How the objects of a scene hang together: all on one board, or in chains of eight.
constexpr int kNesting = 8;

// A world with four scenes: "Scale", one board of `objects` tickers; "Sprites", the same with a
// sprite each under a camera that sees a part of them; "Nested", those sprites in chains of
// kNesting objects, each a child of the one before; and "Empty".
struct ScaleWorld {
    NullBackend backend;
    engine::World world;

    explicit ScaleWorld(int objects) : world(backend, quietOptions()) {
        world.registerScene("Scale", [objects](engine::World& w) {
            engine::Object& board = w.createRoot("Board");
            for (int i = 0; i < objects; ++i)
                board.addChild("Piece" + std::to_string(i)).add<Ticker>(kFrame * float(1 + i % 8));
        });
        world.registerScene("Sprites", [objects](engine::World& w) { sprites(w, objects, 1); });
        world.registerScene("Nested",
                            [objects](engine::World& w) { sprites(w, objects, kNesting); });
        world.registerScene("Empty", [](engine::World& w) { w.createRoot("Nothing"); });
    }

    // Sprites on a grid a little wider than the camera's view, in chains of `depth` objects.
    static void sprites(engine::World& w, int objects, int depth) {
        engine::Object& eye = w.createRoot("Camera");
        eye.setLocalPosition({0, 0, -10});
        auto& camera = eye.add<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 50;
        engine::Object& board = w.createRoot("Board");
        engine::Object* parent = &board;
        for (int i = 0; i < objects; ++i) {
            if (i % depth == 0) parent = &board;
            engine::Object& o = parent->addChild("Piece" + std::to_string(i));
            // A nested one steps from its parent as a flat one steps from its neighbour.
            const float x = float(i % 400) * 0.5f - 100, y = float(i / 400 % 400) * 0.5f - 100;
            engine::Vec3 place =
                parent == &board ? engine::Vec3{x, y, 0} : engine::Vec3{0.5f, 0, 0};
            o.setLocalPosition(place);
            o.add<engine::SpriteRenderer>().size = {0.4f, 0.4f};
            o.add<Ticker>(kFrame * float(1 + i % 8));
            parent = &o;
        }
    }
};

template <class F>
double secondsOf(F&& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

enum class Stage { Build, FirstFrame, Unload };

// Each round builds the scene, runs its first frame and unloads it; only one stage is timed.
void timeStage(benchmark::State& state, Stage stage) {
    ScaleWorld s(int(state.range(0)));
    for (auto _ : state) {
        double build = secondsOf([&] { s.world.loadSceneNow("Scale"); });
        double first = secondsOf([&] { s.world.frame(kFrame); });
        double unload = secondsOf([&] { s.world.loadSceneNow("Empty"); });
        state.SetIterationTime(stage == Stage::Build        ? build
                               : stage == Stage::FirstFrame ? first
                                                            : unload);
    }
    state.SetComplexityN(state.range(0));
}

void Build(benchmark::State& state) {
    timeStage(state, Stage::Build);
}
void FirstFrame(benchmark::State& state) {
    timeStage(state, Stage::FirstFrame);
}
void Unload(benchmark::State& state) {
    timeStage(state, Stage::Unload);
}

void steadyFrame(benchmark::State& state, const char* scene) {
    ScaleWorld s(int(state.range(0)));
    s.world.loadSceneNow(scene);
    s.world.frame(kFrame);
    for (auto _ : state) s.world.frame(kFrame);
    state.SetComplexityN(state.range(0));
}

void SteadyFrame(benchmark::State& state) {
    steadyFrame(state, "Scale");
}
void SteadySprites(benchmark::State& state) {
    steadyFrame(state, "Sprites");
}
void SteadyNested(benchmark::State& state) {
    steadyFrame(state, "Nested");
}

void scales(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(Build)->Apply(scales)->UseManualTime();
BENCHMARK(FirstFrame)->Apply(scales)->UseManualTime();
BENCHMARK(SteadyFrame)->Apply(scales);
BENCHMARK(SteadySprites)->Apply(scales);
BENCHMARK(SteadyNested)->Apply(scales);
BENCHMARK(Unload)->Apply(scales)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
