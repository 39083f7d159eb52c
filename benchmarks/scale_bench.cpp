// How the engine's costs grow with the scene: building, the first frame (every component starts
// and starts its routine), a steady frame and unloading, for scenes of 100 to 10,000 objects.
// Each should grow linearly with the number of objects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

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
    void setSoundVolume(int, float) override {}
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

// A world with two scenes: "Scale", one board of `objects` tickers, and "Empty".
struct ScaleWorld {
    NullBackend backend;
    engine::World world;

    explicit ScaleWorld(int objects) : world(backend, quietOptions()) {
        world.registerScene("Scale", [objects](engine::World& w) {
            engine::Object& board = w.createRoot("Board");
            for (int i = 0; i < objects; ++i)
                board.addChild("Piece" + std::to_string(i)).add<Ticker>(kFrame * float(1 + i % 8));
        });
        world.registerScene("Empty", [](engine::World& w) { w.createRoot("Nothing"); });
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

void SteadyFrame(benchmark::State& state) {
    ScaleWorld s(int(state.range(0)));
    s.world.loadSceneNow("Scale");
    s.world.frame(kFrame);
    for (auto _ : state) s.world.frame(kFrame);
    state.SetComplexityN(state.range(0));
}

void scales(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(Build)->Apply(scales)->UseManualTime();
BENCHMARK(FirstFrame)->Apply(scales)->UseManualTime();
BENCHMARK(SteadyFrame)->Apply(scales);
BENCHMARK(Unload)->Apply(scales)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
