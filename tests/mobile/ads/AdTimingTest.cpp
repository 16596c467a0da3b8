// The fat-finger countdown of the in-game fullscreen, the medium rectangle and the player's
// targeting answers in "adconf.bin".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "mobile/ads/AdsFixture.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "platform/codec/AmfReader.h"
#include "platform/codec/AmfWriter.h"
#include "platform/codec/Deflate.h"
#include "support/AdAnswers.h"
#include "support/AppState.h"

namespace {

using testsupport::AdsFixture;

// Drives a real controller on the simulated timeline, with the extension's calls recorded and its
// status events sent by the test. Time passes only when a test advances it, so intervals can be
// checked to a tenth of a second.
class AdTimingTest : public AdsFixture {
protected:
    // Builds the controller and advances 1 ms, since the model takes effect on the timeline and
    // not in the constructor. The model may be null. The returned reference is valid until the
    // controller is reset or made again.
    SmartAdController& make(std::shared_ptr<SmartAdModel> model) {
        controller = std::make_unique<SmartAdController>("APP", std::move(model), AdSize::BANNER,
                                                         BannerPosition::BOTTOM_CENTER);
        runtime::Timeline::instance().advance(1);
        return *controller;
    }

    /// An in-game fullscreen in fat-finger mode with an interval of 60 s.
    SmartAdController& fatFinger(int probability = 30) {
        auto m = std::make_shared<SmartAdModel>();
        m->fullBannerTags = {"full"};
        m->setFullBannerType(std::string("TIME_IN_SECONDS"));
        m->setFullBannerValue(60);
        m->fullBannerSize = FullbannerSize::SIZE_300x250;
        // Each attribute has its value first and its name second; the probability is passed as
        // text.
        m->parameters.bannerAttributeConfig = std::vector<BannerAttributeConfig>{
            {"1", "fullscreen_fat_finger", ""},
            {std::to_string(probability), "fullscreen_fat_finger_click_probability", ""}};
        return make(m);
    }

    // A medium rectangle with a load probability in percent: at 0 a draw of 0.5 does not load it,
    // and only a forced preload does.
    SmartAdController& mediumRect(int probability = 100) {
        auto m = std::make_shared<SmartAdModel>();
        m->mediumRectTags = {"m"};
        m->mediumRectProbability = probability;
        return make(m);
    }

    // The timeline counts in milliseconds, so 59.9 s becomes 59900.
    static void advanceSeconds(double s) { runtime::Timeline::instance().advance(s * 1000); }

    // Undoes the file's two layers, raw deflate around an AMF object. Gives null when there is no
    // file, so a test that is unsure asserts the record first.
    amf::ObjectPtr stored() {
        auto bytes = runtime::Storage::instance().read("adconf.bin");
        if (!bytes) return nullptr;
        return amf::decode(codec::inflateRaw(*bytes)).asObject();
    }
    // Writes a record in the same format as stored() reads. It has to come before whatever first
    // loads the answers or the countdown.
    static void store(amf::ObjectPtr record) {
        const auto bytes = codec::deflateRaw(amf::encode(amf::Value(record)));
        runtime::Storage::instance().writeAtomic("adconf.bin", bytes);
    }
    // The time left in milliseconds; a record must already have been written.
    double storedRemainder() { return stored()->get("fs_remaining")->asNumber(); }

