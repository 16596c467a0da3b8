/*
 * Opens the feedback form in a native web view and closes it again, keeping ads hidden in between.
 * When the header view arrives, device and app details become a form address, the address becomes
 * a page held in memory, and that page is shown below the header. Back only sends the removal
 * event; the handler of that event closes the web view and brings the ads back. viewRemoved does
 * the same closing when the header leaves while the web view is still open, which it tells from
 * the web view's disposed state.
 */
#include "mahjong/mediator/FeedbackMediator.h"

#include <sstream>
#include <utility>
#include <vector>

#include "App.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/util/StageWebViewHelper.h"
#include "mahjong/util/Utils.h"
#include "mahjong/view/FeedbackView.h"
#include "mobile/ads/events/AdEvent.h"
#include "platform/extensions/DeviceIdentifiers.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Settings.h"

namespace {

/// The frame stops this many pixels short of the web view's bottom.
constexpr double kFrameBottomMargin = 5;

// The stream's default format drops trailing zeros, so 1043.0 goes into the style sheet as 1043,
// where std::to_string would write 1043.000000.
std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

const di::Handlers<FeedbackMediator>& FeedbackMediator::eventHandlers() {
    static const di::Handlers<FeedbackMediator> handlers{
        {DI_EVENT(ScreenNavigationEvent, REMOVE_FEEDBACK_SCREEN), &FeedbackMediator::onRemove},
    };
    return handlers;
}

FeedbackMediator::FormDetails FeedbackMediator::currentDetails() {
    const auto& device = runtime::Device::facts();
    FormDetails details;
    details.host = runtime::Settings::instance().host(HOST_SETTING);
    details.language = Utils::getDeviceLanguage();
    details.appName = App::config.pelorikaAppName;
    details.appVersion = Utils::getAppVersion();
    details.osDescription = device.osDescription;
    details.screenWidthPx = device.screenWidthPx;
    details.screenHeightPx = device.screenHeightPx;
    // The id is optional. Without one the field still holds a string, so the deviceId parameter
    // stays in the address.
    details.deviceId = extensions::DeviceIdentifiers::instance().deviceId().value_or("");
    return details;
}

std::string FeedbackMediator::formAddress(const FormDetails& d) {
    const std::vector<std::pair<const char*, std::string>> query{
        {"action", "init"},
        {"game", "MAHJONG"},
        {"lang", d.language},
        {"appName", d.appName},
        {"appVersion", d.appVersion},
        {"deviceModel", d.osDescription},
        {"deviceDimensions",
         std::to_string(d.screenWidthPx) + "x" + std::to_string(d.screenHeightPx)},
        {"deviceId", d.deviceId},
        {"osVersion", d.osDescription},
        {"application", d.appName},
    };
    // FORM_PATH brings its own leading slash, so the host setting has to end without one or the
    // address gets two in a row.
    std::string address = d.host + FORM_PATH + "?";
    for (std::size_t i = 0; i < query.size(); ++i) {
        if (i > 0) address += "&";
        address += std::string(query[i].first) + "=" + query[i].second;
    }
    return address;
}

std::string FeedbackMediator::buildPage(const std::string& formAddress, double webViewHeightPx) {
    return "<!DOCTYPE html>\n"
           "<html>\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, "
           "maximum-scale=1.0\">\n"
           "<title>Feedback</title>\n"
           "<style>body {margin:0} iframe {border:0; width:100%; height:" +
           number(webViewHeightPx - kFrameBottomMargin) +
           "px}</style>\n"
           "</head>\n"
           "<body><iframe src=\"" +
           formAddress +
           "\"></iframe></body>\n"
           "</html>\n";
}

void FeedbackMediator::viewAdded(const std::shared_ptr<FeedbackView>& view) {
    view_ = view;
    eventMap.addMap(view->back, events::Event::TRIGGERED, this, &FeedbackMediator::onBack);
    dispatch(AdEvent(AdEvent::HIDE_ALL));

    const display::Rectangle header = view->getHeaderBounds();
    const auto& device = runtime::Device::facts();
    extensions::NativeRect viewPort;
    viewPort.x = 0;
    viewPort.y = header.y + header.height;
    viewPort.width = device.screenWidthPx;
    // On a screen 1136 pixels high with a header from 0 to 88, the web view starts at 88 and is
    // 1048 high, and buildPage then makes the frame 1043 high.
    viewPort.height = device.screenHeightPx - viewPort.y;

    pageText_ = buildPage(formAddress(currentDetails()), viewPort.height);
    webView_ = StageWebViewHelper::init(pageText_, viewPort);
    StageWebViewHelper::show(webView_);
}

void FeedbackMediator::viewRemoved(const std::shared_ptr<FeedbackView>& view) {
    eventMap.removeAllMappedEvents();
    // Removal of a view other than the current one must not close the page that the current one
    // shows.
    if (view != view_) return;
    // The page normally closes before its header leaves; should the header leave first, the
    // native view would stay over the screen with the ads hidden, so it closes here.
    if (webView_ && !webView_->disposed()) {
        closeWebView();
        dispatch(AdEvent(AdEvent::SHOW_ALL));
    }
    view_.reset();
}

void FeedbackMediator::onBack(events::Event&) {
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::REMOVE_FEEDBACK_SCREEN));
}

void FeedbackMediator::onRemove(events::Event&) {
    closeWebView();
    dispatch(AdEvent(AdEvent::SHOW_ALL));
}

void FeedbackMediator::closeWebView() {
    StageWebViewHelper::hide(webView_);
}
