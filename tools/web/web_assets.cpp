// The web page's copy of the assets, made smaller for the download: sounds as IMA ADPCM, pictures
// with their pixel data packed again (the same pixels). Other files are copied. A file already
// made and newer than its source and this tool is left alone.
//   web_assets ASSETS_DIR WEB_ASSETS_DIR
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "sound/wav.h"
#include "web/ima_adpcm.h"
#include "web/png_repack.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> readFile(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

bool writeFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(f);
}

// The smaller form of one file, or its own bytes.
std::vector<std::uint8_t> smaller(const fs::path& file) {
    std::vector<std::uint8_t> bytes = readFile(file);
    std::optional<std::vector<std::uint8_t>> made;
    if (file.extension() == ".wav") {
        if (std::optional<wav::Clip> clip = wav::read(file)) {
            std::vector<std::int16_t> samples;
            samples.reserve(clip->samples.size());
            for (float s : clip->samples)
                samples.push_back(
                    std::int16_t(std::lround(std::clamp(s * 32768.0f, -32768.0f, 32767.0f))));
            made = ima_adpcm::wavFile(samples, clip->rate);
        }
    } else if (file.extension() == ".png") {
        made = repackPng(bytes);
    }
    if (!made || made->size() >= bytes.size()) {
        if (file.extension() == ".wav" || file.extension() == ".png")
            std::fprintf(stderr, "web assets: %s kept as it is\n", file.c_str());
        return bytes;
    }
    return *made;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR WEB_ASSETS_DIR\n", argv[0]);
        return 2;
    }
    const fs::path from = argv[1], to = argv[2];
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(from))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files.push_back(entry.path());

    // A file made by an older build of this tool is made again.
    const fs::file_time_type tool = fs::last_write_time(fs::read_symlink("/proc/self/exe"));
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    auto work = [&] {
        for (std::size_t i; (i = next++) < files.size();) {
            const fs::path out = to / fs::relative(files[i], from);
            std::error_code ec;
            if (fs::exists(out, ec) &&
                fs::last_write_time(out) >= std::max(tool, fs::last_write_time(files[i])))
                continue;
            fs::create_directories(out.parent_path(), ec);
            if (!writeFile(out, smaller(files[i]))) {
                std::fprintf(stderr, "web assets: cannot write %s\n", out.c_str());
                failed = true;
            }
        }
    };
    // The machine is shared: a few threads, as the build's own jobs.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();

    // A file whose source is gone would still be in the page's download.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(to))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.' &&
            !fs::exists(from / fs::relative(entry.path(), to)))
            stale.push_back(entry.path());
    for (const auto& file : stale) fs::remove(file);
    return failed ? 1 : 0;
}
