#pragma once

#include <memory>
#include <string>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/di/Handler.h"
#include "platform/events/Event.h"
#include "platform/extensions/NativeWebView.h"

class FeedbackView;

/// The feedback page's mediator: while the page is open every ad is hidden and a native web
/// view under the header shows the maker's form, framed by a small page built in memory whose
/// address tells the server which app and device the comments come from.
class FeedbackMediator : public BaseMediator {
public:
    /// The form's server (a base address such as "https://host.example", a setting).
    static constexpr const char* HOST_SETTING = "feedbackHost";
    static constexpr const char* FORM_PATH = "/mobile/feedback/send.do";

    /// What the form's address tells the server.
    struct FormDetails {
        std::string host;
        std::string language;
        std::string appName;
        std::string appVersion;
        std::string osDescription;
        int screenWidthPx = 0;
        int screenHeightPx = 0;
        std::string deviceId;
    };

    static const di::Handlers<FeedbackMediator>& eventHandlers();

    void viewAdded(const std::shared_ptr<FeedbackView>& view);
    void viewRemoved(const std::shared_ptr<FeedbackView>& view);

    void onBack(events::Event& event);
    void onRemove(events::Event& event);

    const std::shared_ptr<FeedbackView>& view() const { return view_; }
    /// The web view of the page that is open, or the last one opened.
    const std::shared_ptr<extensions::NativeWebView>& webView() const { return webView_; }
    const std::string& pageText() const { return pageText_; }

    /// This app's and this device's details, as the runtime and the settings give them.
    static FormDetails currentDetails();
    /// The form's address: its query values go in unchanged, without URL encoding.
    static std::string formAddress(const FormDetails& details);
    /// The page that frames the form in a web view `webViewHeightPx` native pixels high.
    static std::string buildPage(const std::string& formAddress, double webViewHeightPx);

private:
    void closeWebView();

    std::shared_ptr<FeedbackView> view_;
    std::shared_ptr<extensions::NativeWebView> webView_;
    std::string pageText_;
};
