#include "mahjong/util/StageWebViewHelper.h"

#include "platform/runtime/Timeline.h"

std::shared_ptr<extensions::NativeWebView> StageWebViewHelper::init(
    const std::string& html, extensions::NativeRect viewPort) {
    auto webView = extensions::WebViews::instance().create();
    webView->attachToStage();
    webView->setViewPort(viewPort);
    // The handler holds the view weakly: the view owns it.
    const std::weak_ptr<extensions::NativeWebView> weak = webView;
    webView->onError([weak](const std::string&) { onError(weak); });
    webView->loadString(html);
    return webView;
}

void StageWebViewHelper::show(const std::shared_ptr<extensions::NativeWebView>& webView) {
    if (webView) webView->attachToStage();
}

void StageWebViewHelper::hide(const std::shared_ptr<extensions::NativeWebView>& webView) {
    if (webView) webView->dispose();
}

void StageWebViewHelper::onError(const std::weak_ptr<extensions::NativeWebView>& webView) {
    runtime::Timeline::instance().frameClock().delayedCall(RELOAD_DELAY_SECONDS, [webView] {
        // A reload that comes due after the page was closed is dropped.
        auto view = webView.lock();
        if (view && !view->disposed()) view->reload();
    });
}
