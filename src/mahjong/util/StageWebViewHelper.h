#pragma once

#include <memory>
#include <string>

#include "platform/extensions/NativeWebView.h"

/// Opens and closes the native web views that lie over the GPU stage. A view that reports a
/// load error is loaded again a second later (on the display engine's frame clock), after
/// every further error, for as long as it is open.
class StageWebViewHelper {
public:
    static constexpr double RELOAD_DELAY_SECONDS = 1;

    /// A new web view on the application's native stage, lying in `viewPort` (native pixels)
    /// and loading `html`.
    static std::shared_ptr<extensions::NativeWebView> init(const std::string& html,
                                                           extensions::NativeRect viewPort);
    /// Puts the view on the native stage.
    static void show(const std::shared_ptr<extensions::NativeWebView>& webView);
    /// Disposes the view: it goes away for good.
    static void hide(const std::shared_ptr<extensions::NativeWebView>& webView);

private:
    static void onError(const std::weak_ptr<extensions::NativeWebView>& webView);
};
