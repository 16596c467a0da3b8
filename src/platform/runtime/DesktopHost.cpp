#include "platform/runtime/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "platform/runtime/Clocks.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/ErrorPolicy.h"
#include "platform/runtime/NativeAlert.h"
#include "platform/runtime/SdlHandles.h"
#include "platform/runtime/Timeline.h"
#include "platform/runtime/Trace.h"

namespace runtime {

bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto needValue = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const char* v = needValue("a frame count");
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (*end != '\0' || n < 0 || n > 1000000) {
                error = "--frames needs a frame count, got '" + std::string(v) + "'";
                return false;
            }
            options.frames = static_cast<int>(n);
        } else if (arg == "--screenshot") {
            const char* v = needValue("a file name");
            if (!v) return false;
            options.screenshotPath = v;
        } else {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    return true;
}

namespace {

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    UniqueSurface surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) return false;
    return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                surface->pitch) == 0 &&
           IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void recordDeviceFacts(SDL_Window* window, SDL_Renderer* renderer) {
    DeviceFacts facts;
    facts.manufacturer = SDL_GetPlatform();
    facts.osDescription = SDL_GetPlatform();
    SDL_GetRendererOutputSize(renderer, &facts.screenWidthPx, &facts.screenHeightPx);
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0) facts.dpi = ddpi;
    Device::setFacts(facts);
}

}  // namespace

int runDesktopHost(const HostOptions& options,
                   const std::function<void(SDL_Renderer*)>& drawFrame) {
    HostHooks hooks;
    hooks.drawFrame = drawFrame;
    return runDesktopHost(options, hooks);
}

namespace {

/// Whether SDL_WaitEventTimeout really sleeps on this video driver; on the others SDL polls
/// it every millisecond, so the loop sleeps by SDL_Delay (they deliver no input anyway).
bool waitsForEvents() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name != "offscreen" && name != "dummy";
}

/// SDL_Quit when the host returns, after everything made with SDL is gone.
struct SdlSession {
    SdlSession() = default;
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace

int runDesktopHost(const HostOptions& options, const HostHooks& hooks) {
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        Console::log("Host", std::string("SDL cannot start: ") + SDL_GetError());
        return 1;
    }
    SdlSession session;
    UniqueWindow window(SDL_CreateWindow("Mahjong", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.windowWidth, options.windowHeight,
                                         SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        Console::log("Host", std::string("cannot open the window: ") + SDL_GetError());
        return 1;
    }
    Uint32 flags = options.headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    UniqueRenderer renderer(SDL_CreateRenderer(window.get(), -1, flags));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        Console::log("Host", std::string("cannot create a renderer: ") + SDL_GetError());
        return 1;
    }
    recordDeviceFacts(window.get(), renderer.get());

    // The error policy: every entry from the host into the program (its start, each event,
    // key and activation it is handed, each frame and each question the loop asks of it, its
    // stop) runs under ErrorPolicy::guard. An error escaping one is logged as "uncaught error:
    // ..." and the loop goes on; a headless run then ends with a failing exit code. Under the
    // tests' Rethrow mode the first such error ends the loop and leaves runDesktopHost after
    // the cleanup.
    bool running = true;
    std::exception_ptr endingError;
    const int uncaughtBefore = ErrorPolicy::uncaughtCount();
    auto enter = [&](auto&& entry) {
        try {
            ErrorPolicy::guard(entry);
        } catch (...) {
            if (!endingError) endingError = std::current_exception();  // the first one counts
            running = false;
        }
    };
    Timeline& timeline = Timeline::instance();
    RealTimeFeed feed(timeline);
    if (hooks.start) enter([&] { hooks.start(renderer.get()); });
    // A blocking dialog must not fast-forward the game by the time it stood open.
    NativeAlert::setAfterModal([&feed] { feed.resync(); });

