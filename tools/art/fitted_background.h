#pragma once

#include <filesystem>
#include <string>

#include "app/fitted_screens.h"
#include "art/canvas.h"

namespace art {

// Saves a full-screen background as assets/texture.png, and its copies for the screens of
// app::kFittedScreens, each scaled and cropped as it covers that screen.
inline bool save_fitted_background(const Canvas& picture, const std::filesystem::path& assets,
                                   const std::string& texture) {
    auto png = [&](const std::string& name) {
        std::filesystem::path file = assets / name;
        return file += ".png";
    };
    bool ok = picture.save(png(texture));
    for (app::ScreenSize s : app::kFittedScreens)
        ok &= save_covering(picture, s.width, s.height, png(app::fittedPicture(texture, s)));
    return ok;
}

}  // namespace art
