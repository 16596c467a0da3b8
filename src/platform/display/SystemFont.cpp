/*
 * Turns a font name into a file, the file into an open SDL_ttf font, and that font into a surface
 * of white text. All calls share one function-local store of names, open fonts and reported
 * failures, so registration must come before the first render that relies on it. Nothing here
 * locks that store.
 */
#include "platform/display/SystemFont.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "platform/runtime/Console.h"

namespace display {

namespace {

struct Fonts {
    std::map<std::string, std::string> paths;
    std::string defaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> open;
    std::map<std::string, bool> reported;
    // Fonts are closed before TTF_Quit, since SDL_ttf must still be running when a font is closed.
    ~Fonts() {
        for (auto& [key, font] : open) {
            if (font) TTF_CloseFont(font);
        }
        if (TTF_WasInit()) TTF_Quit();
    }
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

TTF_Font* openFont(const std::string& path, int sizePx, bool bold) {
    Fonts& f = fonts();
    auto key = std::make_tuple(path, sizePx, bold);
    // A stored null also counts as found, so a file that failed to open is not tried again at that
    // size and weight.
    if (auto it = f.open.find(key); it != f.open.end()) return it->second;
    // SDL_ttf starts on first use; a failed start is not cached, so the next call tries again.
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), sizePx);
    // Failures are reported once per path, whatever sizes are asked for later.
    if (!font && !f.reported[path]) {
        f.reported[path] = true;
        runtime::Console::log("SystemFont", "cannot open " + path + ": " + TTF_GetError());
    }
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    f.open[key] = font;
    return font;
}

}  // namespace

void SystemFont::registerFont(const std::string& name, const std::string& path) {
    fonts().paths[name] = path;
}

void SystemFont::setDefaultPath(const std::string& path) {
    fonts().defaultPath = path;
}

std::string SystemFont::pathFor(const std::string& name) {
    auto it = fonts().paths.find(name);
    return it == fonts().paths.end() ? fonts().defaultPath : it->second;
}

runtime::UniqueSurface SystemFont::render(const std::string& name, int sizePx, bool bold,
                                          const std::string& text, int wrapPx,
                                          const std::string& hAlign) {
    if (text.empty() || sizePx <= 0) return nullptr;
    TTF_Font* font = openFont(pathFor(name), sizePx, bold);
    if (!font) return nullptr;
    // The font is shared through the cache, so the alignment left by an earlier call must be set
    // anew each time.
    TTF_SetFontWrappedAlign(font, hAlign == "center"  ? TTF_WRAPPED_ALIGN_CENTER
                                  : hAlign == "right" ? TTF_WRAPPED_ALIGN_RIGHT
                                                      : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    return runtime::UniqueSurface(TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapPx))));
}

}  // namespace display
