/*
 * Checks the payload definitions that pair make() with read(): a value put into an event must come
 * out equal, and unsuitable data must read as absent. forEveryPayload() holds one Row for each
 * payload under test and hands it to a check, so roundTrip() and wrongDataIsAbsent() run over the
 * same list. The same() overloads decide what equal means for each kind of value. A last test
 * covers numbers whose type is close to the stored one.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/model/game/RemovedPieces.h"
#include "mahjong/view/levelSelector/LevelListItensContainerView.h"
#include "platform/events/EventDispatcher.h"
#include "platform/extensions/PushNotifications.h"

namespace {

using extensions::PushNotifications;

// The three record overloads win over the template below for their own types; other values go
// through ==. For a shared_ptr such as the PairRemoved sample that compares addresses, so the very
// same RemovedPieces object has to arrive, not an equal copy.
bool same(const GameFinishedData& a, const GameFinishedData& b) {
    return a.points == b.points && a.bonus == b.bonus;
}
bool same(const FinalScoreData& a, const FinalScoreData& b) {
    return a.stars == b.stars && a.points == b.points && a.bonus == b.bonus;
}
bool same(const TileTypeChangedData& a, const TileTypeChangedData& b) {
    return a.oldTileId == b.oldTileId && a.newTileId == b.newTileId;
}
template <class T>
bool same(const T& a, const T& b) {
    return a == b;
}

/// No payload of the catalogue is of this type.
struct Stranger {
    int n = 0;
};

/// One payload event: its definition, the event class it builds, the type string it must carry
/// and a value that is not the value-initialised one (so that a read of nothing cannot pass).
template <class P, class E>
struct Row {
    // Written out in each row, not taken from P::type(), so that a changed constant shows up as a
    // mismatch.
    const char* type;
    typename P::Value sample;
};

// Takes the value through make() and read() twice, first on the event itself and then through a
// dispatcher. A failed ASSERT leaves just this function, so the rows after it are still checked.
template <class P, class E>
void roundTrip(const Row<P, E>& row) {
    SCOPED_TRACE(row.type);
    auto event = P::make(row.sample);
    static_assert(std::is_same_v<decltype(event), E>, "make builds the event's own class");
    EXPECT_EQ(event.type(), row.type);
    EXPECT_EQ(std::string(P::type()), row.type);
    EXPECT_FALSE(event.bubbles());
    const std::optional<typename P::Value> read = P::read(event);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(same(*read, row.sample));

    // Through a dispatcher, as the bus delivers it.
    events::EventDispatcher bus;
    std::optional<typename P::Value> heard;
    // The handle stays in a local so that the listener is registered when the event is sent.
    // Declared after bus and heard, it is destroyed before either of them.
    const auto listening =
        bus.addEventListener(row.type, [&](events::Event& e) { heard = P::read(e); });
    bus.dispatchEvent(P::make(row.sample));
    ASSERT_TRUE(heard.has_value());
    EXPECT_TRUE(same(*heard, row.sample));
    static_cast<void>(listening);
}

// Changes one thing at a time: no data, data of a foreign type, a foreign type string. The closing
// check builds the event by hand with both parts right and must succeed, which shows that the
// earlier refusals came from the altered part.
template <class P, class E>
void wrongDataIsAbsent(const Row<P, E>& row) {
    SCOPED_TRACE(row.type);
    // Of the payload's type string, with no data and with data of another type.
    EXPECT_FALSE(P::read(events::Event(row.type)).has_value());
    EXPECT_FALSE(P::read(events::Event(row.type, false, std::any(Stranger{7}))).has_value());
    // The right value, but on an event of another type.
    EXPECT_FALSE(P::read(events::Event("someOtherType", false, std::any(row.sample))).has_value());
    // The same type string written out is the same event.
    EXPECT_TRUE(P::read(events::Event(row.type, false, std::any(row.sample))).has_value());
}

// check must accept every Row type, as the calls pass different instantiations; hence the generic
// lambdas in the tests. A new payload event is covered once a row is added here, and then by both
// tests.
template <class F>
void forEveryPayload(F&& check) {
    auto piece = [](int id) {
        auto p = std::make_shared<MahjongPiece>();
        p->id = id;
        return p;
    };
    auto removed = std::make_shared<RemovedPieces>();
    removed->piece1 = piece(3);
    removed->piece2 = piece(8);
    removed->points = 20;

    check(Row<GameEvent::GameStarted, GameEvent>{"gameStarted", true});
    check(Row<GameEvent::GameFinished, GameEvent>{"gameFinished", {1200, 300}});
    check(Row<GameEvent::PairRemoved, GameEvent>{"pairRemoved", removed});
    check(Row<GameEvent::ChangeHighlightTiles, GameEvent>{"changeHighlightTiles", true});
    check(Row<GameEvent::GamePause, GameEvent>{"gamePause", true});
    // A negative sample, so that the sign is tested as well; the near-type test below shows that
    // this payload refuses an unsigned 7.
    check(Row<GameEvent::ScoreChange, GameEvent>{"scoreChange", -40});
    check(Row<GameEvent::ComboMultiplierChanged, GameEvent>{"comboMultiplierChanged", 4u});
    check(Row<GameEvent::UnfreezeTime, GameEvent>{"unfreezeTime", true});
    // Three different numbers, so that two exchanged fields would show: stars 2, points 900, bonus
    // 150.
    check(Row<GameEvent::FinalScore, GameEvent>{"finalScore", {2, 900, 150}});
    check(Row<GameEvent::TimeBarFinishBonus, GameEvent>{"timeBarFinishBonus", 2.0});
    check(Row<GameEvent::SubmitScore, GameEvent>{"submitScore", 12345.5});
    check(Row<ScreenNavigationEvent::NavigateToHome, ScreenNavigationEvent>{"navigate_to_home",
                                                                            true});
    check(Row<ScreenNavigationEvent::BackToLevelSelection, ScreenNavigationEvent>{
        "back_to_level_selection", true});
    check(Row<PlayerInfoEvent::TileTypeChanged, PlayerInfoEvent>{"tile_type_changed", {1, 4}});
    // This definition and the push ones below build a plain events::Event instead of a derived
    // event class, which the second template argument states.
    check(Row<LevelListItensContainerView::LevelSelected, events::Event>{"level_selected", 17});
    check(Row<PushNotifications::TokenReceived, events::Event>{"pushTokenReceived",
                                                               std::string("token")});
    check(Row<PushNotifications::RegistrationFailed, events::Event>{"pushRegistrationFailed",
                                                                    std::string("no network")});
    check(Row<PushNotifications::NotificationReceived, events::Event>{
        "pushNotificationReceived", PushNotifications::Parameters{{"title", "hello"}}});
}

TEST(EventPayload, EveryPayloadEventRoundTripsThroughItsOwnPair) {
    forEveryPayload([](const auto& row) { roundTrip(row); });
}

TEST(EventPayload, NoDataDataOfAnotherTypeOrAnotherEventReadsAsAbsent) {
    forEveryPayload([](const auto& row) { wrongDataIsAbsent(row); });
}

// The numbers of the catalogue have one type each; a near type is not read as the number.
TEST(EventPayload, ANumberOfANearTypeIsAbsent) {
    // std::any gives its content back for the exact type alone and converts nothing. SubmitScore
    // holds a double, so 7 and 7.0f are both refused, and a sender that fills the any by hand has
    // to write 7.0.
    const GameEvent intScore(GameEvent::SUBMIT_SCORE, false, std::any(7));
    const GameEvent floatScore(GameEvent::SUBMIT_SCORE, false, std::any(7.0f));
    const GameEvent unsignedPoints(GameEvent::SCORE_CHANGE, false, std::any(7u));
    const GameEvent intMultiplier(GameEvent::COMBO_MULTIPLIER_CHANGED, false, std::any(4));
    const GameEvent intSeconds(GameEvent::TIME_BAR_FINISH_BONUS, false, std::any(2));
    // An optional converts to true when it holds a value, even 0, so these lines test for absence
    // and not for a zero.
    EXPECT_FALSE(GameEvent::SubmitScore::read(intScore));
    EXPECT_FALSE(GameEvent::SubmitScore::read(floatScore));
    EXPECT_FALSE(GameEvent::ScoreChange::read(unsignedPoints));
    EXPECT_FALSE(GameEvent::ComboMultiplierChanged::read(intMultiplier));
    EXPECT_FALSE(GameEvent::TimeBarFinishBonus::read(intSeconds));
}

}  // namespace
