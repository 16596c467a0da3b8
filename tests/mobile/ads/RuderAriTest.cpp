/*
 * Exercises the singleton that creates ad handles, passes their calls to the native extension and
 * brings the extension's statuses back to them. A create call returns a number that becomes the
 * handle's id within its kind. A status names the kind and the event in its code and carries the
 * id and further fields in its text; the singleton turns it into an event on the matching handle.
 * Presenting and dismissing a screen also raise deactivate and activate on the application. The
 * instance comes into being at the first ads() call, so conditions that matter at construction
 * must be set before it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "mahjong/assets/GameAssets.h"
#include "mobile/ads/AdsFixture.h"
#include "mobile/ads/ane/RuderAri.h"
#include "mobile/util/Logger.h"
#include "support/AdObjects.h"
#include "support/AppState.h"

namespace {

using testsupport::AdsFixture;

class RuderAriTest : public AdsFixture {
protected:
    // The first call in a test constructs the instance, since SetUp() has reset it. Construction
    // already opens the extension, sends the log switch and logs the version.
    RuderAri& ads() { return RuderAri::getInstance(); }

    /// Every status each handle receives, as "<handle>:<type>".
    std::vector<std::string> received;
    // Copies of the events, in step with received, so their fields can still be read once the
    // dispatch is over.
    std::vector<SmartAdEvent> events;
    // Listens for six event types. A status of another type leaves no entry, which a test can use
    // to show that it was not translated into one of these.
    void watch(AbstractSmartAd& handle, const std::string& name) {
        for (const char* type : {SmartAdEvent::RECEIVED_AD, SmartAdEvent::NO_FILL,
                                 SmartAdEvent::FAILED_TO_RECEIVE_AD, SmartAdEvent::PRESENT_SCREEN,
                                 SmartAdEvent::DISMISS_SCREEN, SmartAdEvent::LEAVE_APPLICATION}) {
            handle
                .addEventListener(type,
                                  [this, name](events::Event& e) {
                                      received.push_back(name + ":" + e.type());
                                      events.push_back(static_cast<SmartAdEvent&>(e));
                                  })
                .release();
        }
    }
};

TEST_F(RuderAriTest, OpensTheExtensionOnceAndSetsItsLogSwitch) {
    ads();
    EXPECT_EQ(extension->openedIds, std::vector<std::string>{"com.nuvaro.mobile.ane.RuderAri"});
    EXPECT_TRUE(ads().isSupported());
    // The version line is recorded as logPrint, which newCalls() leaves out; that is why it is
    // looked up by name below.
    EXPECT_EQ(newCalls(), std::vector<std::string>{"setLogEnabled"});
    EXPECT_FALSE(arg<bool>(ext().callsOf("setLogEnabled")[0], 0));
    EXPECT_EQ(arg<std::string>(ext().callsOf("logPrint")[0], 2), "version 1.2.26");
    EXPECT_THROW({ RuderAri second; }, std::logic_error);
    // EXPECT_THROW looks at the type alone, so the construction is repeated here to read the
    // message.
    try {
        RuderAri second;
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(
            e.what(),
            "This is a singleton, use getInstance(), do not call the constructor directly.");
    }
}

TEST_F(RuderAriTest, DebuggerBuildsLogNatively) {
    // Must come before the first ads(), because the log switch is sent during construction. The
    // flag makes it true, where the fixture's default phone gives false.
    setDevice("Android Linux", 800, 480, 240, true);
    ads();
    EXPECT_TRUE(arg<bool>(ext().callsOf("setLogEnabled")[0], 0));
}

TEST_F(RuderAriTest, EachKindIsNumberedFromZeroAndStatusesReachOnlyTheirKind) {
    auto banner = ads().createBanner({"b"}, AdSize::BANNER, 60000, "BANNER_INGAME_SP");
    auto inter = ads().createEventBasedInterstitial({"i"}, 5, "SINGLE_PLAYER_FULL_MATCHSTART");
    auto full = ads().createTimeBasedFullscreenAd({"f"}, 3000, false, "SINGLE_PLAYER_FULL_INGAME");
    auto rect = ads().createMediumRect({"m"}, "MEDIUM_RECT");
    // Four handles share id 0, so an id alone does not identify an ad; it takes the origin of the
    // status as well.
    for (int id : {banner->id(), inter->id(), full->id(), rect->id()}) EXPECT_EQ(id, 0);
    watch(*banner, "banner");
    watch(*inter, "interstitial");
    watch(*full, "fullscreen");
    watch(*rect, "rect");

    status("interstitial", "onReceivedAd", 0);
    status("mediumRectAd", "onNoFill", 0);
    status("banner", "onLeaveApplication", 0);
    // An origin that is not the banner, interstitial or medium rect one falls to the fullscreen
    // ads, hence the last entry expected below.
    status("whatever", "onReceivedAd", 0);
    EXPECT_EQ(received,
              (std::vector<std::string>{"interstitial:receivedAd", "rect:noFill",
                                        "banner:leaveApplication", "fullscreen:receivedAd"}));
}

TEST_F(RuderAriTest, CreateCallsCarryTheirArgumentsAndBannersAreEnabledAtOnce) {
    ads();
    // Drops the calls made by construction, so that the next look shows the banner's calls alone.
    newCalls();
    auto banner =
        ads().createBanner({"u1", "u2"}, AdSize::IAB_LEADERBOARD, 60000, "BANNER_INGAME_SP");
    // Enabling is a second call of its own, sent with the new id 0 and true; the create call has
    // no argument for it.
    EXPECT_EQ(newCalls(), (std::vector<std::string>{"createBanner", "setBannerEnabled"}));
    const auto create = ext().callsOf("createBanner")[0];
    EXPECT_EQ(arg<AdUnits>(create, 0), (AdUnits{"u1", "u2"}));
    EXPECT_EQ(arg<std::string>(create, 1), "iabLeaderboard");
    EXPECT_EQ(arg<int>(create, 2), 60000);
    EXPECT_EQ(arg<std::string>(create, 3), "BANNER_INGAME_SP");
    EXPECT_EQ(arg<int>(ext().callsOf("setBannerEnabled")[0], 0), 0);
    EXPECT_TRUE(arg<bool>(ext().callsOf("setBannerEnabled")[0], 1));

    ads().createEventBasedFullscreenAd({"f"}, 9999999, true, "X");
    const auto full = ext().callsOf("createFullscreenAd")[0];
    // Event-based and time-based ads share one extension function. This text tells how the number
    // after it is meant: "eventCount" for a count of events, "timeInterval" for a span of time.
    EXPECT_EQ(arg<std::string>(full, 1), "eventCount");
    EXPECT_EQ(arg<int>(full, 2), 9999999);
    EXPECT_TRUE(arg<bool>(full, 3));
    EXPECT_EQ(arg<std::string>(full, 4), "X");
    ads().createTimeBasedInterstitial({"i"}, 45000, "Y");
    const auto inter = ext().callsOf("createInterstitial")[0];
    EXPECT_EQ(arg<std::string>(inter, 1), "timeInterval");
    EXPECT_EQ(arg<int>(inter, 2), 45000);
}

TEST_F(RuderAriTest, AnswerThatIsNoNumberGivesIdZero) {
    ads().createMediumRect({"m"});
    // From here on the double answers this function with text, while the first rect still got a
    // number. The second would have had id 1 and now has 0; it is still kept in the list next to
    // the first.
    ext().answerWithText.insert("createMediumRect");
    auto second = ads().createMediumRect({"m"});
    EXPECT_EQ(second->id(), 0);
    EXPECT_EQ(ads().mediumRectAds().size(), 2u);
}

TEST_F(RuderAriTest, DecodesTheFieldsOfAStatus) {
    auto banner = ads().createBanner({"b"}, AdSize::BANNER, 1000);
    // A second fullscreen ad is needed so that a status can name id 1 and show that the id picks
    // the handle.
    ads().createEventBasedFullscreenAd({"f"});
    auto full = ads().createEventBasedFullscreenAd({"f"});
    watch(*banner, "banner");
    watch(*full, "fullscreen");
    // The text is split at three underscores, which leaves the single ones in names alone:
    // "0___0___BANNER_INGAME_SP___tagA" gives id 0, view index 0, identifier BANNER_INGAME_SP and
    // tag tagA.
    ext().rawStatus("banner_onReceivedAd", "0___0___BANNER_INGAME_SP___tagA");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type(), "receivedAd");
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[0].adViewIndex, 0);
    EXPECT_EQ(events[0].identifier, "BANNER_INGAME_SP");
    EXPECT_EQ(events[0].adTag, "tagA");
    EXPECT_FALSE(events[0].errorCode.has_value());
    // The adIdentifier printed here is the numeric id, not the identifier field, and a missing
    // error code is printed as null.
    EXPECT_EQ(events[0].toString(),
              "[SmartAdEvent type=receivedAd, adIdentifier=0, adViewIndex: 0, errorCode: null]");

    // A failure carries one field more: error code 3 stands third and moves identifier and tag one
    // place back.
    ext().rawStatus("fullscreenAd_onFailedToReceiveAd",
                    "1___0___3___SINGLE_PLAYER_FULL_INGAME___tagB");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(received.back(), "fullscreen:failedToReceiveAd");
    EXPECT_EQ(events[1].errorCode, std::optional<std::string>("3"));
    EXPECT_EQ(events[1].identifier, "SINGLE_PLAYER_FULL_INGAME");
    EXPECT_EQ(events[1].adTag, "tagB");

    ext().rawStatus("banner_onSomethingNew", "0___x");
    EXPECT_EQ(events.size(), 2u) << "an unknown type goes out under its own text";

    // Fields the status does not carry are absent, not empty.
    ext().rawStatus("banner_onNoFill", "0___0");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].identifier, std::nullopt);
    EXPECT_EQ(events[2].adTag, std::nullopt);
    // The six underscores at the end are two separators with nothing between or after them, so the
    // fields are "0", "0", "" and "".
    ext().rawStatus("banner_onNoFill", "0___0______");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[3].identifier, std::optional<std::string>(""))
        << "an empty field is there, and empty";
}

TEST_F(RuderAriTest, TheVersionIsTheWholeTextOfThePackagedResource) {
    // Kept for putting back below, since the package directory is shared by the process and
    // TearDown() does not restore it.
    const std::filesystem::path packaged = GameAssets::packageDirectory();
    EXPECT_EQ(RuderAri::readVersion(), "1.2.26");
    // The process id in the name keeps test processes running side by side out of each other's
    // directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mahjong-version-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "ads");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(dir / "ads/version", std::ios::binary) << "9.8.7-test";
    testsupport::AppState::setAssetPackageDirectory(dir);
    // Makes the next ads() construct a new instance, which then reads the version from the
    // directory just set.
    testsupport::AppState::resetRuderAri();
    // Copied out so that the packaged directory is back and the temporary one removed before the
    // value is checked.
    const std::string version = ads().VERSION;
    testsupport::AppState::setAssetPackageDirectory(packaged);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(version, "9.8.7-test");
}

TEST_F(RuderAriTest, PresentAndDismissRaiseTheApplicationNotificationsFirst) {
    // Its listeners write into the same list as the application's, which makes the order between
    // the two visible.
    auto inter = ads().createEventBasedInterstitial({"i"});
    inter
        ->addEventListener(SmartAdEvent::PRESENT_SCREEN,
                           [this](events::Event&) { notifications.push_back("present"); })
        .release();
    inter
        ->addEventListener(SmartAdEvent::DISMISS_SCREEN,
                           [this](events::Event&) { notifications.push_back("dismiss"); })
        .release();
    newCalls();
    status("interstitial", "onPresentScreen", 0);
    status("interstitial", "onDismissScreen", 0);
    EXPECT_EQ(notifications,
              (std::vector<std::string>{"deactivate", "present", "activate", "dismiss"}));
    // These are the calls for the whole extension, not pauseInterstitial and resumeInterstitial:
    // one for the application's deactivate, one for its activate.
    EXPECT_EQ(newCalls(), (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(RuderAriTest, StatusOfAnUnknownIdStillSuspendsTheGame) {
    ads().createEventBasedInterstitial({"i"});
    // Only id 0 exists. The notification is raised before the handle is looked up, so the game is
    // suspended although no ad can take the event.
    status("interstitial", "onPresentScreen", 4);
    EXPECT_EQ(notifications, std::vector<std::string>{"deactivate"});
    EXPECT_TRUE(console.contains("invalid interstitial id: 4"));
    console.lines.clear();
    // A negative id suspends the game as well, but is passed over without a message. The console
    // was cleared above so that the line about id 4 cannot fail the last check.
    status("interstitial", "onPresentScreen", -1);
    EXPECT_EQ(notifications.size(), 2u);
    EXPECT_FALSE(console.contains("invalid"));
}

TEST_F(RuderAriTest, DestroyedHandlesKeepTheirNumber) {
    auto first = ads().createBanner({"b"}, AdSize::BANNER, 1000);
    watch(*first, "first");
    // Tells the extension, yet the handle stays in its place: a late status for id 0 still reaches
    // it, and the next banner gets 1. If 0 were given out again, such a status would go to the
    // wrong banner.
    first->destroy();
    EXPECT_EQ(ext().callsOf("destroyBanner").size(), 1u);
    status("banner", "onNoFill", 0);
    EXPECT_EQ(received, std::vector<std::string>{"first:noFill"});
    auto second = ads().createBanner({"b"}, AdSize::BANNER, 1000);
    EXPECT_EQ(second->id(), 1);
}

TEST_F(RuderAriTest, HandleCallsPassTheIdFirst) {
    // Takes id 0, so the rect under test has id 1 and a call that passed a fixed 0 would be
    // noticed.
    ads().createMediumRect({"m"});
    auto rect = ads().createMediumRect({"m"});
    newCalls();
    rect->refresh();
    rect->setPosition(BannerPosition::BOTTOM_RIGHT);
    rect->setOffset(-4, -15);
    rect->setEnabled(true);
    // Repeated on purpose: the same state is sent again, not held back as unchanged.
    rect->setEnabled(true);
    EXPECT_EQ(newCalls(),
              (std::vector<std::string>{"refreshMediumRect", "setPositionForMediumRect",
                                        "setOffsetForMediumRect", "setMediumRectEnabled",
                                        "setMediumRectEnabled"}));
    const auto offset = ext().callsOf("setOffsetForMediumRect")[0];
    EXPECT_EQ(arg<int>(offset, 0), 1);
    EXPECT_EQ(arg<int>(offset, 1), -4);
    EXPECT_EQ(arg<int>(offset, 2), -15);
    EXPECT_EQ(arg<std::string>(ext().callsOf("setPositionForMediumRect")[0], 1), "bottomRight");

    auto full = ads().createEventBasedFullscreenAd({"f"});
    auto inter = ads().createEventBasedInterstitial({"i"});
    newCalls();
    // Runs the same eight calls through the shared interface, while full and inter keep the
    // objects alive. The two kinds end in different extension functions, and several of the
    // interstitial names carry no kind at all, such as setExhibitionInterval.
    for (IFullscreenAd* ad : std::initializer_list<IFullscreenAd*>{full.get(), inter.get()}) {
        ad->registerEventAndTryToShow();
        ad->show();
        ad->pause();
        ad->resume();
        ad->setExhibitionInterval(5);
        ad->setExhibitionEventCount(2);
        ad->setAdUnits({"x"});
        ad->destroy();
    }
    EXPECT_EQ(newCalls(),
              (std::vector<std::string>{
                  "registerEventAndTryToShowFullscreenAd", "showFullscreenAd", "pauseFullscreenAd",
                  "resumeFullscreenAd", "setExhibitionIntervalForFullscreenAd",
                  "setExhibitionEventCountForFullscreenAd", "setAdUnitsForFullscreenAd",
                  "destroyFullscreenAd", "registerEventAndTryToShow", "showInterstitial",
                  "pauseInterstitial", "resumeInterstitial", "setExhibitionInterval",
                  "setExhibitionEventCount", "setAdUnitsForInterstitial", "destroyInterstitial"}));
}

TEST_F(RuderAriTest, Scale2xOnlyOnIOS) {
    auto banner = ads().createBanner({"b"}, AdSize::BANNER, 1000);
    newCalls();
    // On Android the request is dropped whole: the handle's flag stays false, no call goes out,
    // and a log line says why.
    testsupport::AdObjects::setScale2x(*banner, true);
    EXPECT_FALSE(banner->scale2x());
    EXPECT_TRUE(newCalls().empty());
    EXPECT_TRUE(console.contains("scale2x is only supported on iOS"));
    // The device changes under a living banner and the next call obeys it, so the platform is
    // looked up at each call and not fixed at creation.
    setDevice("iOS 7", 1136, 640, 326);
    testsupport::AdObjects::setScale2x(*banner, true);
    EXPECT_TRUE(banner->scale2x());
    EXPECT_EQ(arg<int>(ext().callsOf("scaleBanner")[0], 1), 2);
}

TEST_F(RuderAriTest, WithoutTheExtensionNothingIsCreatedOrSent) {
    // Done before the first ads(), so the singleton never sees a context. ext() must not be used
    // in this test.
    extension->context.reset();
    EXPECT_FALSE(ads().isSupported());
    // Creation answers with null instead of throwing, so a caller has to check the handle before
    // using it.
    EXPECT_EQ(ads().createBanner({"b"}, AdSize::BANNER, 1000), nullptr);
    ads().setAge(31);
    EXPECT_TRUE(console.contains("Error - Extension Context is null"));
    // Nothing is compared here; the test passes if the notification gets through without a context
    // to call.
    application.dispatchEventWith(events::Event::DEACTIVATE);
}

TEST_F(RuderAriTest, OnX86TheGlobalCallsStillReachTheExtension) {
    // Here the context exists, yet the architecture alone makes the extension count as
    // unsupported. Creating ads stops before the extension, while a global call such as setGender
    // goes through, with FEMALE sent as 1.
    testsupport::AppState::cpuArchitecture() = "x86";
    EXPECT_FALSE(ads().isSupported());
    EXPECT_TRUE(ext().callsOf("setLogEnabled").empty()) << "no log switch at construction";
    EXPECT_EQ(ads().createMediumRect({"m"}), nullptr);
    EXPECT_TRUE(ext().callsOf("createMediumRect").empty());
    ads().setGender(Gender::FEMALE);
    EXPECT_EQ(arg<int>(ext().callsOf("setGender")[0], 0), 1);
    application.dispatchEventWith(events::Event::DEACTIVATE);
    // Deactivation does not pause the extension either, unlike on a supported device.
    EXPECT_TRUE(ext().callsOf("pause").empty());
}

TEST_F(RuderAriTest, AgeGoesOutAsBirthYear) {
    ads().setAge(AgeRange::RANGE_25_34);
    // The range 25 to 34 is sent as an age of 31: in a year 2020 the extension would get 1989.
    EXPECT_EQ(arg<int>(ext().callsOf("setBirthYear")[0], 0), RuderAri::currentYear() - 31);
}

TEST_F(RuderAriTest, ErrorsOfTheExtensionReachTheCaller) {
    ext().failing.insert("createInterstitial");
    EXPECT_THROW(ads().createEventBasedInterstitial({"i"}), std::runtime_error);
    // Set only now that the instance exists, because construction itself logs through this
    // function.
    ext().failing.insert("logPrint");
    console.lines.clear();
    // Logging swallows the extension's error, where the create call above lets it through to the
    // caller.
    EXPECT_NO_THROW(Logger::d("T", "line"));
    // The native log's failure is told, and the line still reaches the console.
    EXPECT_EQ(console.lines, (std::vector<std::string>{
                                 "[Logger] the native log failed: logPrint failed", "[T] line"}));
}

}  // namespace
