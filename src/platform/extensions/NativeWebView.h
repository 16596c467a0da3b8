#pragma once

// Native web views: browser surfaces of the platform that lie over the GPU stage, outside its
// display tree, in a rectangle of the device's native pixels. The desktop has none: it reports
// itself unsupported and hands out views that show nothing over the stage. Such a view opens
// the page it is given in the system's browser instead, once: a page that frames a web
// address (an inline frame's source) opens that address. Reloads open nothing more.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

/// A rectangle in the device's native pixels.
struct NativeRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One native web view. After dispose it is gone for good: further calls do nothing and no
/// error is reported any more.
class NativeWebView {
public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    virtual ~NativeWebView() = default;

    /// Where the view lies, in native pixels.
    virtual void setViewPort(NativeRect viewPort) { viewPort_ = viewPort; }
    NativeRect viewPort() const { return viewPort_; }
    /// Loads an HTML text held in memory.
    virtual void loadString(const std::string& html);
    /// Loads the current page again.
    virtual void reload() {}
    /// Puts the view on the application's native stage, over the GPU stage.
    virtual void attachToStage() {}
    virtual void dispose() { disposed_ = true; }
    bool disposed() const { return disposed_; }

    /// The source address of the first inline frame of `html`; empty when it has none.
    static std::string frameSource(const std::string& html);

    /// Called for every load error the view reports (no network, a server error).
    void onError(ErrorHandler handler) { errorHandler_ = std::move(handler); }

protected:
    void reportError(const std::string& message) {
        if (!disposed_ && errorHandler_) errorHandler_(message);
    }

private:
    NativeRect viewPort_;
    ErrorHandler errorHandler_;
    bool disposed_ = false;
    bool openedInBrowser_ = false;
};

class WebViews {
public:
    virtual ~WebViews() = default;
    static WebViews& instance() { return ExtensionSlot<WebViews>::get(); }

    virtual bool isSupported() const { return false; }
    /// A new view, not yet on the native stage.
    virtual std::shared_ptr<NativeWebView> create() { return std::make_shared<NativeWebView>(); }
};

}  // namespace extensions
