#pragma once

#include <string>

#include "app/fitted_screens.h"
#include "art/canvas.h"
#include "recipe/recipe.h"

namespace app {

// Saves a full-screen background as the picture `texture`, and its copies for the screens of
// kFittedScreens, each scaled and cropped as it covers that screen.
inline bool save_fitted_background(const art::Canvas& picture, const recipe::Context& context,
                                   const std::string& texture) {
    bool ok = picture.save(recipe::png(context, texture));
    for (ScreenSize s : kFittedScreens)
        ok &= art::save_covering(picture, s.width, s.height,
                                 recipe::png(context, fittedPicture(texture, s)));
    return ok;
}

}  // namespace app
