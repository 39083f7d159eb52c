#include "platform/sdl_picture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iterator>
#include <mutex>
#include <new>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/background.h"
#include "platform/picture_file.h"
#include "platform/reports.h"
#include "platform/sdl_libraries.h"
#include "platform/sdl_png.h"
#include "platform/small_file.h"
#include "platform/thread_priority.h"

namespace platform {

namespace {

// Width and height from a PNG file's header, without decoding it; false when the file is not
// one to decode in the background (it is then decoded at once, to say why it fails).
bool pngSize(const std::filesystem::path& file, int& w, int& h) {
    FileBytes start = readSmallFile(file, kLargestPictureFile, 8 + 8 + 13);
    std::span<const std::uint8_t> b = start.bytes;
    if (!start.error.empty() || b.size() < 8 + 8 + 13 || !looksLikePng(b) ||
        !std::equal(b.begin() + 12, b.begin() + 16, "IHDR"))
        return false;
    auto be32 = [&](int at) {
        return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
               std::uint32_t(b[at + 2]) << 8 | b[at + 3];
    };
    std::uint32_t width = be32(16), height = be32(20);
    if (!checkPictureSize(width, height).empty()) return false;
    w = int(width);
    h = int(height);
    return true;
}

// What a file read whole is, found without decoding its pixels.
struct Layout {
    bool png = false;
    PngHeader header;  // of a PNG
    std::uint32_t width = 0, height = 0;
};

// Why the file is not a PNG or JPEG to decode, or "".
std::string checkLayout(std::span<const std::uint8_t> bytes, Layout& layout) {
    if (bytes.empty()) return "empty file";
    if (looksLikePng(bytes)) {
        layout.png = true;
        std::string why = checkPng(bytes, layout.header);
        layout.width = layout.header.width;
        layout.height = layout.header.height;
        return why;
    }
    if (looksLikeJpeg(bytes)) return checkJpeg(bytes, layout.width, layout.height);
    return "not a PNG or JPEG picture";
}

// Decodes a file already read: a PNG or JPEG whose layout was checked first.
SDL_Surface* decodeBytes(std::span<const std::uint8_t> bytes, std::string& why) {
    Layout layout;
    why = checkLayout(bytes, layout);
    if (!why.empty()) return nullptr;
    bool opaque = false;
    SDL_Surface* argb = nullptr;
    if (layout.png && layout.header.simple && !(argb = decodeSimplePng(bytes, opaque))) {
        why = "damaged pixel data";
        return nullptr;
    }
    if (!argb) {
        const libraries::Image* image = libraries::image();
        SDL_Surface* loaded =
            image ? image->Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1)
                  : nullptr;
        if (!loaded) {
            why = image ? SDL_GetError() : "no picture decoder";
            return nullptr;
        }
        Uint32 format = loaded->format->format;
        opaque = !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_ISPIXELFORMAT_ALPHA(format) &&
                 !SDL_HasColorKey(loaded);
        argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!argb) why = SDL_GetError();
    }
    // A picture without transparency is copied, not blended: much faster in software.
    if (argb && opaque) SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
    return argb;
}

// For a decode nobody waits on for an answer: the failure goes to the log, once.
SDL_Surface* decodeOrLog(const std::filesystem::path& file) {
    std::string why;
    SDL_Surface* s = decodePicture(file, why);
    if (!s) report(engine::LogLevel::Warning, "picture " + file.string() + " skipped: " + why);
    return s;
}

