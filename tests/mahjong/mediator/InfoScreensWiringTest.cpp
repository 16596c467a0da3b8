// The info, help, feedback and question screens through the program's own container and
// navigation: each mediator receives its view when navigation puts it on and answers it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/controller/SoundController.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/AgePopupMediator.h"
#include "mahjong/mediator/FeedbackMediator.h"
#include "mahjong/mediator/GenderPopupMediator.h"
#include "mahjong/mediator/HelpMediator.h"
#include "mahjong/mediator/InfoMediator.h"
#include "mahjong/mediator/MediatorFixture.h"
#include "mahjong/view/AgePopupView.h"
#include "mahjong/view/FeedbackView.h"
#include "mahjong/view/GenderPopupView.h"
#include "mahjong/view/HelpView.h"
#include "mahjong/view/InfoView.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "support/AdAnswers.h"
#include "support/Services.h"
#include "support/doubles/RecordingWebViews.h"

namespace {

// Builds its own container in SetUp() instead of calling boot(), because these tests need a
// content layer that reports what is put on it and taken off. The list `sent` holds just the five
// types recorded below, so the navigation requests the tests send do not appear in the expected
// lists.
class InfoScreensWiringTest : public testsupport::MediatorFixture {
protected:
    void SetUp() override {
        MediatorFixture::SetUp();
        testsupport::forgetAdAnswers();
        // Installed before the container is built, so no bean can pick up another web view service
        // while the container is set up.
        testsupport::Services::install<extensions::WebViews>(webViews);
        bootAnnouncing();
        // Needs the dispatcher of the container made by bootAnnouncing(), so it cannot move above
        // that call.
        record({AdEvent::HIDE_ALL, AdEvent::SHOW_ALL, ScreenNavigationEvent::REMOVE_POPUP_AGE,
                ScreenNavigationEvent::REMOVE_POPUP_GENDER,
                ScreenNavigationEvent::REMOVE_FEEDBACK_SCREEN});
    }
    void TearDown() override {
        // Empties the service slot so that this test's recorder does not stay installed for the
        // next test.
        testsupport::Services::install<extensions::WebViews>(nullptr);
        testsupport::forgetAdAnswers();
        MediatorFixture::TearDown();
    }

    /// The fixture's beans, with a content layer whose screens are announced to the
    /// container as the start-up root announces them: on addition and before removal.
    void bootAnnouncing() {
        di::BeanList beans;
        beans.append(ModelConfig(stores).beans);
        beans.append(ControllerConfig().beans);
        beans.append(MediatorsConfig().beans);
        beans.add(std::make_shared<MahjongScreens>())
            .dispatcher(&MahjongScreens::dispatcher)
            .postConstruct(&MahjongScreens::postContruct);
        // The manager works on the same sprite that the listeners below are attached to, which is
        // how the test hears of each screen that navigation puts on or takes off.
        beans.add(std::make_shared<di::ViewManager>(std::make_shared<di::ContentLayer>(layer)));
        container = std::make_unique<di::Container>(root, ContainerPackages::configuration(),
                                                    std::move(beans));
        for (const auto& [type, added] :
             {std::pair{events::Event::ADDED, true}, {events::Event::REMOVED, false}}) {
            // A lambda cannot capture a structured binding in C++17, so the flag goes through a
            // plain copy.
            const bool isAdded = added;
            layer
                ->addEventListener(type,
                                   [this, isAdded](events::Event& e) {
                                       auto* target =
                                           dynamic_cast<display::DisplayObject*>(e.target());
                                       // The target may be a descendant of the layer as well as a
                                       // screen placed directly on it. The layer's own addition or
                                       // removal is skipped, since it is no screen, and so is a
                                       // target that is not a display object.
                                       if (!target || target == layer.get()) return;
                                       if (isAdded) {
                                           // shared_from_this() throws for an object that no
                                           // shared_ptr owns, so everything put on the layer has
                                           // to be made with make_shared or the like.
                                           container->viewAdded(target->shared_from_this());
                                       } else {
                                           container->viewRemoved(target->shared_from_this());
                                       }
                                   })
                .release();
        }
    }

    void send(const char* type) {
        container->dispatcher()->dispatchEvent(ScreenNavigationEvent(type));
        runFor(0.6);  // past the transition
    }
    // Sends the bubbling TRIGGERED event straight from the button, with no touch involved, so the
    // button's position and its touchable state play no part.
    static void trigger(const std::shared_ptr<display::DisplayObject>& button) {
        button->dispatchEvent(events::Event(events::Event::TRIGGERED, true));
    }

