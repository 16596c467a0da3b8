#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/di/Handler.h"
#include "platform/events/Event.h"

class PlayerInfo;
class ZoomTutorialView;

/// The zoom tutorial's mediator: the match stands still while the tutorial shows; a finger
/// lifted anywhere on it, or the back key, ends it for good and lets the match go on.
class ZoomTutorialMediator : public BaseMediator {
public:
    std::shared_ptr<PlayerInfo> playerInfo;  // "playerInfo"

    static const di::Handlers<ZoomTutorialMediator>& eventHandlers();

    void viewAdded(const std::shared_ptr<ZoomTutorialView>& view);
    void viewRemoved(const std::shared_ptr<ZoomTutorialView>& view);
    const std::shared_ptr<ZoomTutorialView>& view() const { return view_; }

    void onTouch(events::Event& event);
    /// The back key while the tutorial shows.
    void onQuitZoomTutorial(events::Event& event);
    /// A resume from elsewhere (the app brought back) while the tutorial shows.
    void onGameResume(events::Event& event);

private:
    void endTutorial();

    std::shared_ptr<ZoomTutorialView> view_;
    bool ending_ = false;
};
