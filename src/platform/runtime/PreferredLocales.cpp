/*
 * Answers with the override when one is set, even an empty list, and otherwise asks SDL afresh.
 */
#include "platform/runtime/PreferredLocales.h"

#include <SDL.h>

namespace runtime {

namespace {
std::optional<std::vector<std::string>>& overridden() {
    static std::optional<std::vector<std::string>> locales;
    return locales;
}

std::vector<std::string> systemLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // SDL ends the array with an entry whose language is null.
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string entry = l->language;
        if (l->country && *l->country) entry += std::string("-") + l->country;
        out.push_back(std::move(entry));
    }
    // Each entry was copied into a std::string, so the array can go; the caller of
    // SDL_GetPreferredLocales owns it.
    SDL_free(locales);
    return out;
}
}  // namespace

std::vector<std::string> PreferredLocales::list() {
    if (overridden()) return *overridden();
    return systemLocales();
}

void PreferredLocales::setOverride(std::optional<std::vector<std::string>> locales) {
    overridden() = std::move(locales);
}

}  // namespace runtime