    std::unique_ptr<SmartAdController> controller;
};

// The limit is inclusive: 0.30 gives 30, which is not above 30, so the ad waits for a player
// event. 0.301 gives 30.099999999999998, just above, and the ad is shown as soon as the interval
// ends.
TEST_F(AdTimingTest, ADrawAtMostTheProbabilityWaitsForTheNextPlayerEvent) {
    struct Case {
        double draw;  // of [0, 1): x = draw * 100
        bool waits;
        const char* logged;  // the draw as the log line writes it
    } cases[] = {{0.125, true, "value: 12.5"},
                 {0.30, true, "value: 30"},
                 {0.301, false, "value: 30.099999999999998"}};
    for (const auto& c : cases) {
        // Every case starts from a fresh fixture, so neither call counts nor log lines carry over.
        TearDown();
        SetUp();
        auto& ctl = fatFinger(30);
        // Queued before the interval ends, because that is when the draw is taken.
        draws({c.draw});
        advanceSeconds(59.9);
        EXPECT_EQ(ext().count("showFullscreenAd"), 0u);
        advanceSeconds(0.2);
        // The timer stops in both cases; waiting for an event is a state of its own, not a running
        // countdown.
        EXPECT_FALSE(ctl.fullscreenTimerRunning());
        EXPECT_EQ(ctl.fullscreenDue(), c.waits) << c.draw;
        EXPECT_TRUE(console.contains(std::string("probability: 30, ") + c.logged)) << c.draw;
        EXPECT_EQ(ext().count("showFullscreenAd"), c.waits ? 0u : 1u) << c.draw;
        // Shows the waiting ad in the first two cases; in the third the ad was already requested,
        // so the count stays at 1.
        ctl.registerEventAndTryToShow();
        EXPECT_EQ(ext().count("showFullscreenAd"), 1u) << c.draw;
        // The controller goes before the next round tears down the fixture beneath it.
        controller.reset();
    }
}

TEST_F(AdTimingTest, DismissalStartsAFullInterval) {
    auto& ctl = fatFinger(100);
    draws({0.5});
    advanceSeconds(60);
    ASSERT_TRUE(ctl.fullscreenDue());
    ctl.registerEventAndTryToShow();
    EXPECT_EQ(ext().count("showFullscreenAd"), 1u);
    // Asking for the ad does not clear the due state; that takes the extension's report that the
    // ad was presented and closed.
    ctl.registerEventAndTryToShow();
    EXPECT_EQ(ext().count("showFullscreenAd"), 2u) << "each event tries again while due";
    EXPECT_EQ(ext().count("registerEventAndTryToShowFullscreenAd"), 0u);

    status("fullscreenAd", "onPresentScreen", 0, "SINGLE_PLAYER_FULL_INGAME");
    EXPECT_TRUE(ctl.showingFullscreen());
    // The deactivation comes before the ad counts as showing: its interval has run out.
    EXPECT_LE(storedRemainder(), 0);
    // Time spent looking at the ad must not count towards the next interval.
    advanceSeconds(100);
    status("fullscreenAd", "onDismissScreen", 0, "SINGLE_PLAYER_FULL_INGAME");
    EXPECT_FALSE(ctl.showingFullscreen());
    EXPECT_FALSE(ctl.fullscreenDue());
    EXPECT_TRUE(ctl.fullscreenTimerRunning());
    // The new countdown takes a draw of its own when it ends.
    draws({0.5});
    advanceSeconds(59.9);
    EXPECT_FALSE(ctl.fullscreenDue());
    advanceSeconds(0.1);
    EXPECT_TRUE(ctl.fullscreenDue());
    // Not due: the event goes to the extension's own count, which never reaches 9999999.
    status("fullscreenAd", "onPresentScreen", 0);
    status("fullscreenAd", "onDismissScreen", 0);
    ctl.registerEventAndTryToShow();
    EXPECT_EQ(ext().count("registerEventAndTryToShowFullscreenAd"), 1u);
}

TEST_F(AdTimingTest, TheRemainderSurvivesDeactivationAndTheRun) {
    auto& ctl = fatFinger(100);
    advanceSeconds(20);
    application.dispatchEventWith(events::Event::DEACTIVATE);
    EXPECT_FALSE(ctl.fullscreenTimerRunning());
    // 60 s less the 20 s played is 40 s. The tolerance of 2 ms covers the small step make() takes.
    EXPECT_NEAR(storedRemainder(), 40000, 2);
    // The countdown stands still while the app is inactive; otherwise these 500 s would use up the
    // whole interval.
    advanceSeconds(500);  // away
    application.dispatchEventWith(events::Event::ACTIVATE);
    EXPECT_TRUE(ctl.fullscreenTimerRunning());
    advanceSeconds(10);
    application.dispatchEventWith(events::Event::DEACTIVATE);
    // Another 10 s of play leave 30 s, so the ad is due between the 29.9 s and 30.1 s checked
    // below.
    EXPECT_NEAR(storedRemainder(), 30000, 2);
    application.dispatchEventWith(events::Event::ACTIVATE);
    draws({0.5});
    advanceSeconds(29.9);
    EXPECT_FALSE(ctl.fullscreenDue());
    advanceSeconds(0.2);
    EXPECT_TRUE(ctl.fullscreenDue());

    // The next run arms with the stored remainder.
    controller.reset();
    // This state outlives the controller, so it is cleared by hand to imitate a new start, and the
    // application has to be set again.
    testsupport::AppState::resetRuderAri();
    RuderAri::setApplication(&application);
    testsupport::AdAnswers::info().reset();
    // The existing record is edited rather than replaced, so its other fields stay as they were
    // written.
    auto stale = stored();
    stale->set("fs_remaining", amf::Value(40000.0));
    store(stale);
    auto& next = fatFinger(100);
    advanceSeconds(10);
    application.dispatchEventWith(events::Event::DEACTIVATE);
    // 40 s stored less 10 s played gives 30 s; a countdown that ignored the file would have 50 s
    // left.
    EXPECT_NEAR(storedRemainder(), 30000, 2);
    (void)next;
}

TEST_F(AdTimingTest, LeavingTheAppWhileTheAdShowsStoresNothingLeft) {
    auto& ctl = fatFinger(100);
    draws({0.5});
    advanceSeconds(60);
    ctl.registerEventAndTryToShow();
    status("fullscreenAd", "onPresentScreen", 0, "SINGLE_PLAYER_FULL_INGAME");
    application.dispatchEventWith(events::Event::DEACTIVATE);  // the app goes away
    // Exactly zero, and no share of a new interval, because the next countdown has not started
    // while the ad is open.
    EXPECT_DOUBLE_EQ(storedRemainder(), 0);
    application.dispatchEventWith(events::Event::ACTIVATE);
    // Coming back to the app normally restarts the countdown, but here the ad is still showing, so
    // its dismissal does that.
    EXPECT_FALSE(ctl.fullscreenTimerRunning()) << "nothing until the ad is closed";
    status("fullscreenAd", "onDismissScreen", 0, "SINGLE_PLAYER_FULL_INGAME");
    EXPECT_TRUE(ctl.fullscreenTimerRunning());
}

// Such a remainder is what a run leaves behind when the app is quit during an ad. Starting from it
// directly would make the next ad due at once, so the full 60 s are used instead.
TEST_F(AdTimingTest, AStoredRemainderOfZeroOrLessWaitsTheFullInterval) {
    for (double remainder : {0.0, -5000.0}) {
        TearDown();
        SetUp();
        // The keys fsremaining and fs_remaining are different fields; the countdown takes its
        // remainder from the second.
        store(amf::Object::anonymous({{"fsremaining", amf::Value(0)},
                                      {"age", amf::Value(-1)},
                                      {"gender", amf::Value(-1)},
                                      {"fs_remaining", amf::Value(remainder)}}));
        auto& ctl = fatFinger(100);
        draws({0.5});
        advanceSeconds(59.9);
        EXPECT_FALSE(ctl.fullscreenDue()) << remainder;
        advanceSeconds(0.2);
        EXPECT_TRUE(ctl.fullscreenDue()) << remainder;
        controller.reset();
    }
}

TEST_F(AdTimingTest, AMatchFullscreenPausesTheCountdown) {
    auto m = std::make_shared<SmartAdModel>();
    m->fullBannerTags = {"full"};
    m->setFullBannerType(std::string("TIME_IN_SECONDS"));
    m->setFullBannerValue(60);
    m->fullBannerSize = FullbannerSize::SIZE_300x250;
    // No click probability is configured here, so the test uses a draw of 0, the lowest there is.
    m->parameters.bannerAttributeConfig =
        std::vector<BannerAttributeConfig>{{"1", "fullscreen_fat_finger", ""}};
    m->matchEndInterstitialTagsSP = {"e"};
    m->matchEndInterstitialSizeSP = FullbannerSize::INTERSTITIAL;
    auto& ctl = make(m);
    advanceSeconds(15);
    status("interstitial", "onPresentScreen", 0, "SINGLE_PLAYER_FULL_MATCHEND");
    EXPECT_FALSE(ctl.fullscreenTimerRunning());
    // 15 s were used before the match-end ad, and these 30 s do not count. 45 s remain, which the
    // steps of 44.9 s and 0.2 s close in on.
    advanceSeconds(30);
    status("interstitial", "onDismissScreen", 0, "SINGLE_PLAYER_FULL_MATCHEND");
    EXPECT_TRUE(ctl.fullscreenTimerRunning());
    draws({0.0});
    advanceSeconds(44.9);
    EXPECT_FALSE(ctl.fullscreenDue());
    advanceSeconds(0.2);
    EXPECT_TRUE(ctl.fullscreenDue()) << "the interval went on from 45 s left";
}

TEST_F(AdTimingTest, MediumRectLoadsByProbabilityOrForce) {
    // At probability 0 the draw of 0.5 stands for 50 and is too high, so the plain preload asks
    // for nothing.
    auto& ctl = mediumRect(0);
    draws({0.5});
    ctl.preloadMediumRect();
    EXPECT_EQ(ext().count("refreshMediumRect"), 0u);
    ctl.preloadMediumRect(true);
    EXPECT_EQ(ext().count("refreshMediumRect"), 1u);
    // A forced preload skips the draw but not the check for a load in progress; the count of 2
    // further down shows that this call sent no request.
    ctl.preloadMediumRect(true);
    EXPECT_TRUE(console.contains("preloadMediumRect: already loading"));
    status("mediumRectAd", "onNoFill", 0, "MEDIUM_RECT");
    EXPECT_FALSE(ctl.mediumRectIsLoading());
    // With nothing loaded, showing is refused by the return value.
    EXPECT_FALSE(ctl.showMediumRect(0.1));
    ctl.preloadMediumRect(true);
    EXPECT_EQ(ext().count("refreshMediumRect"), 2u);
    status("mediumRectAd", "onReceivedAd", 0, "MEDIUM_RECT");
    EXPECT_TRUE(ctl.mediumRectAvailable());
    // An ad that is ready is kept, even when the preload is forced.
    ctl.preloadMediumRect(true);
    EXPECT_TRUE(console.contains("preloadMediumRect: ad already loaded"));
}

// Either ending has to clear the loading state, or each later preload would be turned away as
// already loading.
TEST_F(AdTimingTest, AFailedOrEmptyMediumRectLoadEndsTheLoading) {
    for (const char* ending : {"onNoFill", "onFailedToReceiveAd"}) {
        SCOPED_TRACE(ending);
        TearDown();
        SetUp();
        auto& ctl = mediumRect(0);
        ctl.preloadMediumRect(true);
        ASSERT_TRUE(ctl.mediumRectIsLoading());
        status("mediumRectAd", ending, 0, "MEDIUM_RECT");
        EXPECT_FALSE(ctl.mediumRectIsLoading());
        EXPECT_FALSE(ctl.mediumRectAvailable());
        ctl.preloadMediumRect(true);
        EXPECT_EQ(ext().count("refreshMediumRect"), 2u) << "the next load is asked for";
    }
}

TEST_F(AdTimingTest, MediumRectShowsAfterItsDelayOnTheFrameClock) {
    auto& ctl = mediumRect();
    ctl.preloadMediumRect(true);
    status("mediumRectAd", "onReceivedAd", 0, "MEDIUM_RECT");
    // Drops the calls made so far, so the checks below see only what showing causes.
    newCalls();
    // True means the show was accepted; the extension is not called until the delay has passed.
    EXPECT_TRUE(ctl.showMediumRect(0.1));
    EXPECT_TRUE(console.contains("showMediumRect - will show in 0.1 seconds"));
    EXPECT_TRUE(newCalls().empty());
    runtime::Timeline::instance().frameClock().setRunning(false);
    // Ten times the delay passes on the timeline, but the delay is counted on the stopped frame
    // clock and does not move.
    advanceSeconds(1);
    EXPECT_TRUE(newCalls().empty()) << "the frame clock stands while rendering is stopped";
    runtime::Timeline::instance().frameClock().setRunning(true);
    advanceSeconds(0.1);
    EXPECT_EQ(newCalls(), std::vector<std::string>{"setMediumRectEnabled"});
    EXPECT_TRUE(arg<bool>(ext().callsOf("setMediumRectEnabled").back(), 1));
    // Showing uses up the loaded ad, so another preload is needed before the next one.
    EXPECT_FALSE(ctl.mediumRectAvailable());
    ctl.hideMediumRect();
    EXPECT_FALSE(arg<bool>(ext().callsOf("setMediumRectEnabled").back(), 1));
}

TEST_F(AdTimingTest, MediumRectPositionSetBeforeTheConfigurationIsKept) {
    auto m = std::make_shared<SmartAdModel>();
    m->mediumRectTags = {"m"};
    // Built without make(), which would advance the timeline and let the model take effect before
    // the position is set.
    controller = std::make_unique<SmartAdController>("APP", m, AdSize::BANNER,
                                                     BannerPosition::BOTTOM_CENTER);
    controller->setMediumRectPosition(-4, -15, BannerPosition::BOTTOM_RIGHT);
    runtime::Timeline::instance().advance(1);
    ASSERT_TRUE(controller->mediumRect());
    EXPECT_EQ(arg<std::string>(ext().callsOf("setPositionForMediumRect").at(0), 1), "bottomRight");
    // Without a position only the offset is sent, so the count of position calls stays at 1 and
    // bottomRight remains in force.
    controller->setMediumRectPosition(3, 4, std::nullopt);
    EXPECT_EQ(ext().count("setPositionForMediumRect"), 1u);
    EXPECT_EQ(arg<int>(ext().callsOf("setOffsetForMediumRect").back(), 2), 4);
}

TEST_F(AdTimingTest, FirstStartWritesTheDefaultRecord) {
    // Even without a model the controller creates the file, with -1 for both answers.
    make(nullptr);
    auto record = stored();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->get("age")->asInteger(), -1);
    EXPECT_EQ(record->get("gender")->asInteger(), -1);
    EXPECT_EQ(record->get("fsremaining")->asInteger(), 0);
    EXPECT_FALSE(SmartAdController::isAgeAvailable());
    EXPECT_FALSE(SmartAdController::isGenderAvailable());
    EXPECT_TRUE(console.contains("No previous fat finger save file, creating"));
}

