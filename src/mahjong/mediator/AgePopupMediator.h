#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/display/Event.h"

class AgePopupView;

/// The age question's mediator: hides the ads while the question shows, stores the answer for
/// the ads' targeting and asks for the popup's removal. No answer plays a sound.
class AgePopupMediator : public BaseMediator {
public:
    /// Won matches after which the end-of-match popup asks the age.
    static constexpr int LEVELS_TO_SHOW_AGE_POPUP = 8;

    void viewAdded(const std::shared_ptr<AgePopupView>& view);
    void viewRemoved(const std::shared_ptr<AgePopupView>& view);
    const std::shared_ptr<AgePopupView>& view() const { return view_; }

    void onUpTo17Clicked(display::Event& event);
    void on18to24Clicked(display::Event& event);
    void on25to34Clicked(display::Event& event);
    void on35to44Clicked(display::Event& event);
    void on45to54Clicked(display::Event& event);
    void on55to64Clicked(display::Event& event);
    void onMoreThan65Clicked(display::Event& event);

private:
    void answer(int ageRange);

    std::shared_ptr<AgePopupView> view_;
};
