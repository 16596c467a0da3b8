#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/runtime/DesktopHost.h"

int main(int argc, char** argv) {
    runtime::HostOptions options;
    std::string error;
    if (!runtime::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "mahjong: %s\nusage: mahjong [--headless] [--frames N] "
                             "[--screenshot FILE]\n",
                     error.c_str());
        return 2;
    }
    // The stage is empty for now: a calm table-green backdrop.
    return runtime::runDesktopHost(options, [](SDL_Renderer* renderer) {
        SDL_SetRenderDrawColor(renderer, 22, 74, 58, 255);
        SDL_RenderClear(renderer);
    });
}
