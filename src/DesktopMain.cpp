#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Main.h"
#include "RootMain.h"
#include "platform/display/DesktopInput.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Painter.h"
#include "platform/runtime/AppExit.h"
#include "platform/runtime/Browser.h"
#include "platform/runtime/DesktopHost.h"
#include "platform/runtime/NativeAlert.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Timeline.h"
#include "platform/sound/Mixer.h"

int main(int argc, char** argv) {
    runtime::HostOptions options;
    std::string error;
    if (!runtime::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr,
                     "mahjong: %s\nusage: mahjong [--headless] [--frames N] "
                     "[--screenshot FILE]\n",
                     error.c_str());
        return 2;
    }
    std::unique_ptr<Main> app;
    // One painter for the stage and the native layer: the textures it makes belong to it.
    std::unique_ptr<display::Painter> painter;
    double stageScale = 2;
    std::unique_ptr<display::DesktopInput> input;
    SDL_Renderer* renderer = nullptr;

    runtime::HostHooks hooks;
    hooks.start = [&](SDL_Renderer* r) {
        renderer = r;
        runtime::Settings::instance().load();
        sound::Mixer::open();
        // Headless runs (tests, screenshots) have no one to answer a dialog or read a page.
        if (!options.headless) {
            runtime::NativeAlert::setPresenter(
                runtime::NativeAlert::sdlMessageBox(SDL_RenderGetWindow(r)));
            runtime::Browser::setLauncher(runtime::Browser::sdlLauncher());
        }
        app = std::make_unique<Main>();
        int w = options.windowWidth;
        int h = options.windowHeight;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        stageScale = h / 320.0;
        painter = std::make_unique<display::Painter>(renderer, stageScale);
        // Frames go out only when their picture differs from the one on screen.
        painter->setKeepsFrames(true);
    };
    auto ensureInput = [&] {
        if (input || !app || !app->engine()) return;
        int w = options.windowWidth;
        int h = options.windowHeight;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        int windowW = w;
        int windowH = h;
        if (SDL_Window* window = SDL_RenderGetWindow(renderer))
            SDL_GetWindowSize(window, &windowW, &windowH);
        // Mouse positions arrive in window points, which may differ from pixels on HiDPI.
        input = std::make_unique<display::DesktopInput>(*app->engine(), (h / 320.0) * windowH / h,
                                                        windowW, windowH);
    };
    hooks.onEvent = [&](const SDL_Event& event) {
        ensureInput();
        return !input || input->handle(event);
    };
    bool frameSent = false;
    hooks.drawFrame = [&](SDL_Renderer*) {
        frameSent = false;
        if (!app) return;
        ensureInput();
        if (input) input->refreshCursor();
        display::DisplayEngine* engine = app->engine();
        painter->setPixelsPerUnit(stageScale);
        if (engine && engine->isStarted()) {
            engine->nextFrame(painter.get());
        } else {
            painter->beginFrame(0x000000);
            painter->endFrame();
        }
        // The native layer (the splash while it shows) lies above the stage, in pixels.
        if (app->nativeLayer()->numChildren() > 0) {
            painter->setPixelsPerUnit(1.0);
            display::RenderState state;
            app->nativeLayer()->render(*painter, state);
            painter->endFrame();
        }
        // Nothing to show yet (the splash comes with the app's first step): no present.
        if (!engine && app->nativeLayer()->numChildren() == 0) return;
        frameSent = painter->submitFrame();
    };
    hooks.frameChanged = [&] { return frameSent; };
    hooks.invalidate = [&] {
        if (painter) painter->invalidate();
    };
    hooks.resend = [&] {
        if (painter) painter->resend();
    };
    // Start-up keeps its frames coming; after it, the loop may sleep while nothing runs.
    hooks.idleMs = [&]() -> double {
        display::DisplayEngine* engine = app ? app->engine() : nullptr;
        if (!engine || engine->needsFrames()) return -1.0;
        return runtime::Timeline::instance().msUntilNextCall();
    };
    hooks.framesPerSecond = [&] { return app ? app->frameRate() : 10; };
    // The leave confirmation of the home screen ends the program through the runtime.
    hooks.exitCode = []() -> std::optional<int> {
        if (!runtime::AppExit::exitRequested()) return std::nullopt;
        return runtime::AppExit::exitCode();
    };
    // Everything that drew with the renderer goes before it.
    hooks.stop = [&] {
        input.reset();
        app.reset();
        painter.reset();
    };
    const int code = runtime::runDesktopHost(options, hooks);
    input.reset();
    app.reset();
    painter.reset();
    sound::Mixer::close();
    return code;
}
