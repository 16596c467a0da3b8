#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <memory>
#include <string>
#include <vector>

#include "platform/extensions/NativeWebView.h"

namespace extensions {

/// A web view for tests: records what it was asked to do and fails a load on request.
class RecordingWebView : public NativeWebView {
public:
    std::vector<std::string> loaded;
    int reloads = 0;
    int attachments = 0;
    /// Every call in order: "viewPort", "load", "reload", "attach", "dispose".
    std::vector<std::string> calls;

    void setViewPort(NativeRect viewPort) override {
        calls.push_back("viewPort");
        NativeWebView::setViewPort(viewPort);
    }
    void loadString(const std::string& html) override {
        calls.push_back("load");
        loaded.push_back(html);
    }
    void reload() override {
        calls.push_back("reload");
        ++reloads;
    }
    void attachToStage() override {
        calls.push_back("attach");
        ++attachments;
    }
    void dispose() override {
        calls.push_back("dispose");
        NativeWebView::dispose();
    }

    /// Reports a load error, as the platform does when the page cannot be fetched.
    void fail(const std::string& message = "net::ERR_INTERNET_DISCONNECTED") {
        reportError(message);
    }
};

/// Supported web views for tests: keeps every view it made, in order.
class RecordingWebViews : public WebViews {
public:
    std::vector<std::shared_ptr<RecordingWebView>> views;

    bool isSupported() const override { return true; }
    std::shared_ptr<NativeWebView> create() override {
        views.push_back(std::make_shared<RecordingWebView>());
        return views.back();
    }
};

}  // namespace extensions
