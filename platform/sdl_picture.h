#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend.h"

namespace platform {

// The native handle of an engine texture: its pixels as an SDL surface. A picture can be decoded
// in the background, so that a scene's pictures decode side by side while the window opens; its
// size comes from the file's header at once. A picture much bigger than the screen may keep
// fewer pixels than its file has (the texture's size stays the file's).
class Picture {
  public:
    // A copy at the size the picture is expected to be drawn at, made by the background decode
    // when asked before it finishes, else by a decoding thread (expectDrawnSize).
    struct Fit {
        std::atomic<std::uint64_t> wanted{0};  // size(width, height)
        std::atomic<bool> whole{false};        // every pixel wanted: none shrunk to cover
        SDL_Surface* made = nullptr;
        int width = 0, height = 0;
        ~Fit() { SDL_FreeSurface(made); }
        static std::uint64_t size(int width, int height) {
            return std::uint64_t(width) << 32 | std::uint64_t(height);
        }
        // Makes the copy from pixels at the size last asked for, unless it is there already.
        void make(SDL_Surface* pixels);
    };
    // Work on a picture's pixels queued for the decoding threads, run by whichever comes first:
    // one of them, or the thread that wants the pixels (rather than waiting for the work queued
    // before it).
    struct Job {
        std::atomic<bool> begun{false};
        std::packaged_task<SDL_Surface*()> task;
        void run() {
            if (!begun.exchange(true)) task();
        }
    };

    // In the background from the start (a picture that is not a PNG is decoded at once), or only
    // when its pixels are first wanted (surface()): a run without a screen may never want them.
    enum class Decode { InBackground, WhenDrawn };
    // None, with why, when the file is refused: its layout is checked at once either way. A decode
    // that fails later leaves the picture without pixels and says why in the log. With a cover
    // size, a picture decoded in the background that is bigger than that both ways is kept at the
    // smallest size that still covers it.
    static std::shared_ptr<engine::Texture> load(const std::filesystem::path& file, Decode when,
                                                 std::string& error, SDL_Point cover = {0, 0});
    // From holdDecodes to releaseDecodes, background decodes wait: each till its picture is known
    // to be drawn first (decodeSoon) and so its drawn size is too, the rest till the release.
    static void holdDecodes();
    static void releaseDecodes();
    void decodeSoon();
    // A picture the game draws into, and a change of its pixels (of the same size).
    static std::shared_ptr<engine::Texture> fromPixels(const engine::Pixels& pixels);
    static void writePixels(engine::Texture& texture, const engine::Pixels& pixels);
    // Takes ownership of a surface made by the caller.
    static std::shared_ptr<engine::Texture> fromSurface(SDL_Surface* surface);
    static Picture* of(const engine::Texture& texture);

    Picture(SDL_Surface* surface, std::filesystem::path file)
        : fit_(std::make_shared<Fit>()), surface_(surface), file_(std::move(file)) {}
    Picture(std::shared_future<SDL_Surface*> decoding, std::shared_ptr<Fit> fit,
            std::filesystem::path file, std::shared_ptr<Job> decode = nullptr)
        : decoding_(std::move(decoding)),
          decode_(std::move(decode)),
          fit_(std::move(fit)),
          file_(std::move(file)) {}
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The ARGB pixels, waiting for a background decode to finish (or decoding the file, the first
    // time or again after a release); none if decoding failed.
    SDL_Surface* surface();
    // Whether surface() would wait for another thread decoding the pixels.
    bool decodingElsewhere() const;
    // Every pixel of the file, decoding it again if fewer were kept.
    SDL_Surface* fullSurface(int width);
    // The same without waiting: none while a decoding thread reads the file again for them.
    SDL_Surface* fullSurfaceIfReady(int width);
    // Asks for a copy at width x height too: of the background decode if it is still to finish,
    // else of a decoding thread (the pixels wait for it before they change).
    void expectDrawnSize(int width, int height);
    // Every pixel is wanted (a camera may bring the picture close): a decode still to run keeps
    // them all rather than a copy covering the screen.
    void expectWhole();
    // A copy at exactly width x height when that is the size expected (the caller owns it), else
    // none.
    SDL_Surface* takeFitted(int width, int height);
    // The copy at the size expected when the decode kept only that and it is width x height (the
    // picture owns it, until releasePixels), else none.
    SDL_Surface* keptFitted(int width, int height);
    // For a renderer that keeps its own copy and is the only one drawing. Only a picture read
    // from a file lets its pixels go, since it can read them again; a background decode lets
    // them go itself once it has made the copy at the size expected.
    void releasePixels();

  private:
    // Whether the background decode has finished (it must have been asked for).
    bool decoded() const;
    // Takes the background decode's pixels, waiting for it (and for the copy being made).
    void finishDecode();
    // Waits for the copy at the expected size, if one is being made.
    void finishFitting();

    std::shared_future<SDL_Surface*> decoding_;
    std::shared_ptr<Job> decode_;
    // The copy at the expected size, asked for once the pixels were there.
    std::shared_ptr<Job> fitting_;
    std::shared_future<SDL_Surface*> fitted_;
    std::shared_ptr<Fit> fit_;
    // Every pixel, read again for fullSurfaceIfReady.
    std::shared_ptr<Job> readAll_;
    std::shared_future<SDL_Surface*> all_;
    SDL_Surface* surface_ = nullptr;
    std::filesystem::path file_;
    bool released_ = false;
};

// Decodes a PNG or JPEG file into an ARGB surface; a picture without transparency gets no
// blending. None, with why, for a file past the limits (platform/picture_file.h), unreadable or
// damaged.
SDL_Surface* decodePicture(const std::filesystem::path& file, std::string& why);
// A picture file's pixels; none, with why, as decodePicture.
std::optional<engine::Pixels> readPixels(const std::filesystem::path& file, std::string& why);
// Shrinking a picture by less than this is not worth the lost detail.
constexpr float kShrinkBelow = 0.9f;

// Whether a picture with pixels x pixels is drawn so much smaller at drawn that the software
// renderer had better have a copy at that size: it copies a picture at its own size far faster
// than it scales one.
bool worthFitting(SDL_Point drawn, SDL_Point pixels);
// A copy stretched to width x height, or none.
SDL_Surface* resized(SDL_Surface* surface, int width, int height);
// A copy at the smallest size that still covers width x height, or none when the surface is not
// clearly bigger than that both ways.
SDL_Surface* shrinkToCover(SDL_Surface* surface, int width, int height);

}  // namespace platform
