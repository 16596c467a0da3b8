/*
 * Drives the cross-promotion component through its surroundings: the tests answer its recorded
 * HTTP requests by hand, move the clock, tap the stage, and then check the stored records, bus
 * events, opened links and display objects. A run normally goes in a fixed order: start sends the
 * campaign request, the campaign reply is stored and asks for the picture, the decoded picture is
 * stored, and a visit may then show the panel. The store outlives the component, so a second start
 * within a test acts as a restart of the app with what the first one kept. The request log and the
 * heard events also run on across starts, which is why some tests clear them or count from an
 * earlier value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mobile/crosspromotion/ImageCache.h"
#include "mobile/crosspromotion/PromotionFixture.h"
#include "mobile/sharedObject/SharedObjectStore.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "support/PlatformState.h"

namespace {

using testsupport::solidPng;

class CrosspromotionTest : public testsupport::PromotionFixture {
protected:
    // Reads the record from the store instead of asking the component, so a test sees what the
    // next start will find. Call it again after a showing or a reply: a pointer taken earlier is
    // not relied on to follow the change. Null means nothing is stored.
    std::shared_ptr<Campain> storedCampain() {
        return SharedObjectStore(Crosspromotion::kStoreName).readObject<Campain>("campain");
    }
    // The key is the literal text "null". The damaged-picture test writes under the same key, so
    // the two must change together.
    std::shared_ptr<ImageCache> storedPicture() {
        return SharedObjectStore(Crosspromotion::kStoreName).readObject<ImageCache>("null");
    }
    // Counts the visits that showed the panel. A shown panel is closed and its slide-out finished
    // before the next visit, so no visit meets a panel still on the stage; a refused visit needs
    // no closing.
    int showingsOver(int visits) {
        int shown = 0;
        for (int i = 0; i < visits; ++i) {
            if (visit()) {
                ++shown;
                closeByBackground();
            }
        }
        return shown;
    }
};

TEST_F(CrosspromotionTest, TheRequestAsksForThisAppAndLanguageUnencoded) {
    start();
    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(http->sent[0].request.method, "GET");
    EXPECT_EQ(http->sent[0].request.url,
              "https://promo.test/site/crosspromotion/getCampaign?applicationName="
              "VURODOR_UZUDOVA_RODUR&locale=en&version=1.0");
    EXPECT_EQ(console.lines.front(), "#CROSSPROMOTION : Crosspromotion init");
}

TEST_F(CrosspromotionTest, WithoutAHostNothingIsAskedFor) {
    // Replaces the fixture's host setting. It has to come before the start, because the component
    // sends its request while it is being constructed.
    testsupport::PlatformState::setSettings({});
    start();
    EXPECT_TRUE(http->sent.empty());
}

TEST_F(CrosspromotionTest, TheFirstStartShowsNothingAndTheNextVisitShowsTheNewCampaign) {
    start();
    EXPECT_FALSE(visit());  // the home screen comes before the reply
    // Taken after the visit, which moves the clock by 0.6 seconds, and right before the reply,
    // which does not move it, so the stored date can be compared exactly.
    const double receivedAt = double(runtime::WallClock::nowMs());
    answerCampaign(campaign("7", 0, 3));
    auto held = storedCampain();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->id, "7");
    EXPECT_EQ(held->updateDateToShow, receivedAt);
    EXPECT_EQ(held->currentVisualization, 0);
    // The campaign reply itself triggers the picture request, so that is now the last one sent.
    EXPECT_EQ(http->sent.back().request.url, "https://img.test/a.png");
    EXPECT_FALSE(visit());  // the picture is not there yet
    EXPECT_TRUE(console.contains("#CROSSPROMOTION : the campaign picture is not loaded"));

    answerPicture(solidPng(400, 300, 0xFF3366CC));
    auto picture = storedPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 400u);
    EXPECT_EQ(picture->height, 300u);
    const auto& bytes = picture->pixels.asByteArray()->bytes;
    ASSERT_EQ(bytes.size(), 400u * 300 * 4);
    // Pixels are stored with alpha first: 0xFF3366CC becomes the bytes FF 33 66 CC.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4)),
              (std::vector<std::uint8_t>{0xFF, 0x33, 0x66, 0xCC}));

    // Five seconds separate the receipt from the showing, so the last check proves that a showing
    // writes its own date over the receipt's.
    runtime::Timeline::instance().advance(5000);
    // Called directly because visit() would run the clock on by 0.6 seconds and the stored date
    // would no longer equal the current time.
    promo->showPromotion();
    EXPECT_TRUE(promo->isShown());
    EXPECT_EQ(heard, std::vector<std::string>{"promo_showed"});
    held = storedCampain();
    EXPECT_EQ(held->currentVisualization, 1);
    EXPECT_EQ(held->updateDateToShow, double(runtime::WallClock::nowMs()));
}

TEST_F(CrosspromotionTest, TheNextShowingWaitsForTheInterval) {
    startWith(campaign("7", 2, 9));
    EXPECT_FALSE(visit());
    // The first visit already used 0.6 seconds, so this lands about 0.4 seconds short of two days
    // after the receipt. The refused visit and the next second then carry the clock past the mark.
    runtime::Timeline::instance().advance(2 * kDayMs - 1000);
    EXPECT_FALSE(visit());
    runtime::Timeline::instance().advance(1000);
    EXPECT_TRUE(visit());
    closeByBackground();
    // Two days from this showing, not from the receipt.
    runtime::Timeline::instance().advance(kDayMs);
    EXPECT_FALSE(visit());
    runtime::Timeline::instance().advance(kDayMs);
    EXPECT_TRUE(visit());
}

TEST_F(CrosspromotionTest, TheLimitCountsTheShowingsAfterTheFirst) {
    struct Case {
        int limit;
        int showings;
    };
    // A showing is allowed while the count of earlier ones is not above the limit. With a limit of
    // 3 the panel shows at counts 0, 1, 2 and 3, which makes four; with 0 it shows once. Eight
    // visits are enough to see the refusals that follow.
    for (const Case& c : {Case{0, 1}, Case{3, 4}}) {
        SharedObjectStore(Crosspromotion::kStoreName).clear();
        heard.clear();
        startWith(campaign("c" + std::to_string(c.limit), 0, c.limit));
        EXPECT_EQ(showingsOver(8), c.showings) << c.limit;
    }
}

TEST_F(CrosspromotionTest, AnEmptyReplyStoresTheBlankCampaignForTheNextStart) {
    startWith(campaign("7", 0, 5));
    start();
    answerCampaign("");
    // This run keeps the campaign it had.
    EXPECT_EQ(promo->campain().id, "7");
    auto blank = storedCampain();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->id, "-1");
    // A limit of 0 would still grant one showing, so the blank campaign has to carry a limit below
    // it.
    EXPECT_EQ(blank->maxVisualization, -1);

    start();  // the next start holds the blank campaign: the picture is never shown again
    // The old picture is still held, so the refusal that follows comes from the campaign and not
    // from a missing picture.
    EXPECT_TRUE(promo->hasPicture());
    EXPECT_FALSE(visit());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(CrosspromotionTest, ANewVersionOfTheSameCampaignRestartsTheCountAndItsPicture) {
    startWith(campaign("7", 0, 1, "https://img.test/a.png", 1), 0xFF0000FF);
    EXPECT_EQ(showingsOver(3), 2);
    const double lastShowing = storedCampain()->updateDateToShow;

    runtime::Timeline::instance().advance(60000);
    start();
    // The id stays "7"; the lastUpdate going from 1 to 2 is what makes this a new version.
    answerCampaign(campaign("7", 0, 1, "https://img.test/b.png", 2));
    auto held = storedCampain();
    EXPECT_EQ(held->currentVisualization, 0);
    EXPECT_EQ(held->lastUpdate, 2);
    // The count starts again but the date does not, so an interval would still run from the last
    // showing of the old version.
    EXPECT_EQ(held->updateDateToShow, lastShowing);
    EXPECT_EQ(http->sent.back().request.url, "https://img.test/b.png");
    answerPicture(solidPng(200, 100, 0xFF00FF00));
    EXPECT_EQ(storedPicture()->width, 200u);
    EXPECT_EQ(showingsOver(3), 2);
}

TEST_F(CrosspromotionTest, TheSameVersionAgainChangesNothing) {
    startWith(campaign("7", 0, 5));
    showingsOver(1);
    start();
    answerCampaign(campaign("7", 0, 5));
    // A count of 1 shows that the reply did not reset the record. The request log covers both
    // starts, so one picture request means the second start sent none.
    EXPECT_EQ(storedCampain()->currentVisualization, 1);
    EXPECT_EQ(requestsTo(".png"), 1);
}

TEST_F(CrosspromotionTest, ANewCampaignReplacesTheOldAndItsPicture) {
    startWith(campaign("7", 0, 5), 0xFF0000FF);
    showingsOver(2);
    start();
    answerCampaign(campaign("8", 0, 5, "https://img.test/new.png"));
    EXPECT_EQ(storedCampain()->id, "8");
    EXPECT_EQ(storedCampain()->currentVisualization, 0);
    answerPicture(solidPng(300, 300, 0xFF00FF00));
    ASSERT_TRUE(visit());
    // The first picture was 400 wide and this one is 300, so the width tells which of them is on
    // the panel.
    EXPECT_DOUBLE_EQ(promo->pictureImage()->texture()->width(), 300);
}

TEST_F(CrosspromotionTest, TheLastUpdateWrapsTo32Bits) {
    start();
    // 4294967296 is 2 to the power 32, so the low 32 bits of the sum are 12.
    answerCampaign(campaign("7", 0, 5, "https://img.test/a.png", 4294967296LL + 12));
    EXPECT_EQ(storedCampain()->lastUpdate, 12);
}

TEST_F(CrosspromotionTest, TheDarkBackgroundClosesOnceWithoutOpeningTheLink) {
    startWith(campaign("7", 0, 5));
    ASSERT_TRUE(visit());
    // The 400 x 300 picture covers about x 113 to 455 and y 32 to 288 in stage units, so a tap at
    // (5, 5) falls on the dark background.
    tapAt(5, 5);
    EXPECT_FALSE(promo->isShown());
    runFor(0.2);
    tapAt(5, 5);  // during the slide-out
    runFor(0.29);
    // The panel counts as hidden from the tap on, but promo_closed waits for the end of the
    // slide-out. At 0.49 seconds it has not been sent and at 0.51 it has, so the second tap
    // neither restarted the slide nor sent an event of its own.
    EXPECT_EQ(heard, std::vector<std::string>{"promo_showed"});
    runFor(0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"promo_showed", "promo_closed"}));
    runFor(1);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(urls->opened.empty());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(CrosspromotionTest, ThePictureOpensTheLinkAndTheCloseButtonOnlyCloses) {
    startWith(campaign("7", 0, 5));
    ASSERT_TRUE(visit());
    tapAt(284, 160);
    EXPECT_EQ(urls->opened, std::vector<std::string>{"market://details?id=other.game"});
    EXPECT_EQ(heard, (std::vector<std::string>{"promo_showed", "promo_clicked"}));
    // Lets the slide-out finish so that the next visit starts with an empty stage.
    runFor(0.6);

    ASSERT_TRUE(visit());
    const auto button = promo->closeButton()->getBounds(stage.get());
    tapAt(button.x + button.width / 2, button.y + button.height / 2);
    runFor(0.6);
    // The button overlaps the picture's corner, so the unchanged count shows that the button takes
    // the tap and the picture under it does not.
    EXPECT_EQ(urls->opened.size(), 1u);
    EXPECT_EQ(heard.back(), "promo_closed");
}

// The ad mediator counts every touch that reaches the stage as a player event; touches of the
// panel, wherever on it they fall, are the panel's alone.
TEST_F(CrosspromotionTest, TouchesOnThePanelNeverReachTheStage) {
    int reachedStage = 0;
    stage->addEventListener(display::TouchEvent::TOUCH, [&](events::Event&) { ++reachedStage; })
        .release();
    startWith(campaign("7", 0, 5));
    struct Where {
        const char* what;
        // A function and not a fixed point, because the close button's bounds can be asked for
        // only once the panel is shown; it is called after the visit.
        std::function<display::Point()> point;
    };
    const std::vector<Where> places = {
        {"the dark background",
         [] {
             return display::Point{5, 5};
         }},
        {"the close button",
         [this] {
             const auto b = promo->closeButton()->getBounds(stage.get());
             return display::Point{b.x + b.width / 2, b.y + b.height / 2};
         }},
        {"the picture",
         [] {
             return display::Point{284, 160};
         }},
    };
    for (const auto& place : places) {
        ASSERT_TRUE(visit()) << place.what;
        const display::Point p = place.point();
        tapAt(p.x, p.y);
        EXPECT_FALSE(promo->isShown()) << place.what;
        EXPECT_EQ(reachedStage, 0) << place.what;
        runFor(0.6);
    }
    tapAt(5, 5);
    EXPECT_GT(reachedStage, 0) << "with the panel gone the stage hears touches again";
}

TEST_F(CrosspromotionTest, OnlyWebAndStoreLinksAreOpened) {
    start();
    std::string json = campaign("7", 0, 5);
    // 30 is the exact length of the fixture's link, so the JSON quotes around it stay in place. If
    // the link in campaign() changes, this text and length must change too, or find() returns npos
    // and replace() throws.
    json.replace(json.find("market://details?id=other.game"), 30, "file:///etc/passwd");
    answerCampaign(json);
    answerPicture(solidPng(400, 300, 0xFF3366CC));
    ASSERT_TRUE(visit());
    tapAt(284, 160);
    EXPECT_TRUE(urls->opened.empty());
    // The tap closes the panel even though the link was refused.
    EXPECT_FALSE(promo->isShown());
}

TEST_F(CrosspromotionTest, ThePanelIsLaidOutOnTheNativeStage) {
    startWith(campaign("7", 0, 5));
    ASSERT_TRUE(visit());
    // 400 x 300 pixels on 1136 x 640: s = 0.8 x 640 / 300, centred; 2 pixels per unit.
    const double s = 0.8 * 640 / 300;
    const auto picture = promo->pictureImage()->getBounds(stage.get());
    EXPECT_NEAR(picture.width, 400 * s / 2, 1e-6);
    EXPECT_NEAR(picture.height, 300 * s / 2, 1e-6);
    // One half of the divisor centres the picture and the other turns pixels into stage units:
    // (1136 - 682.67) / 4 is about 113.33.
    EXPECT_NEAR(picture.x, (1136 - 400 * s) / 4, 1e-6);
    EXPECT_NEAR(picture.y, (640 - 300 * s) / 4, 1e-6);
    // The button's unscaled 60 pixels centred on the corner, then scaled by min(s, 1) = 1.
    const auto button = promo->closeButton()->getBounds(stage.get());
    // The button is 30 units wide, so its left edge lies 15 units before the picture's right edge,
    // and its centre on the top right corner.
    EXPECT_NEAR(button.x, picture.right() - 15, 1e-6);
    EXPECT_NEAR(button.y, picture.y - 15, 1e-6);
    EXPECT_NEAR(button.width, 30, 1e-6);
    EXPECT_NEAR(promo->background()->alpha(), 0.8, 1e-9);
    EXPECT_NEAR(promo->container()->y(), 0, 1e-9);
}

TEST_F(CrosspromotionTest, ThePanelSlidesInFromBelow) {
    startWith(campaign("7", 0, 5));
    promo->showPromotion();
    // 320 units is the full stage height, so the panel starts just below the screen, already in
    // place before any frame has run.
    EXPECT_DOUBLE_EQ(promo->container()->y(), 320);
    runFor(0.25);
    EXPECT_GT(promo->container()->y(), 0);
    // 160 is where a slide at constant speed would be at this moment.
    EXPECT_LT(promo->container()->y(), 160);  // eased out: most of the way at half time
    runFor(0.26);
    EXPECT_DOUBLE_EQ(promo->container()->y(), 0);
    EXPECT_DOUBLE_EQ(promo->background()->alpha(), 0.8);
}

TEST_F(CrosspromotionTest, BackOrMenuClosesThePanelAndTheirDefaultIsPrevented) {
    for (std::uint32_t code : {display::KeyboardEvent::BACK, display::KeyboardEvent::MENU}) {
        // The second pass sends the same campaign version. If the store still held it, no picture
        // would be requested and answerPicture would fail for want of an open request.
        SharedObjectStore(Crosspromotion::kStoreName).clear();
        startWith(campaign("7", 0, 5));
        ASSERT_TRUE(visit());
        display::KeyboardEvent key(code);
        keys.dispatchEvent(key);
        EXPECT_TRUE(key.isDefaultPrevented());
        EXPECT_FALSE(promo->isShown());
        // Once the panel is gone the keys are the screens' again.
        runFor(0.6);
        display::KeyboardEvent later(code);
        keys.dispatchEvent(later);
        EXPECT_FALSE(later.isDefaultPrevented());
    }
}

TEST_F(CrosspromotionTest, ARefusedShowingLeavesTheScreenAlone) {
    // A limit of 0 is used up by the one showing that follows, so the later visit is refused.
    startWith(campaign("7", 0, 0));
    showingsOver(1);
    heard.clear();
    EXPECT_FALSE(visit());
    EXPECT_EQ(stage->numChildren(), 0);
    display::KeyboardEvent back(display::KeyboardEvent::BACK);
    keys.dispatchEvent(back);
    EXPECT_FALSE(back.isDefaultPrevented());
    // Hiding a panel that is not shown must not send promo_closed; the wait that follows is longer
    // than a slide-out, so a late event would be heard.
    promo->hidePromotion();
    runFor(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(CrosspromotionTest, AFailedRequestIsSentAgainEveryTenSecondsOfTheFrameClock) {
    start();
    http->fail(0, 6, "could not resolve host");
    EXPECT_TRUE(console.contains("#CROSS-PROMO ERROR: 6 - could not resolve host"));
    runFor(9.9);
    EXPECT_EQ(requestsTo("getCampaign"), 1);
    runFor(0.11);
    EXPECT_EQ(requestsTo("getCampaign"), 2);
    http->fail(1);
    // The delay runs again from the second failure, so the retry is not a single second attempt.
    runFor(10.01);
    EXPECT_EQ(requestsTo("getCampaign"), 3);
}

TEST_F(CrosspromotionTest, AFailedPictureIsFetchedAgainAndAnUndecodableOneIsNot) {
    start();
    answerCampaign(campaign("7", 0, 5));
    http->fail(lastRequestTo(".png"));
    runFor(10.01);
    EXPECT_EQ(requestsTo(".png"), 2);
    // This request succeeds and only its content is unusable. That counts as final: 20 seconds,
    // twice the retry delay, bring no new request.
    answerPicture("<html>not a picture</html>");
    runFor(20);
    EXPECT_EQ(requestsTo(".png"), 2);
    EXPECT_FALSE(promo->hasPicture());
    EXPECT_EQ(storedPicture(), nullptr);
}

TEST_F(CrosspromotionTest, ThePictureIsDecodedOffTheUiThreadAndOnlyWithinThePanelsSize) {
    // The SVG is small enough to fit, so it is refused for its format. The two PNG cases differ by
    // one pixel in width and show that kMaxSide itself is still accepted.
    struct Case {
        const char* name;
        std::string bytes;
        bool taken;
    } cases[] = {
        {"svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)",
         false},
        {"wider than the panel takes", solidPng(ImageCache::kMaxSide + 1, 4, 0xFF3366CC), false},
        {"as wide as the panel takes", solidPng(ImageCache::kMaxSide, 4, 0xFF3366CC), true},
    };
    for (const auto& c : cases) {
        SharedObjectStore(Crosspromotion::kStoreName).clear();
        start();
        answerCampaign(campaign("7", 0, 5));
        // Replies directly because answerPicture would also drain the decoder and hide the moment
        // between the reply and the finished picture.
        http->reply(lastRequestTo(".png"), c.bytes);
        EXPECT_FALSE(promo->hasPicture()) << c.name << ": nothing is decoded inside the reply";
        finishDecoding();
        EXPECT_EQ(promo->hasPicture(), c.taken) << c.name;
        EXPECT_EQ(storedPicture() != nullptr, c.taken) << c.name;
    }
}

TEST_F(CrosspromotionTest, AReplyThatIsNotAnObjectKeepsNothingAndAsksNoMore) {
    for (const char* body : {"<html>", "[1,2]", "\"text\""}) {
        SharedObjectStore(Crosspromotion::kStoreName).clear();
        start();
        // Taken after the start so that its own request is included; the log still holds the
        // requests of the earlier bodies.
        const int before = requestsTo("getCampaign");
        answerCampaign(body);
        // Longer than the ten-second retry delay, so an unusable reply is shown not to be treated
        // as a failed request.
        runFor(11);
        EXPECT_EQ(requestsTo("getCampaign"), before) << body;
        EXPECT_EQ(storedCampain(), nullptr) << body;
    }
}

TEST_F(CrosspromotionTest, ADeeplyNestedReplyKeepsNothingAndFieldsOfAnotherTypeAreMissing) {
    // Nested arrays where the picture's address should be: a few hundred KB, refused whole.
    start();
    answerCampaign(R"({"campaignId":"7","imageURL":)" + std::string(200000, '[') +
                   std::string(200000, ']') + "}");
    EXPECT_EQ(storedCampain(), nullptr);
    EXPECT_TRUE(console.contains("#CROSSPROMOTION : the campaign reply is not a JSON object"));

    // Nothing was stored by the refused reply, so this start begins without a campaign.
    start();
    answerCampaign(
        R"({"campaignId":7,"crossPromotionTypeEnum":"DIRECT_LINK","imageURL":["https://img.test/a.png"],)"
        R"("crossPromotionValue":{"link":"market://x"},"displayInterval":"2","maxVisualization":[3]})");
    auto held = storedCampain();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->id, "7") << "a number is taken as its decimal text";
    EXPECT_EQ(held->imageURL, "");
    EXPECT_EQ(held->crossPromotionValue, "");
    // Text holding a number is converted, while an array in the place of a number counts as
    // missing and gives 0.
    EXPECT_EQ(held->interval, 2);
    EXPECT_EQ(held->maxVisualization, 0);
}

TEST_F(CrosspromotionTest, WithoutABusTheEventsGoOutOnTheComponent) {
    startWith(campaign("7", 0, 5));
    // The bus is dropped after the replies but before the showing. The fixture still holds it and
    // listens on it, so an event sent there would appear in heard.
    promo->dispatcher.reset();
    std::vector<std::string> own;
    promo->addEventListener("promo_showed", [&](events::Event& e) { own.push_back(e.type()); })
        .release();
    visit();
    EXPECT_EQ(own, std::vector<std::string>{"promo_showed"});
    EXPECT_TRUE(heard.empty());
}

TEST_F(CrosspromotionTest, TestModeAsksTheTestHostShowsADebugPanelAndIsAlwaysDue) {
    // Only the test host is set, so a request built from the normal host setting could not pass.
    // The component is then constructed by hand because start() does not turn test mode on.
    testsupport::PlatformState::setSettings({{"crosspromotionTestHost", {"https://qa.test"}}});
    promo = std::make_unique<Crosspromotion>("VURODOR_UZUDOVA_RODUR", "en", true);
    promo->dispatcher = bus;
    ASSERT_EQ(http->sent.size(), 1u);
    // Searching backwards from position 0 can match only at the beginning, so this checks the
    // prefix of the address.
    EXPECT_EQ(http->sent[0].request.url.rfind("https://qa.test/site/crosspromotion/", 0), 0u);
    runFor(0.99);
    EXPECT_EQ(stage->numChildren(), 0);
    // The debug panel appears between 0.99 and 1.01 seconds after the start and is gone by 3.01.
    runFor(0.02);
    ASSERT_EQ(stage->numChildren(), 1);
    auto debug = std::dynamic_pointer_cast<display::DisplayObjectContainer>(stage->getChildAt(0));
    ASSERT_NE(debug, nullptr);
    // The text is the panel's second child; putting another child before it would shift this
    // index.
    auto text = std::dynamic_pointer_cast<display::TextField>(debug->getChildAt(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "CROSSPROMOTION \n DEBUG MODE");
    runFor(2.0);
    EXPECT_EQ(stage->numChildren(), 0);

    answerCampaign(campaign("7", 30, 5));
    answerPicture(solidPng(400, 300, 0xFF3366CC));
    EXPECT_TRUE(visit());  // 30 days have not passed, but test mode does not wait
}

TEST_F(CrosspromotionTest, ADamagedStoredPictureIsNotShown) {
    // The record claims 10 x 10 pixels, which need 400 bytes, but its byte array is empty. It is
    // written before the start because that is when the component reads its stored picture.
    ImageCache broken;
    broken.width = 10;
    broken.height = 10;
    broken.pixels = amf::Value(std::make_shared<amf::ByteArray>());
    SharedObjectStore(Crosspromotion::kStoreName).writeObject("null", broken);
    start();
    EXPECT_FALSE(promo->hasPicture());

    // A whole record, but of a picture larger than the panel takes (an earlier version kept
    // such pictures): it is not shown either.
    runtime::BitmapData wide;
    wide.width = ImageCache::kMaxSide + 1;
    wide.height = 1;
    // With a height of 1 the pixel count equals the width, so this record is consistent and is
    // refused for its size alone.
    wide.argb.assign(static_cast<std::size_t>(wide.width), 0xFF3366CC);
    SharedObjectStore(Crosspromotion::kStoreName)
        .writeObject("null", ImageCache::fromBitmapData(wide));
    start();
    EXPECT_FALSE(promo->hasPicture());
    wide.width = ImageCache::kMaxSide;
    // Drops the one extra pixel to match the new width. The same picture at exactly kMaxSide is
    // accepted, from the store alone and without any reply.
    wide.argb.resize(static_cast<std::size_t>(wide.width));
    SharedObjectStore(Crosspromotion::kStoreName)
        .writeObject("null", ImageCache::fromBitmapData(wide));
    start();
    EXPECT_TRUE(promo->hasPicture());
}

}  // namespace
