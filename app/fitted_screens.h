#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app {

// The screens a full-screen background's recipe also makes it for, scaled and cropped as it
// covers them: on one of these the background is drawn unscaled, which costs far less.
struct ScreenSize {
    int width, height;
};
inline constexpr std::array<ScreenSize, 2> kFittedScreens = {{{1280, 720}, {1920, 1080}}};

// The path of a background's copy for one of those screens.
inline std::string fittedPicture(std::string_view texture, ScreenSize screen) {
    return std::string(texture) + "_" + std::to_string(screen.width) + "x" +
           std::to_string(screen.height);
}

}  // namespace app
