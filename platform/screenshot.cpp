#include "platform/screenshot.h"

#include "engine/world.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/sdl_libraries.h"
#include "platform/sdl_offscreen.h"
#include "platform/text_pictures.h"

namespace platform {

bool saveWorldScreenshot(const engine::World& world, const std::filesystem::path& file) {
    Offscreen target(int(world.device.screenSize.x), int(world.device.screenSize.y));
    if (!target.ok()) return false;
    Fonts fonts;
    TextPictures texts(fonts);
    Renderer renderer(target.renderer(), texts);
    renderer.render(world);
    return saveScreenshot(target.renderer(), file);
}

bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    const libraries::Image* image = libraries::image();
    bool ok = image &&
              SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                   shot->pitch) == 0 &&
              image->SavePNG(shot, file.c_str()) == 0;
    if (!ok) SDL_Log("screenshot %s: %s", file.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace platform
