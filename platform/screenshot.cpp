/*
 * Turns what a renderer has drawn into a PNG file and reports failure as text, an empty string
 * meaning success. The world version draws into an off-screen target with its own fonts, texts and
 * renderer, then shares the read-back and writing steps with the version that takes a live
 * renderer.
 */
#include "platform/screenshot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/world.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/sdl_libraries.h"
#include "platform/sdl_offscreen.h"
#include "platform/text_pictures.h"

namespace platform {

namespace {

// Every write and the close checked: SDL's own file stream reports neither a full disk nor a
// failed close, and the PNG would be cut short without a word.
std::string writeWhole(SDL_Surface* shot, const libraries::Image& image,
                       const std::filesystem::path& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return std::strerror(errno);
    // SDL_FALSE leaves the file with this function: SDL_RWclose frees only the stream, so the
    // fclose below still has a file to close and check.
    SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
    std::string why;
    if (!stream || image.SavePNG_RW(shot, stream, 0) != 0) why = SDL_GetError();
    if (stream) SDL_RWclose(stream);
    // Cleared so that writeError can only hold what the flush reports.
    errno = 0;
    const bool written = std::fflush(out) == 0 && !std::ferror(out);
    const int writeError = errno;
    if (std::fclose(out) != 0 && why.empty()) why = std::strerror(errno);
    // ferror may be set by an earlier write whose errno was cleared above; EIO then gives a reason
    // where strerror(0) would describe success.
    if (!written && why.empty()) why = std::strerror(writeError ? writeError : EIO);
    return why;
}

}  // namespace

std::string saveWorldScreenshot(const engine::World& world, const std::filesystem::path& file) {
    Offscreen target(int(world.device.screenSize.x), int(world.device.screenSize.y));
    if (!target.ok()) return "no off-screen surface";
    Fonts fonts;
    TextPictures texts(fonts);
    Renderer renderer(target.renderer(), texts);
    renderer.render(world);
    return saveScreenshot(target.renderer(), file);
}

std::string saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return "nothing drawn";
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!shot) return SDL_GetError();
    const libraries::Image* image = libraries::image();
    if (!image) return "no picture library";
    // The format matches the surface's, so its pixels can be filled directly; the pitch is its row
    // length in bytes.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                             shot->pitch) != 0)
        return SDL_GetError();
    return writeWhole(shot.get(), *image, file);
}

}  // namespace platform
