/*
 * Hands the web address framed by a page to the system's browser, at most once per view, by a
 * plain text search of the HTML for the first inline frame's source.
 */
#include "platform/extensions/NativeWebView.h"

#include "platform/runtime/Browser.h"
#include "platform/runtime/Console.h"

namespace extensions {

void NativeWebView::loadString(const std::string& html) {
    if (disposed_ || openedInBrowser_) return;
    // Set before the search, so a page that frames nothing also uses up the view's one opening.
    openedInBrowser_ = true;
    const std::string address = frameSource(html);
    if (address.empty()) {
        runtime::Console::log("WebView", "the page frames no address: nothing to open");
        return;
    }
    runtime::Browser::open(address);
}

std::string NativeWebView::frameSource(const std::string& html) {
    const std::size_t frame = html.find("<iframe");
    if (frame == std::string::npos) return {};
    const std::size_t end = html.find('>', frame);
    const std::string marker = "src=\"";
    const std::size_t src = html.find(marker, frame);
    // A src beyond the tag's closing bracket belongs to a later element and is not taken.
    if (src == std::string::npos || (end != std::string::npos && src > end)) return {};
    const std::size_t first = src + marker.size();
    const std::size_t last = html.find('"', first);
    if (last == std::string::npos) return {};
    return html.substr(first, last - first);
}

}  // namespace extensions