// The picture kept at the cover size, and the copy at the drawn size asked for meanwhile.
SDL_Surface* decodeToFit(const std::filesystem::path& file, SDL_Point cover, Picture::Fit& fit) {
    SDL_Surface* s = decodeOrLog(file);
    if (SDL_Surface* small = s && !fit.whole ? shrinkToCover(s, cover.x, cover.y) : nullptr) {
        SDL_FreeSurface(s);
        s = small;
    }
    if (s) fit.make(s);
    // Drawn from the copy (unless a camera wants every pixel): the rest is read from the file
    // again if ever wanted.
    if (s && fit.made && !fit.whole) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

// A few threads that decode pictures in the order they were asked for; one a thread wants first
// it decodes itself.
class DecodePool {
  public:
    DecodePool() {
        // Two at most: more would decode side by side but slow down the display's start-up,
        // which the first screen waits for too.
        unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 3u) - 1;
        for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
    }
    ~DecodePool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void add(std::shared_ptr<Picture::Job> decode) {
        {
            std::lock_guard lock(mutex_);
            (holding_ ? held_ : queue_).push_back(std::move(decode));
        }
        wake_.notify_one();
    }
    void hold() {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    // A held job queued now, before the others held.
    void queue(const std::shared_ptr<Picture::Job>& job) {
        {
            std::lock_guard lock(mutex_);
            auto it = std::find(held_.begin(), held_.end(), job);
            if (it == held_.end()) return;
            held_.erase(it);
            queue_.push_back(job);
        }
        wake_.notify_one();
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
            std::move(held_.begin(), held_.end(), std::back_inserter(queue_));
            held_.clear();
        }
        wake_.notify_all();
    }

  private:
    void work() {
        yieldToMainThread();
        for (;;) {
            std::shared_ptr<Picture::Job> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) break;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job->run();
        }
        // What SDL keeps for this thread (the text of its last error) goes with it.
        SDL_TLSCleanup();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Picture::Job>> queue_;
    // Decodes asked for while holding, in the order asked.
    std::deque<std::shared_ptr<Picture::Job>> held_;
    std::vector<std::thread> threads_;
    bool holding_ = false;
    bool stopping_ = false;
};

[[maybe_unused]] DecodePool& pool() {
    static DecodePool p;
    return p;
}

std::shared_ptr<engine::Texture> wrap(std::shared_ptr<Picture> picture, int w, int h) {
    auto t = std::make_shared<engine::Texture>();
    t->width = w;
    t->height = h;
    t->native = std::move(picture);
    return t;
}

}  // namespace

SDL_Surface* decodePicture(const std::filesystem::path& file, std::string& why) {
    FileBytes read = readSmallFile(file, kLargestPictureFile);
    why = read.error;
    if (!why.empty()) return nullptr;
    try {
        return decodeBytes(read.bytes, why);
    } catch (const std::bad_alloc&) {
        why = "out of memory";
        return nullptr;
    }
}

std::optional<engine::Pixels> readPixels(const std::filesystem::path& file, std::string& why) {
    SDL_Surface* argb = decodePicture(file, why);
    if (!argb) return std::nullopt;
    // Converted straight into the answer: no third copy of a page-sized picture.
    engine::Pixels p(argb->w, argb->h);
    const bool converted =
        SDL_ConvertPixels(p.width, p.height, argb->format->format, argb->pixels, argb->pitch,
                          SDL_PIXELFORMAT_ABGR8888, p.data.data(), p.width * 4) == 0;
    SDL_FreeSurface(argb);
    if (!converted) return std::nullopt;
    return p;
}

bool worthFitting(SDL_Point drawn, SDL_Point pixels) {
    return drawn.x > 0 && drawn.y > 0 && drawn.x < kShrinkBelow * pixels.x &&
           drawn.y < kShrinkBelow * pixels.y;
}

SDL_Surface* resized(SDL_Surface* surface, int width, int height) {
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height),
                                                       32, surface->format->format);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (!made || SDL_SoftStretchLinear(surface, nullptr, made, nullptr) != 0 ||
        SDL_GetSurfaceBlendMode(surface, &mode) != 0 || SDL_SetSurfaceBlendMode(made, mode) != 0) {
        SDL_FreeSurface(made);
        return nullptr;
    }
    return made;
}

SDL_Surface* shrinkToCover(SDL_Surface* surface, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    float k = std::max(float(width) / float(surface->w), float(height) / float(surface->h));
    if (k >= kShrinkBelow) return nullptr;
    return resized(surface, int(std::lround(surface->w * k)), int(std::lround(surface->h * k)));
}