TEST_F(AdTimingTest, AnswersAreStoredAndSent) {
    SmartAdController::setAge(AgeRange::RANGE_25_34);
    // The range is stored as one representative age, 31, and the birth year sent to the extension
    // is worked out from it.
    EXPECT_EQ(stored()->get("age")->asInteger(), 31);
    EXPECT_TRUE(SmartAdController::isAgeAvailable());
    EXPECT_EQ(arg<int>(ext().callsOf("setBirthYear").at(0), 0), AgeRange::birthYear(31));
    SmartAdController::setGender(Gender::MALE);
    EXPECT_TRUE(SmartAdController::isGenderAvailable());
    // MALE is stored as 0, a real answer; that is why unanswered has to be -1 and not 0.
    EXPECT_EQ(stored()->get("gender")->asInteger(), 0);
    EXPECT_EQ(arg<int>(ext().callsOf("setGender").at(0), 0), 0);
    EXPECT_EQ(testsupport::AdAnswers::storedAge(), 31);
    EXPECT_EQ(testsupport::AdAnswers::storedGender(), 0);
    // Clears the answers held in memory, so the next read has to come from the file.
    testsupport::AdAnswers::forget();
    EXPECT_EQ(testsupport::AdAnswers::storedAge(), 31) << "the file keeps them";
}

