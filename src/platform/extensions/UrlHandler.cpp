#include "platform/extensions/UrlHandler.h"

#include <SDL.h>

namespace extensions {

void UrlHandler::navigateToURL(const std::string& url) {
    // Only web links: a link from downloaded data must not start arbitrary programs.
    if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) SDL_OpenURL(url.c_str());
}

}  // namespace extensions
