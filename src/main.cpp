/*
 * Parses the command line and hands control to the desktop host, which works through the hooks.
 * The start hook builds the engine, painter and input; later events go to the input, and each
 * frame advances the engine with the painter. The hooks capture these locals by reference, so main
 * has to keep them until the host returns.
 */
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/display/DesktopInput.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Painter.h"
#include "platform/runtime/DesktopHost.h"

int main(int argc, char** argv) {
    runtime::HostOptions options;
    std::string error;
    if (!runtime::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr,
                     "mahjong: %s\nusage: mahjong [--headless] [--frames N] "
                     "[--screenshot FILE]\n",
                     error.c_str());
        // Bad arguments end the program before the host is started.
        return 2;
    }
    std::unique_ptr<display::DisplayEngine> engine;
    std::unique_ptr<display::Painter> painter;
    std::unique_ptr<display::DesktopInput> input;

    runtime::HostHooks hooks;
    hooks.start = [&](SDL_Renderer* renderer) {
        int w = options.windowWidth;
        int h = options.windowHeight;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // The stage is 320 units high, so an output 960 pixels high gives 3 pixels per unit.
        const double pixelsPerUnit = h / 320.0;
        engine = std::make_unique<display::DisplayEngine>(
            display::DisplayEngine::stageWidthFor(w, h), 320.0);
        // The stage is empty for now: a calm table-green backdrop.
        engine->stage()->setColor(0x164A3A);
        engine->setFrameRate(options.framesPerSecond);
        painter = std::make_unique<display::Painter>(renderer, pixelsPerUnit);
        // Without a window the output size stays in use and the input scale equals pixelsPerUnit.
        // With an output 1280 high in a window 640 high, the scale is 4 * 640 / 1280 = 2 window
        // points per unit.
        int windowW = w;
        int windowH = h;
        if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
            SDL_GetWindowSize(window, &windowW, &windowH);
        }
        // Mouse positions arrive in window points, which may differ from pixels on HiDPI.
        input = std::make_unique<display::DesktopInput>(*engine, pixelsPerUnit * windowH / h,
                                                        windowW, windowH);
    };
    // As long as start has not built the input, events are answered with true.
    hooks.onEvent = [&](const SDL_Event& event) { return !input || input->handle(event); };
    hooks.drawFrame = [&](SDL_Renderer*) {
        if (engine) engine->nextFrame(painter.get());
    };
    // Asks the engine on each call, so a frame rate changed while running is passed on.
    hooks.framesPerSecond = [&] { return engine ? engine->frameRate() : options.framesPerSecond; };
    const int code = runtime::runDesktopHost(options, hooks);
    // The input was built on a reference to the engine, so it goes before the engine does.
    input.reset();
    painter.reset();
    engine.reset();
    return code;
}
