/*
 * Drives the age and gender popup mediators without a bean container: the tests build a mediator
 * themselves, put a real view on the stage and tap its buttons. The fixture writes the bus events
 * into one log and marks those sent once an answer was stored, so a single list shows both the
 * order of events and the moment of storing. The stored answers outlive a mediator, so they are
 * forgotten before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/AgePopupMediator.h"
#include "mahjong/mediator/GenderPopupMediator.h"
#include "mahjong/view/AgePopupView.h"
#include "mahjong/view/GenderPopupView.h"
#include "mahjong/view/InfoScreensFixture.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "support/AdAnswers.h"
#include "support/Mediators.h"
#include "support/PhoneAdController.h"

namespace {

using Log = std::vector<std::string>;

/// An ad controller whose banner the test can set.
class ControllerWithBanner : public testsupport::PhoneAdController {
public:
    // Sets the inherited _banner directly, so no ad configuration has to be applied first.
    void giveBanner(std::shared_ptr<SmartBanner> banner) { _banner = std::move(banner); }
};

class QuestionPopupMediatorTest : public testsupport::InfoScreensFixture {
protected:
    void SetUp() override {
        InfoScreensFixture::SetUp();
        testsupport::forgetAdAnswers();
        for (const char* type :
             {AdEvent::HIDE_ALL, AdEvent::SHOW_ALL, ScreenNavigationEvent::REMOVE_POPUP_AGE,
              ScreenNavigationEvent::REMOVE_POPUP_GENDER}) {
            bus->addEventListener(type,
                                  [this](events::Event& e) {
                                      // Whether the answer was stored when the event went out.
                                      const bool stored = SmartAdController::isAgeAvailable() ||
                                                          SmartAdController::isGenderAvailable();
                                      // A plus sign means that an age or a gender was already
                                      // stored when the event arrived: "showAll" came before
                                      // storing, "showAll+" after it.
                                      log.push_back(e.type() + (stored ? "+" : ""));
                                  })
                .release();
        }
    }
    void TearDown() override {
        testsupport::forgetAdAnswers();
        InfoScreensFixture::TearDown();
    }

    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    Log log;
};

TEST_F(QuestionPopupMediatorTest, EachAgeButtonStoresItsRangeAndAsksForTheRemoval) {
    struct Case {
        std::function<std::shared_ptr<controls::Button>(AgePopupView&)> button;
        int stored;
    };
    // Each button stores one number from its range, not the range itself: 18 to 24 becomes 22, 55
    // to 64 becomes 61. The two open ranges store their limit, 17 and 65.
    const std::vector<Case> cases{
        {[](AgePopupView& v) { return v.ageUPto17; }, 17},
        {[](AgePopupView& v) { return v.age18to24; }, 22},
        {[](AgePopupView& v) { return v.age25to34; }, 31},
        {[](AgePopupView& v) { return v.age35to44; }, 41},
        {[](AgePopupView& v) { return v.age45to54; }, 51},
        {[](AgePopupView& v) { return v.age55to64; }, 61},
        {[](AgePopupView& v) { return v.age65toMORE; }, 65},
    };
    for (const auto& c : cases) {
        // Without this the answer of the previous pass would still count as stored, and the first
        // event would be logged as "hideAll+".
        testsupport::forgetAdAnswers();
        log.clear();
        AgePopupMediator mediator;
        testsupport::Mediators::setEventDispatcher(mediator, bus);
        auto view = std::make_shared<AgePopupView>();
        stage->addChild(view);
        mediator.viewAdded(view);
        EXPECT_EQ(log, Log{"hideAll"});
        tap(c.button(*view));
        EXPECT_EQ(testsupport::AdAnswers::storedAge(), c.stored);
        EXPECT_TRUE(SmartAdController::isAgeAvailable());
        EXPECT_EQ(log, (Log{"hideAll", "remove_popup_age+"}));
        // The ads come back when the popup has gone.
        stage->removeChild(view.get());
        // The mediator was built by hand, so the removal has to be reported to it by hand too.
        mediator.viewRemoved(view);
        EXPECT_EQ(log.back(), "showAll+");
        EXPECT_EQ(mediator.view(), nullptr);
    }
}

TEST_F(QuestionPopupMediatorTest, BothGenderAnswersBringTheAdsBackBeforeStoring) {
    struct Case {
        std::function<std::shared_ptr<controls::Button>(GenderPopupView&)> button;
        int stored;
    };
    const std::vector<Case> cases{
        {[](GenderPopupView& v) { return v.femaleBtn; }, 1},
        {[](GenderPopupView& v) { return v.maleBtn; }, 0},
    };
    for (const auto& c : cases) {
        testsupport::forgetAdAnswers();
        log.clear();
        GenderPopupMediator mediator;
        testsupport::Mediators::setEventDispatcher(mediator, bus);
        mediator.smartAdController = std::make_shared<testsupport::PhoneAdController>();
        auto view = std::make_shared<GenderPopupView>();
        stage->addChild(view);
        mediator.viewAdded(view);
        tap(c.button(*view));
        // The age popup sends "showAll" on removal, but this one sends it on the tap: without a
        // plus, so before the answer is stored, while the removal request that follows carries
        // one.
        EXPECT_EQ(log, (Log{"hideAll", "showAll", "remove_popup_gender+"}));
        EXPECT_EQ(testsupport::AdAnswers::storedGender(), c.stored);
        // A stored male answer counts: the question is not asked again.
        EXPECT_TRUE(SmartAdController::isGenderAvailable());
        mediator.viewRemoved(view);
    }
}

TEST_F(QuestionPopupMediatorTest, AfterTheGenderPopupLeavesAnExistingBannerIsEnabled) {
    auto controller = std::make_shared<ControllerWithBanner>();
    // A banner with no extension behind it: it keeps its state and sends nothing.
    auto banner = std::make_shared<SmartBanner>(0, nullptr);
    // The banner starts disabled, so its being enabled at the end can be put down to the mediator.
    banner->setEnabled(false);
    controller->giveBanner(banner);
    GenderPopupMediator mediator;
    testsupport::Mediators::setEventDispatcher(mediator, bus);
    mediator.smartAdController = controller;
    auto view = std::make_shared<GenderPopupView>();
    stage->addChild(view);
    mediator.viewAdded(view);
    tap(view->maleBtn);
    // The tap alone leaves the banner as it was; viewRemoved is what enables it.
    EXPECT_FALSE(banner->enabled());
    mediator.viewRemoved(view);
    EXPECT_TRUE(banner->enabled());

    // Without a banner (no configuration applied) the removal only drops the view.
    GenderPopupMediator bare;
    // No bus is set on this mediator either, so viewAdded and viewRemoved must get by without one.
    // The view is the one used above, still on the stage.
    bare.smartAdController = std::make_shared<testsupport::PhoneAdController>();
    bare.viewAdded(view);
    bare.viewRemoved(view);
    EXPECT_EQ(bare.view(), nullptr);
}

// Pins both constants to their values, so a changed threshold has to be changed here as well.
TEST_F(QuestionPopupMediatorTest, TheThresholdsOfTheEndOfMatchPopup) {
    EXPECT_EQ(AgePopupMediator::LEVELS_TO_SHOW_AGE_POPUP, 8);
    EXPECT_EQ(GenderPopupMediator::LEVELS_TO_SHOW_GENDER_POPUP, 6);
}

}  // namespace
