#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "mobile/ads/controller/AdTargetingAnswers.h"
#include "platform/events/Event.h"

class GenderPopupView;
class SmartAdController;

/// The gender question's mediator: hides the ads while the question shows, brings them back
/// with the answer, stores it for the ads' targeting and asks for the popup's removal; once the
/// popup has gone an existing banner is switched on again. No answer plays a sound.
class GenderPopupMediator : public BaseMediator {
public:
    /// Won matches after the age threshold after which the gender is asked.
    static constexpr int LEVELS_TO_SHOW_GENDER_POPUP = 6;

    std::shared_ptr<SmartAdController> smartAdController;
    /// The player's targeting answers; a mediator built alone uses the process-wide record.
    std::shared_ptr<AdTargetingAnswers> adAnswers = AdTargetingAnswers::instance();

    void viewAdded(const std::shared_ptr<GenderPopupView>& view);
    void viewRemoved(const std::shared_ptr<GenderPopupView>& view);
    const std::shared_ptr<GenderPopupView>& view() const { return view_; }

    void onFemaleBtnClicked(events::Event& event);
    void onMaleBtnClicked(events::Event& event);

private:
    void answer(int gender);

    std::shared_ptr<GenderPopupView> view_;
};
