#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "mobile/ads/controller/AdTargetingAnswers.h"
#include "platform/events/Event.h"

class AgePopupView;

/// The age question's mediator: hides the ads while the question shows, stores the answer for
/// the ads' targeting and asks for the popup's removal. No answer plays a sound.
class AgePopupMediator : public BaseMediator {
public:
    /// Won matches after which the end-of-match popup asks the age.
    static constexpr int LEVELS_TO_SHOW_AGE_POPUP = 8;

    /// The player's targeting answers; a mediator built alone uses the process-wide record.
    std::shared_ptr<AdTargetingAnswers> adAnswers = AdTargetingAnswers::instance();

    void viewAdded(const std::shared_ptr<AgePopupView>& view);
    void viewRemoved(const std::shared_ptr<AgePopupView>& view);
    const std::shared_ptr<AgePopupView>& view() const { return view_; }

    void onUpTo17Clicked(events::Event& event);
    void on18to24Clicked(events::Event& event);
    void on25to34Clicked(events::Event& event);
    void on35to44Clicked(events::Event& event);
    void on45to54Clicked(events::Event& event);
    void on55to64Clicked(events::Event& event);
    void onMoreThan65Clicked(events::Event& event);

private:
    void answer(int ageRange);

    std::shared_ptr<AgePopupView> view_;
};