std::shared_ptr<engine::Texture> Picture::load(const std::filesystem::path& file, Decode when,
                                               std::string& error, SDL_Point cover) {
    if (when == Decode::WhenDrawn) {
        FileBytes read = readSmallFile(file, kLargestPictureFile);
        Layout layout;
        error = read.error.empty() ? checkLayout(read.bytes, layout) : read.error;
        if (!error.empty()) return nullptr;
        auto picture = std::make_shared<Picture>(nullptr, file);
        picture->released_ = true;
        return wrap(std::move(picture), int(layout.width), int(layout.height));
    }
    int w = 0, h = 0;
    if (pngSize(file, w, h)) {
        auto fit = std::make_shared<Fit>();
        auto decode = std::make_shared<Job>();
        decode->task = std::packaged_task<SDL_Surface*()>(
            [file, cover, fit] { return decodeToFit(file, cover, *fit); });
        std::shared_future<SDL_Surface*> decoding = decode->task.get_future().share();
        // Without threads, decoded when first drawn.
        if constexpr (engine::kHaveThreads) pool().add(decode);
        return wrap(
            std::make_shared<Picture>(std::move(decoding), std::move(fit), file, std::move(decode)),
            w, h);
    }
    SDL_Surface* s = decodePicture(file, error);
    return s ? wrap(std::make_shared<Picture>(s, file), s->w, s->h) : nullptr;
}

void Picture::holdDecodes() {
    if constexpr (engine::kHaveThreads) pool().hold();
}

void Picture::releaseDecodes() {
    if constexpr (engine::kHaveThreads) pool().release();
}

void Picture::decodeSoon() {
    if constexpr (engine::kHaveThreads)
        if (decode_ && !decode_->begun) pool().queue(decode_);
}

std::shared_ptr<engine::Texture> Picture::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    return wrap(std::make_shared<Picture>(surface, std::filesystem::path{}), surface->w,
                surface->h);
}

std::shared_ptr<engine::Texture> Picture::fromPixels(const engine::Pixels& pixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32,
                                                    SDL_PIXELFORMAT_ABGR8888);
    auto t = fromSurface(s);
    if (t) writePixels(*t, pixels);
    return t;
}

void Picture::writePixels(engine::Texture& texture, const engine::Pixels& pixels) {
    SDL_Surface* s = of(texture)->surface();
    if (!s || s->w != pixels.width || s->h != pixels.height) return;
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch,
                    pixels.data.data() + std::size_t(y) * std::size_t(pixels.width),
                    std::size_t(pixels.width) * 4);
}

Picture* Picture::of(const engine::Texture& texture) {
    return static_cast<Picture*>(texture.native.get());
}

Picture::~Picture() {
    // A decode not begun is not needed any more; one running finishes first, and its surface is
    // freed here too.
    if (decode_ && !decode_->begun.exchange(true)) decoding_ = {};
    if (fitting_ && fitting_->begun.exchange(true)) surface_ = fitted_.get();
    if (readAll_ && !readAll_->begun.exchange(true)) all_ = {};
    if (all_.valid()) SDL_FreeSurface(all_.get());
    if (decoding_.valid()) surface_ = decoding_.get();
    SDL_FreeSurface(surface_);
}

void Picture::finishDecode() {
    if (decode_) {
        decode_->run();
        decode_.reset();
    }
    if (decoding_.valid()) {
        surface_ = decoding_.get();
        decoding_ = {};
        // Decoded straight to the drawn size, the rest let go.
        if (!surface_ && fit_->made) released_ = true;
    }
    finishFitting();
}

SDL_Surface* Picture::surface() {
    finishDecode();
    if (released_) {
        released_ = false;
        surface_ = decodeOrLog(file_);
    }
    return surface_;
}

