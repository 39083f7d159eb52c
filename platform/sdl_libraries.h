#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace platform::libraries {

// SDL_ttf, fontconfig (platform/fontconfig_library.h), SDL_image and SDL_mixer are opened when
// first needed rather than linked: together they bring some eighty libraries whose loading would
// come before the first frame. The web build links them and fills the same tables
// (platform/web_libraries.cpp); it has no fontconfig.
// Each table is none when its library cannot be opened (then texts, sound or screenshots are
// skipped, with a log line).

struct Ttf {
    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFontRW) OpenFontRW;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontHinting) SetFontHinting;
    decltype(&TTF_FontLineSkip) FontLineSkip;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;
    decltype(&TTF_SizeUTF8) SizeUTF8;
};
const Ttf* ttf();

struct Image {
    decltype(&IMG_Load_RW) Load_RW;
    decltype(&IMG_SavePNG_RW) SavePNG_RW;
};
const Image* image();

struct Mixer {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Playing) Playing;
};
const Mixer* mixer();

}  // namespace platform::libraries
