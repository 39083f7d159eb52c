/* The floor for the benchmark: an SDL2 window made like the app's (resizable, high-DPI aware,
 * vsync renderer) that only clears. It paints once, then again only when the window needs it;
 * with --animate it clears to a new colour 60 times a second, paced as the app paces its frames.
 */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void paint(SDL_Renderer* r, int frame) {
    SDL_SetRenderDrawColor(r, 60, 130, (Uint8)(200 + frame), 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
}

static double seconds(void) {
    return (double)SDL_GetPerformanceCounter() / (double)SDL_GetPerformanceFrequency();
}

/* Paints a frame every 1/60 s, taking events in between, until the window is closed. */
static void animate(SDL_Renderer* r) {
    double next = seconds();
    for (int frame = 0;; ++frame) {
        paint(r, frame);
        next += 1.0 / 60;
        if (next < seconds()) next = seconds();
        for (double left; (left = next - seconds()) > 0;) {
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, left * 1000 > 1 ? (int)(left * 1000) : 1) &&
                e.type == SDL_QUIT)
                return;
        }
    }
}

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                     720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!r) return 1;
    if (argc > 1 && strcmp(argv[1], "--animate") == 0) {
        animate(r);
    } else {
        paint(r, 0);
        if (getenv("TUMBLEROO_BENCH")) {
            struct timespec t;
            clock_gettime(CLOCK_REALTIME, &t);
            fprintf(stderr, "bare: first frame at %.6f, cpu %.6f\n", t.tv_sec + t.tv_nsec / 1e9,
                    (double)clock() / CLOCKS_PER_SEC);
        }
        for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;)
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) paint(r, 0);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