    std::shared_ptr<display::Sprite> layer = std::make_shared<display::Sprite>();
    std::shared_ptr<extensions::RecordingWebViews> webViews =
        std::make_shared<extensions::RecordingWebViews>();
};

TEST_F(InfoScreensWiringTest, InfoOpensTheFeedbackPageAndWorksAgainAfterIt) {
    auto info = container->getBean<InfoMediator>();
    auto feedback = container->getBean<FeedbackMediator>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(info->soundController, container->getBean<SoundController>());
    // Compared as raw PlayerInfo pointers, which works even where the two smart pointers differ in
    // type.
    EXPECT_EQ(info->playerInfo.get(), static_cast<PlayerInfo*>(stores.playerInfo.get()));

    send(ScreenNavigationEvent::NAVIGATE_TO_INFO);
    ASSERT_NE(info->view(), nullptr);
    trigger(info->view()->comment);
    // The button is locked while the feedback page is open, so a second tap cannot ask for a
    // second page. It is unlocked again when the page closes, as checked after the back button.
    EXPECT_FALSE(info->view()->comment->touchable());
    runFor(0.1);
    ASSERT_NE(feedback->view(), nullptr);
    ASSERT_EQ(webViews->views.size(), 1u);
    EXPECT_EQ(sent, std::vector<std::string>{"hideAll"});

    trigger(feedback->view()->back);
    // The recorder listens after the mediators: an event sent from a handler is noted before
    // the one that caused it.
    EXPECT_EQ(sent, (std::vector<std::string>{"hideAll", "showAll", "removeFeedback"}));
    EXPECT_TRUE(webViews->views[0]->disposed());
    // Going back disposes the web view but only hides the header. The header is still attached, so
    // the mediator keeps its view until the info screen itself goes.
    EXPECT_FALSE(feedback->view()->visible());
    EXPECT_TRUE(info->view()->comment->touchable());

    // The hidden header leaves with the info screen.
    send(ScreenNavigationEvent::NAVIGATE_TO_HOME);
    EXPECT_EQ(info->view(), nullptr);
    EXPECT_EQ(feedback->view(), nullptr);
}

TEST_F(InfoScreensWiringTest, HelpComesAndGoesThroughItsMediator) {
    auto help = container->getBean<HelpMediator>();
    ASSERT_NE(help, nullptr);
    send(ScreenNavigationEvent::NAVIGATE_TO_INFO);
    send(ScreenNavigationEvent::NAVIGATE_TO_HELP);
    ASSERT_NE(help->view(), nullptr);
    trigger(help->view()->back);
    runFor(0.6);
    EXPECT_EQ(help->view(), nullptr);
    // Leaving help has to end with the info mediator holding a view, not with an empty layer.
    EXPECT_NE(container->getBean<InfoMediator>()->view(), nullptr);
}

TEST_F(InfoScreensWiringTest, TheAgeAnswerIsStoredAndThePopupDisposed) {
    auto age = container->getBean<AgePopupMediator>();
    ASSERT_NE(age, nullptr);
    send(ScreenNavigationEvent::NAVIGATE_TO_POPUP_AGE);
    // The mediator drops its pointer on removal, so the test keeps its own to check disposed()
    // afterwards.
    auto view = age->view();
    ASSERT_NE(view, nullptr);
    trigger(view->age35to44);
    // The button for 35 to 44 stores a single age, 41, not a range. No time passes between the tap
    // and these checks, so storing, removal and disposal all happen within the trigger.
    EXPECT_EQ(testsupport::AdAnswers::storedAge(), 41);
    EXPECT_EQ(age->view(), nullptr);
    EXPECT_TRUE(view->disposed());
    // The ads come back from the removal, noted before the request that caused it.
    EXPECT_EQ(sent, (std::vector<std::string>{"hideAll", "showAll", "remove_popup_age"}));
}

TEST_F(InfoScreensWiringTest, TheGenderQuestionGetsTheAdControllerBean) {
    auto gender = container->getBean<GenderPopupMediator>();
    ASSERT_NE(gender, nullptr);
    // Checked first because two null pointers would also compare equal in the next line.
    ASSERT_NE(container->getBean<SmartAdController>(), nullptr);
    EXPECT_EQ(gender->smartAdController, container->getBean<SmartAdController>());
    send(ScreenNavigationEvent::NAVIGATE_TO_POPUP_GENDER);
    auto view = gender->view();
    ASSERT_NE(view, nullptr);
    trigger(view->femaleBtn);
    // The female button is stored as 1, and as with the age question the popup is gone before
    // trigger() returns.
    EXPECT_EQ(testsupport::AdAnswers::storedGender(), 1);
    EXPECT_EQ(gender->view(), nullptr);
    EXPECT_TRUE(view->disposed());
    EXPECT_EQ(sent, (std::vector<std::string>{"hideAll", "showAll", "remove_popup_gender"}));
}

}  // namespace
