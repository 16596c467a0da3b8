#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/events/Event.h"

class MahjongGame;
class ShufflePopupView;
class SoundController;

/// The no-moves popup's mediator: its one button deals the remaining tiles anew and closes it.
class ShufflePopupMediator : public BaseMediator {
public:
    std::shared_ptr<MahjongGame> mahjong;
    std::shared_ptr<SoundController> soundController;

    void viewAdded(const std::shared_ptr<ShufflePopupView>& view);
    void viewRemoved(const std::shared_ptr<ShufflePopupView>& view);
    const std::shared_ptr<ShufflePopupView>& view() const { return view_; }

    void onShuffle(events::Event& event);

private:
    std::shared_ptr<ShufflePopupView> view_;
};
