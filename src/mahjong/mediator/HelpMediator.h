#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/events/Event.h"

class HelpView;

/// The help screen's mediator: the page turns and the way back to the info screen, all
/// without sound.
class HelpMediator : public BaseMediator {
public:
    void viewAdded(const std::shared_ptr<HelpView>& view);
    void viewRemoved(const std::shared_ptr<HelpView>& view);
    const std::shared_ptr<HelpView>& view() const { return view_; }

    void onNext(events::Event& event);
    void onPrevious(events::Event& event);
    void onBack(events::Event& event);

private:
    std::shared_ptr<HelpView> view_;
};
