/*
 * Tests the feedback screen: a header view with a native web view beneath it that loads a small
 * page framing the remote form. Device facts, settings, app name and device id are replaced in
 * SetUp(), so the form's address is predictable, and the web views are recording doubles that note
 * what was loaded, reloaded and disposed. Opening a view makes the mediator hide the ads and
 * create a web view. Closing runs through the bus: the back button sends removeFeedback, the
 * fixture passes it to onRemove(), and the ads return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/FeedbackMediator.h"
#include "mahjong/util/StageWebViewHelper.h"
#include "mahjong/util/Utils.h"
#include "mahjong/view/FeedbackView.h"
#include "mahjong/view/InfoScreensFixture.h"
#include "mobile/ads/events/AdEvent.h"
#include "platform/runtime/Settings.h"
#include "support/AppState.h"
#include "support/Mediators.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/doubles/RecordingDeviceIdentifiers.h"
#include "support/doubles/RecordingWebViews.h"

namespace {

using Log = std::vector<std::string>;

class FeedbackMediatorTest : public testsupport::InfoScreensFixture {
protected:
    void SetUp() override {
        InfoScreensFixture::SetUp();
        runtime::DeviceFacts facts;
        facts.manufacturer = "Android Linux";
        facts.osDescription = "Android 4.4 KitKat";
        facts.screenWidthPx = 1280;
        facts.screenHeightPx = 720;
        facts.dpi = 320;
        runtime::Device::setFacts(facts);
        testsupport::AppState::resetDeviceInfo();
        testsupport::PlatformState::setSettings(
            {{"feedbackHost", {"https://feedback.example.com"}}});
        // The app name lives in global configuration, so the old value is kept for TearDown() to
        // put back.
        savedAppName = App::config.pelorikaAppName;
        App::config.pelorikaAppName = "GAME_NAME";
        ids->id = "device-42";
        testsupport::Services::install<extensions::DeviceIdentifiers>(ids);
        testsupport::Services::install<extensions::WebViews>(webViews);
        testsupport::Mediators::setEventDispatcher(mediator, bus);
        for (const char* type : {AdEvent::HIDE_ALL, AdEvent::SHOW_ALL,
                                 ScreenNavigationEvent::REMOVE_FEEDBACK_SCREEN}) {
            bus->addEventListener(
                   type,
                   [this](events::Event& e) {
                       log.push_back(e.type());
                       // The fixture does the routing here: the mediator only announces the
                       // removal, and the page closes when onRemove() is called. The type is
                       // logged first, which is why removeFeedback comes before showAll in the
                       // expected lists.
                       if (e.type() == ScreenNavigationEvent::REMOVE_FEEDBACK_SCREEN) {
                           mediator.onRemove(e);
                       }
                   })
                .release();
        }
    }
    void TearDown() override {
        // Installing null withdraws the double; a later instance() call then gets the default
        // service, as the desktop test relies on.
        testsupport::Services::install<extensions::WebViews>(nullptr);
        testsupport::Services::install<extensions::DeviceIdentifiers>(nullptr);
        App::config.pelorikaAppName = savedAppName;
        testsupport::PlatformState::setSettings({});
        InfoScreensFixture::TearDown();
    }

    std::shared_ptr<FeedbackView> open() {
        auto view = std::make_shared<FeedbackView>();
        // The view goes on the stage before the mediator gets it, so it is already in place when
        // the web view is laid out.
        stage->addChild(view);
        mediator.viewAdded(view);
        return view;
    }

    std::string savedAppName;
    std::shared_ptr<extensions::RecordingDeviceIdentifiers> ids =
        std::make_shared<extensions::RecordingDeviceIdentifiers>();
    std::shared_ptr<extensions::RecordingWebViews> webViews =
        std::make_shared<extensions::RecordingWebViews>();
    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    Log log;
    // Declared last and so destroyed first, while the bus and the log its events reach still
    // exist.
    FeedbackMediator mediator;
};

TEST_F(FeedbackMediatorTest, TheAddressCarriesTheDetailsUnencodedInItsFixedOrder) {
    FeedbackMediator::FormDetails details;
    details.host = "http://feedback.example.com";
    details.language = "pt";
    details.appName = "GAME_NAME";
    details.appVersion = "1.2.26";
    details.osDescription = "Android 4.4 KitKat";
    details.screenWidthPx = 1280;
    details.screenHeightPx = 720;
    details.deviceId = "abc";
    // Two details appear twice: the OS description as deviceModel and osVersion, the app name as
    // appName and application. Spaces stay as they are, so anything comparing addresses has to
    // expect them raw.
    EXPECT_EQ(FeedbackMediator::formAddress(details),
              "http://feedback.example.com/mobile/feedback/send.do?action=init&game=MAHJONG"
              "&lang=pt&appName=GAME_NAME&appVersion=1.2.26&deviceModel=Android 4.4 KitKat"
              "&deviceDimensions=1280x720&deviceId=abc&osVersion=Android 4.4 KitKat"
              "&application=GAME_NAME");
}

TEST_F(FeedbackMediatorTest, TheDetailsComeFromTheRuntimeTheSettingsAndTheDeviceId) {
    const auto details = FeedbackMediator::currentDetails();
    EXPECT_EQ(details.host, "https://feedback.example.com");
    EXPECT_EQ(details.language, "en");
    EXPECT_EQ(details.appName, "GAME_NAME");
    EXPECT_EQ(details.appVersion, Utils::getAppVersion());
    EXPECT_EQ(details.osDescription, "Android 4.4 KitKat");
    EXPECT_EQ(details.screenWidthPx, 1280);
    EXPECT_EQ(details.screenHeightPx, 720);
    EXPECT_EQ(details.deviceId, "device-42");
    // The id is read afresh on each call, and a device without one gives an empty string instead
    // of failing.
    ids->id.reset();
    EXPECT_EQ(FeedbackMediator::currentDetails().deviceId, "");
}

// The host setting in the form the README gives, base address and scheme, is the start of the
// form's address; a host in any other form leaves the page without a server.
TEST_F(FeedbackMediatorTest, TheFormAddressStartsWithTheHostSettingAsDocumented) {
    struct Case {
        const char* setting;
        const char* start;
    };
    // A trailing slash is dropped so that the path does not start with two. Without a scheme the
    // host comes out empty, and the address begins at the path.
    const std::vector<Case> cases = {
        {"https://feedback.example.com", "https://feedback.example.com/mobile/feedback/send.do?"},
        {"http://feedback.example.com/", "http://feedback.example.com/mobile/feedback/send.do?"},
        {"feedback.example.com", "/mobile/feedback/send.do?"},
    };
    for (const auto& c : cases) {
        testsupport::PlatformState::setSettings({{"feedbackHost", {c.setting}}});
        const std::string address =
            FeedbackMediator::formAddress(FeedbackMediator::currentDetails());
        // rfind() with position 0 can match only at the very start, so a result of 0 means that
        // the address begins with the expected text.
        EXPECT_EQ(address.rfind(c.start, 0), 0u) << c.setting << " gave " << address;
    }
    // The loop ended on the setting without a scheme; a usable host has to be back before the page
    // is built.
    testsupport::PlatformState::setSettings({{"feedbackHost", {"https://feedback.example.com"}}});
    open();
    ASSERT_EQ(webViews->views.size(), 1u);
    ASSERT_EQ(webViews->views[0]->loaded.size(), 1u);
    EXPECT_NE(webViews->views[0]->loaded[0].find(
                  "src=\"https://feedback.example.com/mobile/feedback/send.do?action=init"),
              std::string::npos)
        << webViews->views[0]->loaded[0];
}

TEST_F(FeedbackMediatorTest, OpeningHidesTheAdsAndLaysTheWebViewUnderTheHeader) {
    open();
    EXPECT_EQ(log, Log{"hideAll"});
    ASSERT_EQ(webViews->views.size(), 1u);
    const auto& webView = webViews->views[0];
    // 720 pixels high: the header takes 90 + 5, the web view the remaining 625.
    const extensions::NativeRect port = webView->viewPort();
    EXPECT_DOUBLE_EQ(port.x, 0);
    // The port starts where the header ends, at 90 + 5 = 95, and 720 - 95 leaves the 625 expected
    // below.
    EXPECT_DOUBLE_EQ(port.y, 95);
    EXPECT_DOUBLE_EQ(port.width, 1280);
    EXPECT_DOUBLE_EQ(port.height, 625);
    EXPECT_GE(webView->attachments, 1);
    EXPECT_FALSE(webView->disposed());
    ASSERT_EQ(webView->loaded.size(), 1u);
    const std::string& page = webView->loaded[0];
    EXPECT_EQ(page, mediator.pageText());
    // The height written into the page is 5 less than the port's: 625 - 5 = 620.
    EXPECT_NE(page.find("height:620px"), std::string::npos) << page;
    EXPECT_NE(page.find("<!DOCTYPE html>"), std::string::npos);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0\""),
              std::string::npos);
    EXPECT_NE(page.find("<title>Feedback</title>"), std::string::npos);
    EXPECT_NE(page.find("body {margin:0}"), std::string::npos);
    EXPECT_NE(page.find("border:0"), std::string::npos);
    EXPECT_NE(page.find("width:100%"), std::string::npos);
    // The frame's source must be the very text formAddress() gives, unencoded spaces included.
    EXPECT_NE(page.find("<iframe src=\"" +
                        FeedbackMediator::formAddress(FeedbackMediator::currentDetails()) + "\">"),
              std::string::npos);
    EXPECT_NE(page.find("deviceModel=Android 4.4 KitKat&"), std::string::npos);
}

TEST_F(FeedbackMediatorTest, BackClosesThePageAndBringsTheAdsBack) {
    auto view = open();
    log.clear();
    tap(view->back);
    EXPECT_EQ(log, (Log{"removeFeedback", "showAll"}));
    EXPECT_TRUE(webViews->views[0]->disposed());
    // Disposal has to be the last call: nothing may be asked of the web view after it.
    EXPECT_EQ(webViews->views[0]->calls.back(), "dispose");
}

TEST_F(FeedbackMediatorTest, EachVisitBuildsANewPageAndANewWebView) {
    auto first = open();
    tap(first->back);
    // The first header stays on the stage, so it is hidden and made untouchable to keep it from
    // taking the tap meant for the second.
    first->setVisible(false);
    first->setTouchable(false);
    auto second = open();
    ASSERT_EQ(webViews->views.size(), 2u);
    EXPECT_TRUE(webViews->views[0]->disposed());
    EXPECT_FALSE(webViews->views[1]->disposed());
    EXPECT_EQ(webViews->views[1]->loaded.size(), 1u);
    // The mediator holds one view at a time, and the newer replaces the older even though
    // viewRemoved() was not called.
    EXPECT_EQ(mediator.view(), second);
    log.clear();
    tap(second->back);
    EXPECT_EQ(log, (Log{"removeFeedback", "showAll"}));
    EXPECT_TRUE(webViews->views[1]->disposed());
}

TEST_F(FeedbackMediatorTest, ALoadErrorReloadsASecondLaterForAsLongAsThePageIsOpen) {
    auto view = open();
    auto& webView = *webViews->views[0];
    webView.fail();
    // The two runs bracket the delay: nothing at 0.99 s, one reload by 1.01 s.
    runFor(0.99);
    EXPECT_EQ(webView.reloads, 0);
    runFor(0.02);
    EXPECT_EQ(webView.reloads, 1);
    // Each failure schedules its own reload, so repeated errors keep the page retrying without a
    // limit being reached here.
    webView.fail();
    runFor(1.01);
    EXPECT_EQ(webView.reloads, 2);
    // A reload due after the page closed is dropped.
    webView.fail();
    tap(view->back);
    runFor(1.5);
    // The recorder still holds the disposed web view, so its count can be read: the third
    // failure's reload came due 1 s later and was not made.
    EXPECT_EQ(webView.reloads, 2);
}

TEST_F(FeedbackMediatorTest, TheReloadRunsOnTheDisplayEnginesFrameClock) {
    open();
    auto& webView = *webViews->views[0];
    webView.fail();
    runtime::Timeline::instance().frameClock().setRunning(false);
    // Two seconds would be enough for the reload, but none of it counts while the frame clock is
    // stopped; the full second is waited for after the restart.
    runFor(2);
    EXPECT_EQ(webView.reloads, 0);
    runtime::Timeline::instance().frameClock().setRunning(true);
    runFor(1.01);
    EXPECT_EQ(webView.reloads, 1);
}

TEST_F(FeedbackMediatorTest, AHeaderThatLeavesWithThePageStillOpenClosesIt) {
    auto view = open();
    log.clear();
    stage->removeChild(view.get());
    mediator.viewRemoved(view);
    EXPECT_TRUE(webViews->views[0]->disposed());
    // No removeFeedback is logged because the back button was not used; viewRemoved() disposes the
    // web view and returns the ads by itself.
    EXPECT_EQ(log, Log{"showAll"});
    EXPECT_EQ(mediator.view(), nullptr);
}

TEST_F(FeedbackMediatorTest, OnTheDesktopThePageOpensAndClosesWithoutAWebViewToShow) {
    testsupport::Services::install<extensions::WebViews>(nullptr);
    EXPECT_FALSE(extensions::WebViews::instance().isSupported());
    auto view = open();
    // The mediator gets a web view object even where the service reports no support, so opening
    // and closing follow the same path and send the same events. The object can still be read
    // after closing, already disposed.
    ASSERT_NE(mediator.webView(), nullptr);
    tap(view->back);
    EXPECT_TRUE(mediator.webView()->disposed());
    EXPECT_EQ(log, (Log{"hideAll", "removeFeedback", "showAll"}));
}

}  // namespace
