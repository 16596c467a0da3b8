#pragma once

#include <memory>
#include <string>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/di/Handler.h"
#include "platform/events/Event.h"

class InfoView;
class PlayerInfo;
class SoundController;

/// The info screen's mediator: the store link, the feedback page, the rules, the sound and
/// music options and the way home. Rate, comments and rules share one tap guard.
class InfoMediator : public BaseMediator {
public:
    /// The store page of an app is this followed by its store id (the setting below). The
    /// desktop's browser refuses this scheme, so there the button opens nothing.
    static constexpr const char* STORE_LINK = "market://details?id=";
    static constexpr const char* STORE_ID_SETTING = "storeAppId";

    std::shared_ptr<PlayerInfo> playerInfo;  // "playerInfo"
    std::shared_ptr<SoundController> soundController;

    static const di::Handlers<InfoMediator>& eventHandlers();

    void viewAdded(const std::shared_ptr<InfoView>& view);
    void viewRemoved(const std::shared_ptr<InfoView>& view);
    const std::shared_ptr<InfoView>& view() const { return view_; }

    /// The store link of this app; empty while no store id is set.
    static std::string storeLink();

    void onRateApp(events::Event& event);
    void onComment(events::Event& event);
    void onHelp(events::Event& event);
    void onBack(events::Event& event);
    void onSoundToggle(events::Event& event);
    void onMusicToggle(events::Event& event);
    /// The feedback page closed: the comments button works again.
    void onRemoveFeedback(events::Event& event);

private:
    void playButtonSound();

    std::shared_ptr<InfoView> view_;
};