bool Picture::decoded() const {
    return decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Picture::decodingElsewhere() const {
    return decode_ && decode_->begun && decoding_.valid() && !decoded();
}

void Picture::Fit::make(SDL_Surface* pixels) {
    std::uint64_t asked = wanted.load();
    if (!asked) return;
    int w = int(asked >> 32), h = int(asked & 0xffffffff);
    if (made && width == w && height == h) return;
    SDL_FreeSurface(std::exchange(made, resized(pixels, w, h)));
    width = w;
    height = h;
}

void Picture::expectDrawnSize(int width, int height) {
    if (!fit_ || width <= 0 || height <= 0) return;
    fit_->wanted = Fit::size(width, height);
    // With its pixels already there, the copy is made beside rather than on the thread that
    // first draws the picture.
    if constexpr (engine::kHaveThreads) {
        if (fitting_ || (decoding_.valid() && !decoded())) return;
        finishDecode();
        SDL_Surface* pixels = released_ ? nullptr : surface_;
        if (!pixels) return;
        fitting_ = std::make_shared<Job>();
        // At the size last asked for when it runs, as the decode would, and the pixels of a file
        // let go once it is made (what is left of them is the answer). Whatever reads or frees the
        // pixels waits for it first.
        fitting_->task = std::packaged_task<SDL_Surface*()>(
            [pixels, fit = fit_, reread = !file_.empty()]() -> SDL_Surface* {
                fit->make(pixels);
                if (!fit->made || !reread || fit->whole) return pixels;
                SDL_FreeSurface(pixels);
                return nullptr;
            });
        fitted_ = fitting_->task.get_future().share();
        pool().add(fitting_);
    }
}

void Picture::expectWhole() {
    if (fit_) fit_->whole = true;
}

void Picture::finishFitting() {
    if (!fitting_) return;
    fitting_->run();
    surface_ = fitted_.get();
    if (!surface_) released_ = true;
    fitting_.reset();
}

SDL_Surface* Picture::takeFitted(int width, int height) {
    if (!fit_) return nullptr;
    finishDecode();
    // The picture's only pixels, when the rest went: a copy of them.
    const bool only = released_ && !file_.empty();
    SDL_Surface* made = fit_->made;
    if (made && fit_->width == width && fit_->height == height)
        return only ? SDL_DuplicateSurface(made) : std::exchange(fit_->made, nullptr);
    if (!only) SDL_FreeSurface(std::exchange(fit_->made, nullptr));
    // Asked for once the decode had finished, or taken by a renderer before: made now.
    SDL_Surface* pixels = width > 0 && height > 0 && fit_->wanted.load() == Fit::size(width, height)
                              ? surface()
                              : nullptr;
    return pixels ? resized(pixels, width, height) : nullptr;
}

SDL_Surface* Picture::keptFitted(int width, int height) {
    if (!fit_) return nullptr;
    finishDecode();
    SDL_Surface* made = fit_->made;
    // Only at its own size: drawn at another, a copy of a copy would not look as one made from
    // every pixel.
    return released_ && made && made->w == width && made->h == height ? made : nullptr;
}

SDL_Surface* Picture::fullSurface(int width) {
    SDL_Surface* s = surface();
    if (!s || s->w >= width || file_.empty()) return s;
    if (SDL_Surface* full = decodeOrLog(file_)) {
        SDL_FreeSurface(surface_);
        surface_ = full;
    }
    return surface_;
}

SDL_Surface* Picture::fullSurfaceIfReady(int width) {
    if (file_.empty()) return surface();
    if (!released_ && !readAll_) {
        SDL_Surface* s = surface();
        if (!s || s->w >= width) return s;
    }
    if (!readAll_) {
        readAll_ = std::make_shared<Job>();
        readAll_->task =
            std::packaged_task<SDL_Surface*()>([file = file_] { return decodeOrLog(file); });
        all_ = readAll_->task.get_future().share();
        if constexpr (engine::kHaveThreads)
            pool().add(readAll_);
        else
            readAll_->run();
    }
    if (all_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    SDL_Surface* all = all_.get();
    all_ = {};
    readAll_.reset();
    // Failed: what there is (the log says why).
    if (!all) return surface();
    if (!released_) SDL_FreeSurface(surface());
    surface_ = all;
    released_ = false;
    return surface_;
}

void Picture::releasePixels() {
    if (file_.empty()) return;
    if (released_) {
        finishDecode();
        SDL_FreeSurface(std::exchange(fit_->made, nullptr));
        return;
    }
    SDL_FreeSurface(surface());
    surface_ = nullptr;
    released_ = true;
}

}  // namespace platform
