// Spoken words, made by espeak-ng and tidied: leading and trailing silence cut, level
// evened out, resampled to 44100 Hz so every sound in the game shares one format.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sound/wav.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Word {
    const char* path;
    const char* voice;
    const char* text;  // UTF-8
};

constexpr std::array<Word, 3> kWords = {{
    {"Sonidos/Idiomas/1", "en-us", "English"},
    {"Sonidos/Idiomas/2", "es", "Español"},
    {"Sonidos/Idiomas/3", "pt-br", "Português"},
}};

constexpr int kRate = 44100;
constexpr const char* kSpeed = "140";  // words per minute: a little slower for small children
// About 328 on the 16-bit scale; a sample no louder than this counts as silence.
constexpr float kSilence = 0.01f;
constexpr double kPad = 0.03;  // seconds kept either side of the speech

// Starts espeak-ng without waiting and returns its process id, or -1 if it could not be started;
// finished_ok collects it later. The program's path is used as given, with no search through PATH.
pid_t speak(const char* espeak, const Word& w, const fs::path& raw) {
    std::vector<std::string> args = {espeak, "-b",   "1",  "-v",         w.voice,
                                     "-s",   kSpeed, "-w", raw.string(), w.text};
    std::vector<char*> argv;
    // These pointers borrow the strings in args, so args must be complete by now and outlive the
    // spawn call.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, espeak, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

bool finished_ok(pid_t pid) {
    int status = 0;
    // The pid is tested first because waitpid(-1) waits for any child and could collect another
    // word's process.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::vector<float> tidy(const wav::Clip& in) {
    const auto& s = in.samples;
    auto loud = [](float v) { return std::abs(v) > kSilence; };
    auto first = std::find_if(s.begin(), s.end(), loud);
    // base() points just past the last loud sample. With no loud sample, first is the end and last
    // the beginning, so the next test returns nothing.
    auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    if (first >= last) return {};
    const long pad = long(kPad * in.rate);
    const long from = std::max(0L, long(first - s.begin()) - pad);
    const long to = std::min(long(s.size()), long(last - s.begin()) + pad);

    float peak = 0;
    for (long i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    // The range holds at least one sample louder than kSilence, so peak is not zero. A peak of
    // 0.25 gives a gain of 3.4.
    const float gain = 0.85f / peak;
    // Linear interpolation is plenty for speech going up from espeak's rate.
    const double step = double(in.rate) / kRate;
    std::vector<float> out;
    // Stopping before to - 1 keeps s[i + 1] inside the range. From 22050 Hz the step is 0.5, so
    // one input sample yields two outputs.
    for (double p = from; p < to - 1; p += step) {
        const long i = long(p);
        const double f = p - i;
        out.push_back(float((s[i] * (1 - f) + s[i + 1] * f) * gain));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR ESPEAK_NG\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<fs::path> raws;
    std::vector<pid_t> jobs;
    // All the words are started before any is waited for, so they are spoken in parallel. raws and
    // jobs keep the order of kWords, which the second loop relies on.
    for (const Word& w : kWords) {
        fs::path raw = root / w.path;
        raw += ".espeak.wav";
        std::error_code ec;
        fs::create_directories(raw.parent_path(), ec);
        raws.push_back(raw);
        jobs.push_back(speak(argv[2], w, raw));
    }
    bool ok = true;
    for (size_t i = 0; i < kWords.size(); ++i) {
        const bool spoke = finished_ok(jobs[i]);
        auto clip = spoke ? wav::read(raws[i]) : std::nullopt;
        std::vector<float> samples = clip ? tidy(*clip) : std::vector<float>{};
        std::error_code ec;
        // The raw file is removed whether or not it gave speech, and a failed word does not stop
        // the others.
        fs::remove(raws[i], ec);
        if (samples.empty()) {
            std::fprintf(stderr, "espeak-ng gave no speech for %s\n", kWords[i].path);
            ok = false;
            continue;
        }
        fs::path file = root / kWords[i].path;
        file += ".wav";
        ok &= wav::write(file, {kRate, std::move(samples)});
    }
    return ok ? 0 : 1;
}
