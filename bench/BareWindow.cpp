// The yardstick for launch time and memory: an SDL window with nothing in it, open until its input ends.

#include <SDL.h>

#include <cstdio>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("first frame shown\n", stderr);
    std::getchar();
    SDL_Quit();
}