    const bool realWait = waitsForEvents();
    int exitCode = 0;
    int frames = 0;
    long presents = 0;
    const Uint64 openedAt = SDL_GetTicks64();
    bool menuPressed = trace::menuKeyAfterMs() < 0;
    while (running) {
        int fps = options.framesPerSecond;
        if (hooks.framesPerSecond) enter([&] { fps = hooks.framesPerSecond(); });
        const Uint64 frameTicks = SDL_GetPerformanceFrequency() / std::max(1, fps);
        Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!menuPressed && SDL_GetTicks64() - openedAt >= Uint64(trace::menuKeyAfterMs())) {
            menuPressed = true;
            SDL_Event menu{};
            menu.type = SDL_KEYDOWN;
            menu.key.keysym.sym = SDLK_F1;
            SDL_PushEvent(&menu);
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
                running = false;
            }
            if (event.type == SDL_WINDOWEVENT && hooks.invalidate) {
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        enter([&] { hooks.invalidate(); });
                        break;
                    default:
                        break;
                }
            }
            bool keepRunning = true;
            if (hooks.onEvent && !endingError) enter([&] { keepRunning = hooks.onEvent(event); });
            if (!keepRunning) running = false;
        }
        if (!endingError)
            enter([&] {
                if (options.headless) {
                    timeline.frame(1000.0 / std::max(1, fps));
                } else {
                    feed.tick();
                }
                if (hooks.drawFrame) hooks.drawFrame(renderer.get());
            });
        ++frames;
        if (hooks.exitCode) {
            std::optional<int> code;
            enter([&] { code = hooks.exitCode(); });
            if (code) {
                exitCode = *code;
                running = false;
            }
        }
        if (options.frames > 0 && frames >= options.frames) running = false;
        // A frame whose picture is the one on screen is not presented again.
        bool changed = true;
        if (hooks.frameChanged) enter([&] { changed = hooks.frameChanged(); });
        if (!running && !options.screenshotPath.empty()) {
            if (!changed && hooks.resend) enter([&] { hooks.resend(); });
            if (!saveScreenshot(renderer.get(), options.screenshotPath)) {
                Console::log("Host", std::string("cannot save the screenshot: ") + SDL_GetError());
            }
        }
        if (changed) {
            SDL_RenderPresent(renderer.get());
            trace::count("present", ++presents);
        }
        if (!options.headless && running) {
            const Uint64 spent = SDL_GetPerformanceCounter() - frameStart;
            double waitMs = spent < frameTicks ? double(frameTicks - spent) * 1000.0 /
                                                     double(SDL_GetPerformanceFrequency())
                                               : 0.0;
            // Nothing moves and nothing is due: sleep until the next call of the timeline (at
            // most a few seconds), waking for input.
            double idle = -1.0;
            if (!changed && hooks.idleMs) enter([&] { idle = hooks.idleMs(); });
            if (presents == 0) {
                // Nothing on screen yet: the first picture (the splash) goes out as soon as
                // the program has one, not a whole frame later.
                SDL_Delay(1);
            } else if (idle > waitMs) {
                const double sleepMs = std::min(idle, 5000.0);
                feed.allowWait(sleepMs);
                if (realWait) {
                    SDL_WaitEventTimeout(nullptr, static_cast<int>(sleepMs));
                } else {
                    // Short naps, so that a quit sent meanwhile is seen soon.
                    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(sleepMs);
                    for (Uint64 now = SDL_GetTicks64(); now < until; now = SDL_GetTicks64()) {
                        SDL_PumpEvents();
                        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) break;
                        SDL_Delay(static_cast<Uint32>(std::min<Uint64>(100, until - now)));
                    }
                }
            } else if (waitMs >= 1.0) {
                SDL_Delay(static_cast<Uint32>(waitMs));
            }
        }
    }
    NativeAlert::setAfterModal({});
    // The stop runs even after an error ended the loop: it releases what the start made, while
    // the window and the renderer still exist.
    if (hooks.stop) enter([&] { hooks.stop(); });
    if (endingError) std::rethrow_exception(endingError);
    if (options.headless && exitCode == 0 && ErrorPolicy::uncaughtCount() > uncaughtBefore) {
        Console::log("Host", "ending with exit code 1 after an uncaught error");
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace runtime
