#pragma once

// SDL objects held by unique_ptr, each with the SDL call that frees it, so that an error on the
// way (a failed start, a throw) frees what was made so far.

#include <SDL.h>

#include <memory>

namespace runtime {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

using UniqueWindow = std::unique_ptr<SDL_Window, SdlDeleter>;
using UniqueRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using UniqueTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using UniqueSurface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using UniqueRWops = std::unique_ptr<SDL_RWops, SdlDeleter>;

}  // namespace runtime
