/*
 * Guards the constants that the event classes publish: type strings must be unique and non-empty,
 * counts and odd spellings are pinned, and a "Class.CONSTANT" name must resolve to its string. The
 * table tests loop over allClasses(), so a class added there is covered by the uniqueness and
 * lookup tests at once. Other tests compare with literals, so that a changed table cannot change
 * the expectation with it. The final test sends a GameEvent through a dispatcher and reads its
 * record back.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/MenuEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mobile/ads/events/AdEvent.h"
#include "mobile/crosspromotion/CrosspromotionEvent.h"
#include "platform/events/EventDispatcher.h"
#include "support/EventConstants.h"

namespace {

using ConstantTable = std::vector<std::pair<std::string_view, std::string_view>>;

// constants is a reference, so each class's constants() has to return a table that lives on after
// the call; a temporary would leave the entry dangling. shell selects the classes that enter the
// count of 66.
struct ClassTable {
    std::string_view className;
    const ConstantTable& constants;
    bool shell;
};

// Built on the first call and then kept, so the list does not depend on the order in which source
// files initialise their globals.
const std::vector<ClassTable>& allClasses() {
    static const std::vector<ClassTable> classes{
        {"ScreenNavigationEvent", ScreenNavigationEvent::constants(), true},
        {"SoundEvent", SoundEvent::constants(), true},
        {"GameEvent", GameEvent::constants(), true},
        {"MenuEvent", MenuEvent::constants(), true},
        {"PlayerInfoEvent", PlayerInfoEvent::constants(), true},
        {"AdEvent", AdEvent::constants(), false},
        {"CrosspromotionEvent", CrosspromotionEvent::constants(), false},
    };
    return classes;
}

TEST(EventCatalogue, NoTwoConstantsShareATypeString) {
    // Maps a type string to the first constant that used it. Listeners are registered under that
    // string, so two constants sharing one would reach each other's listeners, even across
    // classes.
    std::map<std::string_view, std::string> owner;
    for (const auto& c : allClasses()) {
        for (const auto& [name, type] : c.constants) {
            const std::string qualified = std::string(c.className) + "." + std::string(name);
            EXPECT_FALSE(type.empty()) << qualified;
            // emplace leaves an existing entry alone: on a clash fresh is false and it still
            // points at the earlier owner, so the message can name both constants.
            const auto [it, fresh] = owner.emplace(type, qualified);
            EXPECT_TRUE(fresh) << qualified << " and " << it->second << " share \"" << type << "\"";
        }
    }
}

// The totals are pinned by hand: the five shell classes add up to 66, while AdEvent and
// CrosspromotionEvent are checked by themselves. A constant added to one of the seven needs its
// number changed here.
TEST(EventCatalogue, ShellClassesHoldSixtySixConstants) {
    std::size_t count = 0;
    for (const auto& c : allClasses()) {
        if (c.shell) count += c.constants.size();
    }
    EXPECT_EQ(count, 66u);
    EXPECT_EQ(AdEvent::constants().size(), 6u);
    EXPECT_EQ(CrosspromotionEvent::constants().size(), 3u);
}

TEST(EventCatalogue, TypeStringsThatBreakTheNamingPattern) {
    // Both sides are string_view, so characters are compared and not addresses.
    // REMOVE_FEEDBACK_SCREEN, for instance, has no "Screen" in its string.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {ScreenNavigationEvent::REMOVE_FEEDBACK_SCREEN, "removeFeedback"},
        {ScreenNavigationEvent::NAVIGATE_TO_POPUP_SHUFFLE, "navigateToPopupShuffle"},
        {ScreenNavigationEvent::REMOVE_POPUP_SHUFFLE, "removePopupShuffle"},
        {ScreenNavigationEvent::NAVIGATE_TO_POPUP_MENU, "navigate_to_popup_menu"},
        {MenuEvent::OPEN_GAME_CENTER, "show_game_center"},
        {MenuEvent::LEVEL_SELECTED, "level_selected"},
        {PlayerInfoEvent::TILE_TYPE_CHANGED, "tile_type_changed"},
        {GameEvent::GAME_PAUSE, "gamePause"},
        {SoundEvent::MUSIC_SWITCHED_OFF, "musicSwitchedOff"},
        {AdEvent::PLAYING_AD_BEHAVIOUR_DISABLED, "playingAdBehaviourDisabled"},
        {CrosspromotionEvent::SHOWED, "promo_showed"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(EventCatalogue, EveryTableEntryResolvesByItsQualifiedName) {
    for (const auto& c : allClasses()) {
        // Starts empty for each class: a name may recur in another class, but within one it would
        // make the qualified name stand for two entries.
        std::set<std::string_view> names;
        for (const auto& [name, type] : c.constants) {
            const std::string qualified = std::string(c.className) + "." + std::string(name);
            EXPECT_TRUE(names.insert(name).second) << "repeated " << qualified;
            EXPECT_EQ(resolveEventConstant(qualified), std::string(type)) << qualified;
        }
    }
}

TEST(EventCatalogue, ResolvesKnownNamesAndRejectsOthers) {
    // Lookup is exact in class, dot, case and spaces, and a near miss must come back empty instead
    // of falling back to something similar.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"GameEvent.GAME_PAUSE", "gamePause"},
        {"ScreenNavigationEvent.NAVIGATE_TO_HOME", "navigate_to_home"},
        {"MenuEvent.SHOW_MORE_GAMES", "show_more_games"},
        {"AdEvent.BANNER_HIDDEN", "bannerHidden"},
        {"CrosspromotionEvent.CLICKED", "promo_clicked"},
        {"", std::nullopt},
        {"GameEvent", std::nullopt},
        {"GameEvent.", std::nullopt},
        {".GAME_PAUSE", std::nullopt},
        {"GAME_PAUSE", std::nullopt},
        {"GameEvent.game_pause", std::nullopt},
        {"gameevent.GAME_PAUSE", std::nullopt},
        {"SoundEvent.GAME_PAUSE", std::nullopt},  // a constant of another class
        {"Event.GAME_PAUSE", std::nullopt},
        {"GameEvent.GAME_PAUSE.x", std::nullopt},
        {" GameEvent.GAME_PAUSE", std::nullopt},
        {"GameEvent.gamePause", std::nullopt},  // a type string is not a constant name
    };
    for (const auto& [qualified, expected] : cases) {
        EXPECT_EQ(resolveEventConstant(qualified), expected) << '"' << qualified << '"';
    }
}

TEST(EventCatalogue, EventCarriesItsRecordToAListenerOfTheTypeString) {
    events::EventDispatcher bus;
    std::optional<GameFinishedData> seen;
    // Starts as true, so the check at the end fails both for a bubbling event and for a listener
    // that did not run.
    bool bubbles = true;
    // The handle returned here is a temporary; release() is called on it so that the listener is
    // still registered when the event is dispatched below.
    bus.addEventListener("gameFinished",
                         [&](events::Event& e) {
                             seen = GameEvent::GameFinished::read(e);
                             bubbles = e.bubbles();
                             EXPECT_EQ(e.dataAs<FinalScoreData>(), nullptr);
                         })
        .release();
    GameEvent event = GameEvent::GameFinished::make({1200, 300});
    bus.dispatchEvent(event);
    // Stops the test if nothing arrived, because reading through an empty optional is undefined.
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->points, 1200);
    EXPECT_EQ(seen->bonus, 300);
    EXPECT_FALSE(bubbles);
    EXPECT_FALSE(PlayerInfoEvent(PlayerInfoEvent::LEVEL_INFO_UPDATE).hasData());
}

}  // namespace
