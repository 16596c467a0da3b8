#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/display/Event.h"

class HelpView;

/// The help screen's mediator: the page turns and the way back to the info screen, all
/// without sound.
class HelpMediator : public BaseMediator {
public:
    void viewAdded(const std::shared_ptr<HelpView>& view);
    void viewRemoved(const std::shared_ptr<HelpView>& view);
    const std::shared_ptr<HelpView>& view() const { return view_; }

    void onNext(display::Event& event);
    void onPrevious(display::Event& event);
    void onBack(display::Event& event);

private:
    std::shared_ptr<HelpView> view_;
};
