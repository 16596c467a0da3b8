#include "mahjong/configuration/ContainerPackages.h"

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/MenuEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mobile/ads/events/AdEvent.h"
#include "mobile/crosspromotion/CrosspromotionEvent.h"

namespace {

using di::EventPackage;

EventPackage gameEvents() {
    return {"mahjong/event",
            {EventPackage::classOf<ScreenNavigationEvent>("ScreenNavigationEvent"),
             EventPackage::classOf<SoundEvent>("SoundEvent"),
             EventPackage::classOf<GameEvent>("GameEvent"),
             EventPackage::classOf<MenuEvent>("MenuEvent"),
             EventPackage::classOf<PlayerInfoEvent>("PlayerInfoEvent")}};
}

EventPackage crosspromotionEvents() {
    return {"mobile/crosspromotion/events",
            {EventPackage::classOf<CrosspromotionEvent>("CrosspromotionEvent")}};
}

// The ad layer's mediator handles AdEvent: without this package its handlers could not be
// resolved and wiring would stop the start-up.
EventPackage adEvents() {
    return {"mobile/ads/events", {EventPackage::classOf<AdEvent>("AdEvent")}};
}

}  // namespace

di::ContainerConfig ContainerPackages::configuration() {
    // Each screen's view class joins its package when the screen is built.
    return {{gameEvents(), crosspromotionEvents(), adEvents()},
            {{"mahjong/view", {}}, {"mahjong/view/levelSelector", {}}, {"mahjong/view/game", {}}}};
}
