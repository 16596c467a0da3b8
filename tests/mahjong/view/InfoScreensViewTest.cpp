/*
 * These tests build the info, help, feedback, age and gender views and compare where their parts
 * land on a stage of 568 x 320 units. Most put a view on the stage first, then read each part's
 * rectangle through boundsOf and check order, alignment and gaps against the stage or a
 * neighbouring part. The help tests also turn pages and step time forward to look at the slide at
 * rest, midway and finished. Device and locale are set before the view is built, since the layout
 * is read straight afterwards with no second layout call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "mahjong/util/Utils.h"
#include "mahjong/view/AgePopupView.h"
#include "mahjong/view/FeedbackView.h"
#include "mahjong/view/GenderPopupView.h"
#include "mahjong/view/HelpView.h"
#include "mahjong/view/InfoScreensFixture.h"
#include "mahjong/view/InfoView.h"
#include "support/PlatformState.h"

namespace {

using InfoScreensViewTest = testsupport::InfoScreensFixture;

TEST_F(InfoScreensViewTest, TheInfoColumnRunsFromTheTitleDownWithALineBetweenEachRow) {
    auto view = std::make_shared<InfoView>();
    stage->addChild(view);
    // Child 0 is drawn first, so the dimmer lies behind the rest of the view while covering the
    // whole stage.
    EXPECT_EQ(view->getChildIndex(view->dimLayer.get()), 0);
    EXPECT_DOUBLE_EQ(view->dimLayer->alpha(), 0.6);
    EXPECT_DOUBLE_EQ(view->dimLayer->width(), 568);
    EXPECT_DOUBLE_EQ(view->dimLayer->height(), 320);

    // From the top: title, rate, line, comments, line, rules, line, sounds, line, music.
    const std::vector<display::DisplayObjectPtr> column{
        view->title, view->rateApp,  view->lines[0],   view->comment,  view->lines[1],
        view->help,  view->lines[2], view->soundLabel, view->lines[3], view->musicLabel};
    // Each row is compared with the one before it, so the loop starts at 1. Rows may touch but not
    // overlap, and the index in the message tells which pair failed.
    for (std::size_t i = 1; i < column.size(); ++i) {
        EXPECT_GE(boundsOf(column[i]).y, boundsOf(column[i - 1]).bottom()) << i;
    }
    const display::Rectangle rate = boundsOf(view->rateApp);
    for (const auto& line : view->lines) {
        EXPECT_DOUBLE_EQ(boundsOf(line).x, rate.x);
        EXPECT_DOUBLE_EQ(boundsOf(line).width, rate.width);
    }
    // The rate button is centred, and the lines above were held to its x and width, so it serves
    // as the measure of the column for the rows below too.
    EXPECT_DOUBLE_EQ(rate.x, (568 - rate.width) / 2);
    EXPECT_DOUBLE_EQ(view->rateApp->scaleWhenDown(), 0.95);
    EXPECT_DOUBLE_EQ(view->comment->scaleWhenDown(), 0.95);
    EXPECT_DOUBLE_EQ(view->help->scaleWhenDown(), 0.95);

    // Each switch at the right end of its row, level with its label.
    for (const auto& [label, toggle] :
         {std::pair{view->soundLabel, view->soundToggle}, {view->musicLabel, view->musicToggle}}) {
        EXPECT_DOUBLE_EQ(boundsOf(label).x, rate.x);
        EXPECT_NEAR(boundsOf(toggle).right(), rate.right(), 1e-9);
        // Middles are compared, not tops, because a label and its switch may differ in height; 1.5
        // units of difference are allowed.
        EXPECT_NEAR(boundsOf(toggle).y + boundsOf(toggle).height / 2,
                    boundsOf(label).y + boundsOf(label).height / 2, 1.5);
    }

    // The version at the column's right end, level with the title.
    EXPECT_EQ(view->version->text(), Utils::getAppVersion());
    EXPECT_EQ(view->version->fontName(), "defaultFont");
    EXPECT_DOUBLE_EQ(view->version->fontSize(), 16);
    EXPECT_EQ(view->version->hAlign(), "right");
    EXPECT_DOUBLE_EQ(boundsOf(view->version).right(), rate.right());
    EXPECT_DOUBLE_EQ(boundsOf(view->version).y, boundsOf(view->title).y);

    // The back button in the bottom-left corner; everything fits the stage.
    const display::Rectangle back = boundsOf(view->back);
    // The two y checks leave a gap of 0 to under 20 units below the button: one 30 high would have
    // to start after 270 and no later than 290.
    EXPECT_LT(back.x, 20);
    EXPECT_GT(back.y, 320 - back.height - 20);
    EXPECT_LE(back.bottom(), 320);
    // The music row is the lowest of the column, so if it ends above the back button, the whole
    // column does.
    EXPECT_LE(boundsOf(view->musicLabel).bottom(), back.y);
}

TEST_F(InfoScreensViewTest, InHebrewTheSwitchesStandLeftAndTheLabelsEndRight) {
    // "iw" is the older language code for Hebrew. It has to be set before the view is constructed
    // for the mirrored layout to be the one measured.
    testsupport::PlatformState::setPreferredLocales(std::vector<std::string>{"iw"});
    auto view = std::make_shared<InfoView>();
    stage->addChild(view);
    const display::Rectangle rate = boundsOf(view->rateApp);
    for (const auto& [label, toggle] :
         {std::pair{view->soundLabel, view->soundToggle}, {view->musicLabel, view->musicToggle}}) {
        // The mirror image of the left-to-right test: the same column edges, with label and switch
        // exchanged.
        EXPECT_NEAR(boundsOf(toggle).x, rate.x, 1e-9);
        EXPECT_NEAR(boundsOf(label).right(), rate.right(), 1e-9);
    }
}

TEST_F(InfoScreensViewTest, ConfigSetsBothSwitches) {
    auto view = std::make_shared<InfoView>();
    // The first argument is the sound, the second the music. Two opposite pairs show that neither
    // switch is tied to the other and that config turns a switch off as well as on.
    view->config(true, false);
    EXPECT_TRUE(view->soundToggle->isOn());
    EXPECT_FALSE(view->musicToggle->isOn());
    view->config(false, true);
    EXPECT_FALSE(view->soundToggle->isOn());
    EXPECT_TRUE(view->musicToggle->isOn());
}

TEST_F(InfoScreensViewTest, HelpStartsOnPageOneWithPageTwoWaitingBeyondTheRightEdge) {
    auto view = std::make_shared<HelpView>();
    stage->addChild(view);
    EXPECT_DOUBLE_EQ(view->dimLayer->alpha(), 0.6);
    const display::Rectangle title = boundsOf(view->title);
    EXPECT_DOUBLE_EQ(title.x, (568 - title.width) / 2);
    const display::Rectangle page1 = boundsOf(view->page1);
    // The page is placed as 360 wide, so it starts at (568 - 360) / 2 = 104.
    EXPECT_DOUBLE_EQ(page1.x, (568 - 360) / 2.0);
    EXPECT_GE(page1.y, title.bottom());
    // 568 is the stage's right edge, so the waiting page starts just outside it; it shares the
    // first page's y because a turn moves it sideways only.
    EXPECT_DOUBLE_EQ(view->page2->x(), 568);
    EXPECT_DOUBLE_EQ(view->page2->y(), view->page1->y());
    EXPECT_FALSE(view->page2->visible());

    EXPECT_DOUBLE_EQ(boundsOf(view->next).x, page1.right() + 25);
    // A button 46 high in the middle of the stage's height: (320 - 46) / 2 = 137.
    EXPECT_DOUBLE_EQ(boundsOf(view->next).y, (320 - 46) / 2.0);
    EXPECT_DOUBLE_EQ(boundsOf(view->previous).x, 25);
    // There is no page before the first, so the arrow is both hidden and closed to touches.
    EXPECT_FALSE(view->previous->visible());
    EXPECT_FALSE(view->previous->touchable());
    EXPECT_TRUE(view->next->visible());

    // The dots 10 under the page, one dot width either side of the middle: current left.
    EXPECT_DOUBLE_EQ(view->currentPageDot->y(), page1.bottom() + 10);
    // With dots 10 wide, the left one spans 269 to 279 and the right one 289 to 299, which leaves
    // a gap of 10 centred on 284.
    EXPECT_DOUBLE_EQ(view->currentPageDot->x(), 284 - 5 - 10);
    EXPECT_DOUBLE_EQ(view->otherPageDot->x(), 284 - 5 + 10);
}

TEST_F(InfoScreensViewTest, APageTurnSlidesForAThirdOfASecondWithNoArrowShowing) {
    auto view = std::make_shared<HelpView>();
    stage->addChild(view);
    // The resting place is read before any turn, since turning moves the page; both pages must
    // come to rest at this x.
    const double pageX = view->page1->x();

    view->goToSecondPage();
    // No time has passed since the call: the incoming page must show and the arrow must go at
    // once, or a second touch could start another turn during the slide.
    EXPECT_TRUE(view->page2->visible());
    EXPECT_FALSE(view->next->visible());
    EXPECT_FALSE(view->next->touchable());
    // About halfway through, the page must be strictly between its start at 568 and its resting
    // place.
    runFor(0.15);
    EXPECT_FALSE(view->next->visible());
    EXPECT_FALSE(view->previous->visible());
    EXPECT_GT(view->page2->x(), pageX);
    EXPECT_LT(view->page2->x(), 568);
    // 0.15 + 0.16 = 0.31 s in all, by which time the slide has ended.
    runFor(0.16);
    EXPECT_DOUBLE_EQ(view->page2->x(), pageX);
    // The first page leaves to the left by its own width, so its right edge stops at the stage's
    // left edge, and it is hidden there.
    EXPECT_DOUBLE_EQ(view->page1->x(), -360);
    EXPECT_FALSE(view->page1->visible());
    EXPECT_TRUE(view->previous->visible());
    EXPECT_TRUE(view->previous->touchable());
    EXPECT_FALSE(view->next->visible());
    // The dots have changed sides: the current one now stands on the right, for page two.
    EXPECT_GT(view->currentPageDot->x(), view->otherPageDot->x());

    // The way back ends in the state the view started in, with page two at 568 and hidden, so the
    // turns can be repeated.
    view->goToFirstPage();
    EXPECT_TRUE(view->page1->visible());
    EXPECT_FALSE(view->previous->visible());
    EXPECT_FALSE(view->previous->touchable());
    runFor(0.31);
    EXPECT_DOUBLE_EQ(view->page1->x(), pageX);
    EXPECT_DOUBLE_EQ(view->page2->x(), 568);
    EXPECT_FALSE(view->page2->visible());
    EXPECT_TRUE(view->next->visible());
    EXPECT_TRUE(view->next->touchable());
    EXPECT_LT(view->currentPageDot->x(), view->otherPageDot->x());
}

TEST_F(InfoScreensViewTest, TheFeedbackHeaderInNativePixels) {
    // A screen 720 pixels high: the 40 units of 320 take 90 pixels, and 5 more.
    setDevice("Android Linux", 1280, 720, 320);
    auto view = std::make_shared<FeedbackView>();
    // The result is in screen pixels, not stage units: the width is the full 1280, not 568. The
    // view needs no stage for this.
    const display::Rectangle header = view->getHeaderBounds();
    EXPECT_DOUBLE_EQ(header.x, 0);
    EXPECT_DOUBLE_EQ(header.y, 0);
    EXPECT_DOUBLE_EQ(header.width, 1280);
    EXPECT_DOUBLE_EQ(header.height, 95);
}

TEST_F(InfoScreensViewTest, TheFeedbackHeaderHoldsTheBackButtonAndTheCoveredTitle) {
    auto view = std::make_shared<FeedbackView>();
    stage->addChild(view);
    EXPECT_DOUBLE_EQ(boundsOf(view->header).width, 568);
    EXPECT_DOUBLE_EQ(boundsOf(view->header).height, 40);
    EXPECT_EQ(view->header->color(), 0x000000u);
    const display::Rectangle back = boundsOf(view->back);
    EXPECT_DOUBLE_EQ(back.width, 36);
    EXPECT_DOUBLE_EQ(back.height, 30);
    EXPECT_LT(back.x, 10);
    const display::Rectangle title = boundsOf(view->title);
    // 20 is the middle of the header's height of 40.
    EXPECT_DOUBLE_EQ(title.y + title.height / 2, 20);
    const display::Rectangle cover = boundsOf(view->titleCover);
    EXPECT_DOUBLE_EQ(cover.width, 50);
    EXPECT_DOUBLE_EQ(cover.height, 40);
    EXPECT_DOUBLE_EQ(cover.right(), title.right());
    // The cover ends where the title ends and has the higher child index, so it is drawn over the
    // title's last 50 units.
    EXPECT_GT(view->getChildIndex(view->titleCover.get()), view->getChildIndex(view->title.get()));
}

TEST_F(InfoScreensViewTest, TheAgeQuestionHasSevenAnswersInFourRowsInsideItsBox) {
    auto view = std::make_shared<AgePopupView>();
    stage->addChild(view);
    EXPECT_DOUBLE_EQ(view->dimLayer->alpha(), 0.6);
    const display::Rectangle box = boundsOf(view->box);
    // The box is 198.8 x 160 units, so centred on 284, 160 it spans 184.6 to 383.4 across and 80
    // to 240 down. The tolerance absorbs rounding of the fractions.
    EXPECT_NEAR(box.width, 0.35 * 568, 1e-9);
    EXPECT_NEAR(box.height, 0.5 * 320, 1e-9);
    EXPECT_NEAR(box.x + box.width / 2, 284, 1e-9);
    EXPECT_NEAR(box.y + box.height / 2, 160, 1e-9);

    const std::vector<std::vector<std::shared_ptr<controls::Button>>> rows{
        {view->ageUPto17, view->age18to24},
        {view->age25to34, view->age35to44},
        {view->age45to54, view->age55to64},
        {view->age65toMORE}};
    // The lower edge of whatever came last: first the question, then each row in turn. After the
    // loop it is the last row's edge, which must still lie inside the box.
    double lastBottom = boundsOf(view->question).bottom();
    for (const auto& row : rows) {
        const display::Rectangle first = boundsOf(row.front());
        EXPECT_GE(first.y, lastBottom);
        for (const auto& button : row) {
            const display::Rectangle b = boundsOf(button);
            EXPECT_DOUBLE_EQ(b.y, first.y);
            EXPECT_GE(b.x, box.x);
            EXPECT_LE(b.right(), box.right());
            EXPECT_EQ(button->labelField()->fontName(), "Helvetica");
            EXPECT_DOUBLE_EQ(button->labelField()->fontSize(), 22);
            EXPECT_EQ(button->labelField()->color(), 0xFFFFFFu);
            EXPECT_TRUE(button->labelField()->bold());
        }
        // A row of one has the same button at front and back, and a button cannot end left of its
        // own start.
        if (row.size() == 2) {
            EXPECT_LT(first.right(), boundsOf(row.back()).x);
        }
        lastBottom = first.bottom();
    }
    EXPECT_LE(lastBottom, box.bottom());
    const display::Rectangle alone = boundsOf(view->age65toMORE);
    EXPECT_NEAR(alone.x + alone.width / 2, 284, 1e-9);

    // Under this fixture a text comes out as its key between "!-" and "-!", so these checks pin
    // the key each field asks for, not a translation.
    EXPECT_EQ(view->message->text(), "!-game.popup.genderage.title-!");
    EXPECT_EQ(view->question->text(), "!-game.popup.genderage.agequestion-!");
    EXPECT_FALSE(view->message->bold());
    EXPECT_TRUE(view->question->bold());
    EXPECT_EQ(view->question->color(), 0x000000u);
    EXPECT_NEAR(boundsOf(view->message).width, 0.9 * box.width, 1e-9);
}

TEST_F(InfoScreensViewTest, TheGenderAnswersStandSideBySideAtTheBoxBottom) {
    auto view = std::make_shared<GenderPopupView>();
    stage->addChild(view);
    const display::Rectangle box = boundsOf(view->box);
    EXPECT_NEAR(box.width, 0.35 * 568, 1e-9);
    // As wide as the age box but lower: 0.24 * 320 = 76.8 units.
    EXPECT_NEAR(box.height, 0.24 * 320, 1e-9);
    const display::Rectangle female = boundsOf(view->femaleBtn);
    const display::Rectangle male = boundsOf(view->maleBtn);
    EXPECT_LT(female.right(), male.x);
    EXPECT_DOUBLE_EQ(female.y, male.y);
    EXPECT_GE(female.y, boundsOf(view->question).bottom());
    EXPECT_LE(male.bottom(), box.bottom());
    // Together with the line above, the buttons end inside the box and less than 8 units from its
    // lower edge.
    EXPECT_GT(male.bottom(), box.bottom() - 8);
    EXPECT_EQ(view->femaleBtn->label(), "!-game.popup.genderage.female-!");
    EXPECT_EQ(view->maleBtn->label(), "!-game.popup.genderage.male-!");
    EXPECT_EQ(view->question->text(), "!-game.popup.genderage.genderquestion-!");
}

}  // namespace
