/*
 * Runs the ad code against recorded doubles: calls to the extension land in a list, configuration
 * requests wait for an answer given by hand, and the test sets device, settings, locales, random
 * draws and time. SetUp() builds fresh doubles and installs them as services before a test first
 * touches the ad singleton; TearDown() takes them out and resets the process-wide state for the
 * next test. A test works from both ends: it calls the ad code, feeds statuses or answers back
 * through the doubles, and compares what was recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/view/BaseView.h"
#include "mobile/ads/ane/RuderAri.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/service/RuderArIervice.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/display/StageSize.h"
#include "platform/extensions/ExtensionSlot.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/PreferredLocales.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Timeline.h"
#include "support/AdAnswers.h"
#include "support/AppState.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/doubles/RecordingAdsExtension.h"

namespace testsupport {

/// A configuration request whose answer the test gives by hand.
class ScriptedTransport : public ads::AdConfigTransport {
public:
    std::vector<std::string> urls;
    OnAnswer answer;
    OnError error;
    // Keeps the callbacks instead of calling them, so nothing comes back inside get(). A second
    // request overwrites both, and the first can then no longer be answered.
    void get(const std::string& url, OnAnswer onAnswer, OnError onError) override {
        urls.push_back(url);
        answer = std::move(onAnswer);
        error = std::move(onError);
    }
};

/// A supported ads extension that records every call, an application of our own for the
/// activate and deactivate notifications, fresh storage, a timeline moved by hand and an
/// Android phone.
class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        testsupport::PlatformState::resetStageSize();
        display::StageSize::set(568, 320);
        setDevice("Android Linux", 800, 480, 240);
        testsupport::AppState::resetRuderAri();
        // Saved before it is overwritten, because cpuArchitecture() gives access to the shared
        // value itself; TearDown() writes the saved text back.
        savedArchitecture_ = testsupport::AppState::cpuArchitecture();
        testsupport::AppState::cpuArchitecture() = "ARM";
        // Fresh stand-ins, so a test may run its cases through TearDown and SetUp again.
        extension = std::make_shared<ads::RecordingAdsExtension>();
        transport = std::make_shared<ScriptedTransport>();
        // The dispatcher lives on when a test runs TearDown() and SetUp() again. With the old
        // listeners left on, each notification would be noted twice.
        application.removeEventListeners();
        notifications.clear();
        // The new extension starts with an empty call list; an old index would make newCalls()
        // skip its first calls.
        seen_ = 0;
        testsupport::Services::install<ads::AdsExtension>(extension);
        testsupport::Services::install<ads::AdConfigTransport>(transport);
        RuderAri::setApplication(&application);
        testsupport::AdAnswers::forget();
        SmartAdController::forceLogEnabled = false;
        testsupport::PlatformState::setSettings({});
        application
            .addEventListener(events::Event::DEACTIVATE,
                              [this](events::Event&) { notifications.push_back("deactivate"); })
            .release();
        application
            .addEventListener(events::Event::ACTIVATE,
                              [this](events::Event&) { notifications.push_back("activate"); })
            .release();
    }
    // The singleton is reset while the doubles are still installed, and only then are they taken
    // out.
    void TearDown() override {
        testsupport::AppState::resetRuderAri();
        testsupport::Services::install<ads::AdsExtension>(nullptr);
        testsupport::Services::install<ads::AdConfigTransport>(nullptr);
        testsupport::AppState::cpuArchitecture() = savedArchitecture_;
        testsupport::AdAnswers::forget();
        testsupport::PlatformState::setRandomSource(nullptr);
        testsupport::PlatformState::setPreferredLocales(std::nullopt);
        testsupport::PlatformState::setSettings({});
        runtime::Device::setFacts({});
        testsupport::AppState::resetDeviceInfo();
        testsupport::AppState::resetBannerSizes();
        testsupport::PlatformState::resetStageSize();
        testsupport::PlatformState::resetTimeline();
    }

    // May be called again in the middle of a test: the facts are stored first, and DeviceInfo is
    // reset after them so that it works from the new ones.
    static void setDevice(const std::string& manufacturer, int widthPx, int heightPx, double dpi,
                          bool debugger = false) {
        runtime::DeviceFacts facts;
        facts.manufacturer = manufacturer;
        facts.screenWidthPx = widthPx;
        facts.screenHeightPx = heightPx;
        facts.dpi = dpi;
        facts.debugger = debugger;
        runtime::Device::setFacts(facts);
        testsupport::AppState::resetDeviceInfo();
    }

    static void draws(std::vector<double> values) {
        testsupport::PlatformState::setRandomSource(
            std::make_shared<runtime::SequenceRandomSource>(std::move(values)));
    }

    // Needs a live context. A test that resets extension->context must not use this, newCalls() or
    // status() afterwards.
    ads::RecordingAdsContext& ext() { return *extension->context; }

    /// The calls made since the last look, by name; log lines left out.
    std::vector<std::string> newCalls() {
        std::vector<std::string> out;
        for (std::size_t i = seen_; i < ext().calls.size(); ++i)
            if (ext().calls[i].function != "logPrint") out.push_back(ext().calls[i].function);
        // Moves past the skipped log lines too: after createBanner, logPrint, setBannerEnabled the
        // result has two names, but the next look starts at index 3.
        seen_ = ext().calls.size();
        return out;
    }

    template <class T>
    static T arg(const ads::RecordingAdsContext::Call& call, std::size_t i) {
        // T must be exactly the recorded type, since any_cast throws on an int read as a double,
        // and at() throws on a missing argument.
        return std::any_cast<T>(call.args.at(i));
    }

    /// A status for the handle of that origin and id.
    void status(const std::string& origin, const std::string& type, int id,
                const std::string& identifier = "ID") {
        // Field order is id, view index, identifier, tag. A failure status has an error code
        // before the identifier, so tests send that one with rawStatus().
        ext().status(origin, type, {std::to_string(id), "0", identifier, "tag"});
    }

    std::shared_ptr<ads::RecordingAdsExtension> extension =
        std::make_shared<ads::RecordingAdsExtension>();
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    events::EventDispatcher application;
    std::vector<std::string> notifications;
    TempStorage storage;
    ConsoleCapture console;

private:
    std::size_t seen_ = 0;
    std::string savedArchitecture_;
};

}  // namespace testsupport