TEST_F(AdTimingTest, MissingOrOddAnswersBecomeUnanswered) {
    // The record has no gender, and its age of 0 is no valid answer; reading the answers writes
    // both back as -1.
    store(amf::Object::anonymous({{"age", amf::Value(0)}}));
    EXPECT_FALSE(SmartAdController::isGenderAvailable());
    EXPECT_EQ(stored()->get("gender")->asInteger(), -1);
    EXPECT_FALSE(SmartAdController::isAgeAvailable());
    EXPECT_EQ(stored()->get("age")->asInteger(), -1);
    store(amf::Object::anonymous({{"age", amf::Value("x")}, {"gender", amf::Value(1)}}));
    // The answers loaded above are still in memory and would hide the new record without this.
    testsupport::AdAnswers::info().reset();
    EXPECT_FALSE(SmartAdController::isAgeAvailable());
    EXPECT_TRUE(SmartAdController::isGenderAvailable());
}

TEST_F(AdTimingTest, ADamagedFileCountsAsMissing) {
    // These bytes do not decode to a record, so the start goes on as if there were no file and
    // writes the defaults.
    const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    runtime::Storage::instance().writeAtomic("adconf.bin", junk);
    make(nullptr);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->get("age")->asInteger(), -1);
}

TEST_F(AdTimingTest, AFileThatCannotBeReadIsNeverWritten) {
    // A named pipe in its place: it cannot be read, yet a rename would replace it.
    ASSERT_EQ(::mkfifo(runtime::Storage::instance().pathOf("adconf.bin").c_str(), 0600), 0);
    make(nullptr);
    EXPECT_TRUE(console.contains("adconf.bin cannot be read"));
    EXPECT_FALSE(SmartAdController::isAgeAvailable());
    // The answer still counts for this run; only writing it to the file is left out.
    SmartAdController::setAge(AgeRange::RANGE_25_34);
    EXPECT_EQ(testsupport::AdAnswers::storedAge(), 31) << "kept in memory for the run";
    // The pipe is still there after a start and an answer, so neither replaced it, and the next
    // check shows it was not moved aside either.
    EXPECT_TRUE(std::filesystem::is_fifo(runtime::Storage::instance().pathOf("adconf.bin")));
    EXPECT_FALSE(runtime::Storage::instance().exists("adconf.bin.bad"));
}

TEST_F(AdTimingTest, StoredAnswersBeyondTheIntRangeAreClamped) {
    // Converting such doubles to int directly is undefined in C++, so they are limited to the int
    // range first. The gender then becomes a negative number and counts as unanswered.
    store(amf::Object::anonymous({{"age", amf::Value(1e300)}, {"gender", amf::Value(-1e300)}}));
    EXPECT_EQ(testsupport::AdAnswers::storedAge(), INT_MAX);
    EXPECT_EQ(testsupport::AdAnswers::storedGender(), INT_MIN);
    EXPECT_FALSE(SmartAdController::isGenderAvailable());
}

TEST_F(AdTimingTest, AnswersAreStoredWithoutTheExtension) {
    // With the extension's context gone there is nobody to send the answer to, but it must still
    // reach memory and the file.
    extension->context.reset();
    SmartAdController::setAge(AgeRange::RANGE_65_MORE);
    EXPECT_TRUE(SmartAdController::isAgeAvailable());
    EXPECT_EQ(stored()->get("age")->asInteger(), 65);
}

}  // namespace
