/*
 * Runs espeak-ng on a list of words in batches, one process a word. Within a batch the processes
 * are all started first, each with its own temporary WAV; then they are waited for in the same
 * order, and each result is read, tidied and saved. A failed word is reported and makes the final
 * result false, but the rest still go ahead.
 */
#include "voice/speech.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "sound/wav.h"

extern char** environ;

namespace fs = std::filesystem;

namespace voice {

namespace {

constexpr int kRate = 44100;
constexpr const char* kSpeed = "140";  // words per minute: a little slower for small children
constexpr float kSilence = 0.01f;
constexpr double kPad = 0.03;  // seconds kept either side of the speech

// Returns at once with the child's process id, or -1 when the spawn fails. The text goes as an
// argument of its own with no shell between, so spaces and quotes need no escaping.
pid_t speak(const char* espeak, const Word& w, const fs::path& raw) {
    std::vector<std::string> args = {espeak, "-b",   "1",  "-v",         w.voice,
                                     "-s",   kSpeed, "-w", raw.string(), w.text};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, espeak, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

bool finished_ok(pid_t pid) {
    int status = 0;
    // A pid of -1 must not reach waitpid, where it means any child and could take another word's
    // exit status.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::vector<float> tidy(const wav::Clip& in) {
    const auto& s = in.samples;
    auto loud = [](float v) { return std::abs(v) > kSilence; };
    auto first = std::find_if(s.begin(), s.end(), loud);
    auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    // True for an empty clip and for one with no loud sample, as the two searches then end at
    // opposite ends.
    if (first >= last) return {};
    const long pad = long(kPad * in.rate);
    // At 22050 Hz the pad is 661 samples, cut short where the clip has fewer to spare.
    const long from = std::max(0L, long(first - s.begin()) - pad);
    const long to = std::min(long(s.size()), long(last - s.begin()) + pad);

    float peak = 0;
    for (long i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    const float gain = 0.85f / peak;
    // Linear interpolation is plenty for speech going up from espeak's rate.
    const double step = double(in.rate) / kRate;
    std::vector<float> out;
    // Each output blends two input neighbours: p = 10.5 takes half of s[10] and half of s[11]. The
    // limit keeps i + 1 below to.
    for (double p = from; p < to - 1; p += step) {
        const long i = long(p);
        const double f = p - i;
        out.push_back(float((s[i] * (1 - f) + s[i + 1] * f) * gain));
    }
    return out;
}

// Waits for one word's speech and writes it tidied; false (with a message) if espeak-ng gave no
// speech.
bool finish_word(const fs::path& root, const Word& w, pid_t job, const fs::path& raw) {
    auto clip = finished_ok(job) ? wav::read(raw) : std::nullopt;
    std::vector<float> samples = clip ? tidy(*clip) : std::vector<float>{};
    std::error_code ec;
    // Comes after the read and before the early return, so a failed word has its temporary file
    // removed too.
    fs::remove(raw, ec);
    if (samples.empty()) {
        std::fprintf(stderr, "espeak-ng gave no speech for %s\n", w.path);
        return false;
    }
    fs::path file = root / w.path;
    file += ".wav";
    return wav::write(file, {kRate, std::move(samples)});
}

}  // namespace

bool speak_words(const fs::path& root, const fs::path& espeak, std::span<const Word> words) {
    // A few espeak-ng processes at a time: a game may have a hundred words.
    const std::size_t batch = std::max(1u, std::thread::hardware_concurrency());
    bool ok = true;
    for (std::size_t first = 0; first < words.size(); first += batch) {
        // The last batch may be shorter: ten words in batches of four run as 4, 4 and 2.
        const std::span<const Word> some =
            words.subspan(first, std::min(batch, words.size() - first));
        std::vector<fs::path> raws;
        std::vector<pid_t> jobs;
        for (const Word& w : some) {
            fs::path raw = root / w.path;
            raw += ".espeak.wav";
            std::error_code ec;
            fs::create_directories(raw.parent_path(), ec);
            raws.push_back(raw);
            jobs.push_back(speak(espeak.c_str(), w, raw));
        }
        for (std::size_t i = 0; i < some.size(); ++i)
            ok &= finish_word(root, some[i], jobs[i], raws[i]);
    }
    return ok;
}

}  // namespace voice
