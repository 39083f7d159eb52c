/*
 * Opens shared libraries at run time and fills a table of function pointers from each. The first
 * call of an accessor opens its library, binds the functions and caches the table's address, or
 * null on failure, in a function static. Later calls return that same answer, so a library that
 * failed to open is not tried again.
 */
#include "platform/sdl_libraries.h"

#include <initializer_list>

#include "platform/fontconfig_library.h"

namespace platform::libraries {

namespace {

// Tries the names in order and returns the first that opens. The list must not be empty: the log
// line names its first entry, though the error text comes from the last attempt.
void* openFirst(std::initializer_list<const char*> files) {
    for (const char* f : files)
        if (void* handle = SDL_LoadObject(f)) return handle;
    SDL_Log("cannot open %s: %s", *files.begin(), SDL_GetError());
    return nullptr;
}

template <class F>
bool bind(void* handle, const char* name, F& slot) {
    // F is deduced from the slot, so the cast takes the signature declared in the library's own
    // header.
    slot = reinterpret_cast<F>(SDL_LoadFunction(handle, name));
    if (!slot) SDL_Log("missing %s", name);
    return slot != nullptr;
}

// Fills slot `member` of table t from the function named prefix + member.
#define BIND(t, prefix, member) bind(handle, #prefix #member, t.member)

}  // namespace

// The libraries stay open for the rest of the process.

const Ttf* ttf() {
    static const Ttf* table = []() -> const Ttf* {
        // Static because its address is returned and must outlive the lambda.
        static Ttf t;
        void* handle = openFirst({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"});
        // BIND(t, TTF_, Init) looks up "TTF_Init" in the local handle and stores it in t.Init. The
        // chain stops at the first missing function, so only that one is logged.
        bool ok = handle && BIND(t, TTF_, Init) && BIND(t, TTF_, Quit) &&
                  BIND(t, TTF_, OpenFontRW) && BIND(t, TTF_, CloseFont) &&
                  BIND(t, TTF_, SetFontHinting) && BIND(t, TTF_, FontLineSkip) &&
                  BIND(t, TTF_, RenderUTF8_Blended) && BIND(t, TTF_, SizeUTF8);
        return ok ? &t : nullptr;
    }();
    return table;
}

const Fontconfig* fontconfig() {
    static const Fontconfig* table = []() -> const Fontconfig* {
        static Fontconfig t;
        void* handle = openFirst({"libfontconfig.so.1", "libfontconfig.so"});
        bool ok = handle && BIND(t, Fc, NameParse) && BIND(t, Fc, ConfigSubstitute) &&
                  BIND(t, Fc, DefaultSubstitute) && BIND(t, Fc, FontMatch) &&
                  BIND(t, Fc, PatternGetString) && BIND(t, Fc, PatternDestroy);
        return ok ? &t : nullptr;
    }();
    return table;
}

const Image* image() {
    static const Image* table = []() -> const Image* {
        static Image t;
        void* handle = openFirst({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
        bool ok = handle && BIND(t, IMG_, Load_RW) && BIND(t, IMG_, SavePNG_RW);
        return ok ? &t : nullptr;
    }();
    return table;
}

const Mixer* mixer() {
    static const Mixer* table = []() -> const Mixer* {
        static Mixer t;
        void* handle = openFirst({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
        bool ok = handle && BIND(t, Mix_, OpenAudio) && BIND(t, Mix_, CloseAudio) &&
                  BIND(t, Mix_, AllocateChannels) && BIND(t, Mix_, LoadWAV_RW) &&
                  BIND(t, Mix_, FreeChunk) && BIND(t, Mix_, PlayChannelTimed) &&
                  BIND(t, Mix_, HaltChannel) && BIND(t, Mix_, Volume) && BIND(t, Mix_, Playing);
        // A partly filled table is never handed out, so callers test the table pointer once and
        // not each member.
        return ok ? &t : nullptr;
    }();
    return table;
}

}  // namespace platform::libraries
