/* The floor for the benchmark: an SDL2 window made like the app's (resizable, high-DPI aware,
 * vsync renderer) that only clears. It paints once, then again only when the window needs it. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static void paint(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 60, 130, 200, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
}

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                     720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!r) return 1;
    paint(r);
    if (getenv("TUMBLEROO_BENCH")) {
        struct timespec t;
        clock_gettime(CLOCK_REALTIME, &t);
        fprintf(stderr, "bare: first frame at %.6f\n", t.tv_sec + t.tv_nsec / 1e9);
    }
    for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;)
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) paint(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
