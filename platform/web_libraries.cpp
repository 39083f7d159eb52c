/*
 * Gives callers one table of function pointers for each SDL add-on library, filled with the
 * addresses of the linked functions, so nothing is looked up by name.
 */
#include "platform/sdl_libraries.h"

namespace platform::libraries {

// The web build links SDL_ttf, SDL_image and SDL_mixer: a page loads no libraries at run time.

const Ttf* ttf() {
    // Static, so the pointer stays valid after the return and each call gives the same table.
    static const Ttf table{
        .Init = &TTF_Init,
        .Quit = &TTF_Quit,
        .OpenFontRW = &TTF_OpenFontRW,
        .CloseFont = &TTF_CloseFont,
        .SetFontHinting = &TTF_SetFontHinting,
        .FontLineSkip = &TTF_FontLineSkip,
        .RenderUTF8_Blended = &TTF_RenderUTF8_Blended,
        .SizeUTF8 = &TTF_SizeUTF8,
    };
    return &table;
}

const Image* image() {
    static const Image table{.Load_RW = &IMG_Load_RW, .SavePNG_RW = &IMG_SavePNG_RW};
    return &table;
}

const Mixer* mixer() {
    // Designated initializers have to keep the order in which Mixer declares its fields.
    static const Mixer table{
        .OpenAudio = &Mix_OpenAudio,
        .CloseAudio = &Mix_CloseAudio,
        .AllocateChannels = &Mix_AllocateChannels,
        .LoadWAV_RW = &Mix_LoadWAV_RW,
        .FreeChunk = &Mix_FreeChunk,
        .PlayChannelTimed = &Mix_PlayChannelTimed,
        .HaltChannel = &Mix_HaltChannel,
        .Volume = &Mix_Volume,
        .Playing = &Mix_Playing,
    };
    return &table;
}

}  // namespace platform::libraries
