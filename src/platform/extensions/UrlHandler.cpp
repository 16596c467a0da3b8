/*
 * Passes each address on unchanged to the runtime's browser opener.
 */
#include "platform/extensions/UrlHandler.h"

#include "platform/runtime/Browser.h"

namespace extensions {

void UrlHandler::navigateToURL(const std::string& url) {
    runtime::Browser::open(url);
}

}  // namespace extensions
