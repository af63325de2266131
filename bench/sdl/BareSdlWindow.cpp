// The yardstick for the SDL backend's figures: a bare SDL2 program that opens a 1280 by 720
// window and draws 144 tinted 64 by 80 textures every frame, paced to 60 frames a second,
// with nothing of the engine. measure.py runs it beside the game, and once more with the
// textures at the size the game's 144-tile board draws its tiles (--tile), overlapping as
// the board's do, for a comparison pixel for pixel.
//
//     bare_sdl_window [--renderer software|opengl] [--frames N] [--tile WIDTHxHEIGHT]

#include <SDL.h>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    bool opengl = false;
    long frames = 0;
    int width = 64;
    int height = 80;
    for (int n = 1; n < argc; ++n) {
        if (std::strcmp(argv[n], "--renderer") == 0 && n + 1 < argc) {
            opengl = std::strcmp(argv[++n], "opengl") == 0;
        } else if (std::strcmp(argv[n], "--frames") == 0 && n + 1 < argc) {
            frames = std::strtol(argv[++n], nullptr, 10);
        } else if (std::strcmp(argv[n], "--tile") == 0 && n + 1 < argc
                   && std::sscanf(argv[++n], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
        } else {
            std::fprintf(stderr, "usage: bare_sdl_window [--renderer software|opengl] [--frames N] [--tile WIDTHxHEIGHT]\n");
            return 2;
        }
    }
    if (!opengl)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare SDL2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
        opengl ? SDL_WINDOW_OPENGL : 0);
    SDL_Renderer* renderer = window == nullptr ? nullptr
                                               : SDL_CreateRenderer(window, -1, opengl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<Uint32> pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y * width + x)]
                = (x > width - 7 || y > height - 7) ? 0xFFC4B28CU : ((x / 8 + y / 8) % 2 ? 0xFFF8F1E0U : 0xFF283C50U);
    SDL_Texture* tile = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(tile, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);

    std::chrono::steady_clock::time_point firstFrame;
    bool running = true;
    for (long frame = 0; running && (frames <= 0 || frame < frames); ++frame) {
        const Uint64 start = SDL_GetTicks64();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            running = running && event.type != SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 23, 69, 51, 255);
        SDL_RenderClear(renderer);
        for (int n = 0; n < 144; ++n) {
            const SDL_Rect at { 20 + (n % 18) * 66, 20 + (n / 18) * 82, width, height };
            SDL_SetTextureColorMod(tile, static_cast<Uint8>(200 + n % 56), 255, static_cast<Uint8>(255 - n % 40));
            SDL_RenderCopy(renderer, tile, nullptr, &at);
        }
        SDL_RenderPresent(renderer);
        if (frame == 0)
            firstFrame = std::chrono::steady_clock::now();
        const Uint64 spent = SDL_GetTicks64() - start;
        if (spent < 16)
            SDL_Delay(static_cast<Uint32>(16 - spent));
    }
    SDL_DestroyTexture(tile);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    // When the first frame was presented, for measure.py.
    std::printf("first-frame %.6f\n", std::chrono::duration<double>(firstFrame.time_since_epoch()).count());
    return 0;
}
