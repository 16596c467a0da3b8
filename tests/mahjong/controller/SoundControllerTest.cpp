/*
 * Runs scripts of events, option changes and direct calls against a sound controller and compares
 * what a recording mixer logged with the expected lines. Each case builds its own SoundWorld,
 * whose step() turns one entry of the script into a store change, a bus event or a call, and whose
 * recorder keeps the log. After the script the test also reads the controller's music volume and
 * whether its music channel can be heard. Two further tests look at playback identity and overlap,
 * and the last one calls a bare controller with no bus, player or registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mahjong/controller/SoundController.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "platform/events/EventDispatcher.h"
#include "support/FreshStores.h"
#include "support/TestSupport.h"
#include "support/Wiring.h"
#include "support/doubles/RecordingSoundPlayback.h"
#include "support/doubles/SoundRecorder.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kAllSounds[] = {
    "botao", "dica",     "highlight",  "ice",       "wood_stick_hit_log_soft",
    "undo",  "estrela2", "closePopup", "openPopup", "win",
    "lobby", "game"};

/// The controller on a bus with the real player store and a recording mixer. Option changes
/// go through the store, which tells the bus, as in the game.
struct SoundWorld {
    // A name in missingSounds makes the controller's lookup return null, although the recorder
    // knows all twelve names. The lookup reads the set at every call and captures this, so a world
    // has to stay at the address where it was built; a copy's controller would still use the
    // lambda that points at the old object.
    explicit SoundWorld(std::set<std::string> missingSounds = {})
        : missing(std::move(missingSounds)) {
        for (const char* name : kAllSounds) recorder.add(name);
        player->dispatcher = bus;
        controller->playerInfo = player;
        controller->getSound = [this](const std::string& name) {
            return missing.count(name) ? nullptr : recorder.getSound(name);
        };
        testsupport::wireHandlers(controller, *bus);
    }

    void send(const char* type) { bus->dispatchEvent(SoundEvent(type)); }

    /// Runs one step of a case script.
    void step(const std::string& action) {
        // Fixed phrases are tried first, then the "play " prefix, and what is left is sent as an
        // event type. A misspelt step therefore raises no error here: it goes out as an event of
        // that name. The undoSound and hintSound case takes this path to show that nothing is
        // logged.
        if (action == "sound off") return player->setSoundOn(false);
        if (action == "music off") return player->setMusicOn(false);
        if (action == "music on") return player->setMusicOn(true);
        if (action == "suspend") return send(SoundEvent::MUSIC_SWITCHED_OFF);
        if (action == "resume") return send(SoundEvent::MUSIC_SWITCHED_ON);
        if (action == "no device") return void(recorder.deviceAvailable = false);
        // Finishes the newest playback whatever its name, so in a script this step belongs right
        // after lobbyMusic.
        if (action == "lobby ends") return recorder.lastPlayback()->finish();
        // rfind with position 0 matches at the start of the string alone; "play botao" then loses
        // its first five characters and botao is played.
        if (action.rfind("play ", 0) == 0) return controller->play(action.substr(5));
        send(action.c_str());
    }

    // Null when the channel is empty, and also when it holds a playback of some other class,
    // because the cast yields null for both.
    std::shared_ptr<sound::RecordingSoundPlayback> music() const {
        return std::dynamic_pointer_cast<sound::RecordingSoundPlayback>(controller->musicChannel());
    }

    // Declared first, so the temporary storage exists before player is created below and goes
    // after it: members are built in this order and destroyed in reverse.
    testsupport::TempStorage storage;
    sound::SoundRecorder recorder;
    std::set<std::string> missing;
    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    std::shared_ptr<LocalFilePlayerInfo> player = testsupport::FreshStores::playerInfo();
    std::shared_ptr<SoundController> controller = std::make_shared<SoundController>();
};

// One script and its complete expected log: a surplus line fails the case as much as an absent
// one. Volume and audibility are separate because they can differ: after gameMusic, stopMusic,
// resume the volume is 0.15, yet the stopped playback is not heard.
struct Case {
    const char* name;
    std::set<std::string> missing;
    Lines steps;
    Lines log;
    /// The music volume afterwards and whether the music channel can be heard.
    double volume;
    bool audible;
};

// It has to stay above kCases, which is filled at run time from this string: within one source
// file such objects are initialised in the order they are written.
const std::string kForever = " x134217727";

// How to read a row: gameMusic, suspend, resume logs the start, volume 0.15, volume 0 and volume
// 0.15 again. There is no second start line, so the playback was silenced and brought back, not
// restarted.
const Case kCases[] = {
    {"an effect plays once from its start", {}, {"play botao"}, {"play botao x1"}, 0.15, false},
    {"sound option off: no effect, the music goes on",
     {},
     {"lobbyMusic", "sound off", "play botao"},
     {"music lobby x1", "volume lobby 0.15"},
     0.15,
     true},
    {"an effect not in the registry is skipped", {"dica"}, {"play dica"}, {}, 0.15, false},
    {"a star plays the star sound", {}, {"starSound"}, {"play estrela2 x1"}, 0.15, false},
    {"a star with the sound option off is silent", {}, {"sound off", "starSound"}, {}, 0.15, false},
    {"undo and hint requests have no handler here",
     {},
     {"undoSound", "hintSound"},
     {},
     0.15,
     false},
    {"the lobby music plays once, the game music loops",
     {},
     {"lobbyMusic", "gameMusic"},
     {"music lobby x1", "volume lobby 0.15", "stop lobby", "music game" + kForever,
      "volume game 0.15"},
     0.15,
     true},
    {"music option off: the game music starts at volume 0",
     {},
     {"music off", "gameMusic"},
     {"music game" + kForever, "volume game 0"},
     0,
     false},
    {"switching music on makes the same playback audible",
     {},
     {"music off", "gameMusic", "music on"},
     {"music game" + kForever, "volume game 0", "volume game 0.15"},
     0.15,
     true},
    {"a resume with the music option off keeps it silent",
     {},
     {"music off", "gameMusic", "resume"},
     {"music game" + kForever, "volume game 0"},
     0,
     false},
    {"suspend and resume silence and restore the music",
     {},
     {"gameMusic", "suspend", "resume"},
     {"music game" + kForever, "volume game 0.15", "volume game 0", "volume game 0.15"},
     0.15,
     true},
    {"the game music sent twice: the first stops before the second starts",
     {},
     {"gameMusic", "gameMusic"},
     {"music game" + kForever, "volume game 0.15", "stop game", "music game" + kForever,
      "volume game 0.15"},
     0.15,
     true},
    {"a stopped music stays stopped when music comes back",
     {},
     {"gameMusic", "stopMusic", "resume"},
     {"music game" + kForever, "volume game 0.15", "stop game", "volume game 0.15"},
     0.15,
     false},
    {"a suspend before any music: the next music starts at its own volume",
     {},
     {"suspend", "lobbyMusic"},
     {"music lobby x1", "volume lobby 0.15"},
     0.15,
     true},
    {"a lobby music that has ended stays silent on resume",
     {},
     {"lobbyMusic", "lobby ends", "suspend", "resume"},
     {"music lobby x1", "volume lobby 0.15", "volume lobby 0", "volume lobby 0.15"},
     0.15,
     false},
    {"a missing music leaves the channel empty: events only change the volume",
     {"game"},
     {"gameMusic", "suspend", "stopMusic"},
     {},
     0,
     false},
    {"a missing music still stops the one before",
     {"lobby"},
     {"gameMusic", "lobbyMusic", "resume"},
     {"music game" + kForever, "volume game 0.15", "stop game"},
     0.15,
     false},
    {"no audio device: nothing plays, nothing fails",
     {},
     {"no device", "gameMusic", "play botao", "suspend", "resume", "stopMusic"},
     {},
     0.15,
     false},
};

TEST(SoundControllerTest, FollowsEachCaseScript) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new world per case keeps the log, the options and the device flag of one script out of
        // the next.
        SoundWorld world(c.missing);
        for (const auto& s : c.steps) world.step(s);
        EXPECT_EQ(world.recorder.log, c.log);
        EXPECT_DOUBLE_EQ(world.controller->musicVolume(), c.volume);
        auto music = world.music();
        // The null test makes an empty channel count as not audible.
        EXPECT_EQ(music && music->audible(), c.audible);
    }
}

TEST(SoundControllerTest, MusicOnResumesTheSamePlaybackWhereItIs) {
    SoundWorld world;
    world.step("music off");
    world.step("gameMusic");
    // Kept to compare by pointer: the same object after "music on", together with a single
    // recorded playback, shows that the music was made louder and not started anew.
    auto first = world.controller->musicChannel();
    world.step("music on");
    EXPECT_EQ(world.controller->musicChannel(), first);
    EXPECT_EQ(world.recorder.playbacks.size(), 1u);
    EXPECT_DOUBLE_EQ(first->volume(), SoundController::DEFAULT_MUSIC_VOLUME);
}

TEST(SoundControllerTest, NeverTwoMusicsAtOnce) {
    SoundWorld world;
    for (const char* type : {"lobbyMusic", "gameMusic", "lobbyMusic", "gameMusic"}) {
        world.step(type);
    }
    // Counts playbacks still running, audible or not. Four starts must leave one, and the name
    // check shows that the newest is the game music.
    int playing = 0;
    for (const auto& p : world.recorder.playbacks) playing += p->playing() ? 1 : 0;
    EXPECT_EQ(playing, 1);
    EXPECT_EQ(world.recorder.lastPlayback()->name(), "game");
}

// No player and no lookup function are set, and the handlers are called directly since there is no
// bus. Each call has to return quietly in that state; the volume then reads 0, not the default.
TEST(SoundControllerAloneTest, WithoutPlayerOrRegistryNothingIsHeard) {
    SoundController controller;
    events::Event event(SoundEvent::GAME_MUSIC);
    controller.play(SoundController::BUTTON);
    controller.playGameMusic(event);
    controller.recoverContext(event);
    controller.stopMusic(event);
    EXPECT_EQ(controller.musicChannel(), nullptr);
    EXPECT_DOUBLE_EQ(controller.musicVolume(), 0);
}

}  // namespace
