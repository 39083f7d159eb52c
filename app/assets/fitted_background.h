#pragma once

#include <filesystem>
#include <string>

#include "app/fitted_screens.h"
#include "art/canvas.h"

namespace app {

// Saves a full-screen background as assets/texture.png, and its copies for the screens of
// kFittedScreens, each scaled and cropped as it covers that screen.
inline bool save_fitted_background(const art::Canvas& picture, const std::filesystem::path& assets,
                                   const std::string& texture) {
    auto png = [&](const std::string& name) {
        std::filesystem::path file = assets / name;
        return file += ".png";
    };
    bool ok = picture.save(png(texture));
    for (ScreenSize s : kFittedScreens)
        ok &= art::save_covering(picture, s.width, s.height, png(fittedPicture(texture, s)));
    return ok;
}

}  // namespace app
