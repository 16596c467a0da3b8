/*
 * Pins down how a dispatcher delivers events when its listeners interfere with the delivery: by
 * sending again, adding or removing listeners, stopping the event, throwing, or destroying the
 * dispatcher itself. Listeners write to a log as they run, and the order of its entries is
 * compared with the expected one. Registrations are released from their connections, so a listener
 * stays until it is removed by id or type or its dispatcher dies. The table-driven tests build a
 * new dispatcher and log for each case, which hide the fixture's own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "support/Events.h"

namespace events {
namespace {

using Log = std::vector<std::string>;

class EventDispatcherTest : public ::testing::Test {
protected:
    // A listener that only records its name.
    Listener logs(std::string name) {
        // The name is copied into the listener because the parameter is gone by the time an event
        // arrives; the log is reached through the fixture.
        return [this, name](Event&) { log.push_back(name); };
    }
    // Returns the entries of this one send. A listener must not call it for a nested send, since
    // clearing the log would wipe what the outer send has recorded; nested sends go straight to
    // the dispatcher.
    Log send(const std::string& type) {
        log.clear();
        d.dispatchEventWith(type);
        return log;
    }

    EventDispatcher d;
    Log log;
};

TEST_F(EventDispatcherTest, DeliversToListenersOfTheTypeInRegistrationOrder) {
    d.addEventListener("x", logs("a")).release();
    d.addEventListener("y", logs("other")).release();
    d.addEventListener("x", logs("b")).release();
    d.addEventListener("x", logs("c")).release();
    EXPECT_EQ(send("x"), (Log{"a", "b", "c"}));
    EXPECT_EQ(send("unheard"), Log{});
}

TEST_F(EventDispatcherTest, SetsTargetsAndCarriesData) {
    EventDispatcher* seenTarget = nullptr;
    EventDispatcher* seenCurrent = nullptr;
    int seenData = 0;
    d.addEventListener("x", [&](Event& e) {
         seenTarget = e.target();
         seenCurrent = e.currentTarget();
         // The data comes back as a pointer that is tested before use; without a value seenData
         // would stay 0 and the check for 42 would fail.
         if (const int* v = e.dataAs<int>()) seenData = *v;
     }).release();
    d.dispatchEventWith("x", false, 42);
    EXPECT_EQ(seenTarget, &d);
    EXPECT_EQ(seenCurrent, &d);
    EXPECT_EQ(seenData, 42);

    // A target set by the sender is kept; the current target is always the dispatcher.
    EventDispatcher origin;
    Event e("x");
    e.setTarget(&origin);
    d.dispatchEvent(e);
    EXPECT_EQ(seenTarget, &origin);
    EXPECT_EQ(seenCurrent, &d);
}

TEST_F(EventDispatcherTest, NestedSendCompletesBeforeTheOuterListenerGoesOn) {
    d.addEventListener("outer", [&](Event&) {
         log.push_back("outer-before");
         d.dispatchEventWith("inner");
         log.push_back("outer-after");
     }).release();
    d.addEventListener("outer", logs("outer-2")).release();
    d.addEventListener("inner", logs("inner")).release();
    EXPECT_EQ(send("outer"), (Log{"outer-before", "inner", "outer-after", "outer-2"}));
}

// The outer send logs 1@0 and raises depth to 1. The nested send then runs both listeners: the
// first logs 1@1 and raises depth to 2, the second logs 2@2. Back in the outer send the second
// listener still gets its turn and logs 2@2 again.
TEST_F(EventDispatcherTest, SendOfTheSameTypeFromItsOwnListenerIsDeliveredWhole) {
    int depth = 0;
    d.addEventListener("x", [&](Event&) {
         log.push_back("1@" + std::to_string(depth));
         if (depth++ == 0) d.dispatchEventWith("x");
     }).release();
    d.addEventListener("x", [&](Event&) { log.push_back("2@" + std::to_string(depth)); }).release();
    EXPECT_EQ(send("x"), (Log{"1@0", "1@1", "2@2", "2@2"}));
}

// Listener "2" of three runs `during` in the first send; the second send shows what stayed.
struct RemovalCase {
    const char* name;
    // Receives the ids in registration order, so ids[0] belongs to listener "1" and ids[2] to
    // listener "3".
    std::function<void(EventDispatcher&, const std::vector<ListenerId>&)> during;
    Log firstSend;
    Log secondSend;
};

TEST_F(EventDispatcherTest, RemovalDuringASend) {
    // A removal takes effect at once for listeners that have not had their turn, so "3" is missing
    // from the first send when it is removed. Listeners that have run, or are running, show the
    // removal only in the second send.
    const RemovalCase cases[] = {
        {"itself",
         [](EventDispatcher& d, const auto& ids) {
             testsupport::Events::removeEventListener(d, "x", ids[1]);
         },
         {"1", "2", "3"},
         {"1", "3"}},
        {"a later one",
         [](EventDispatcher& d, const auto& ids) {
             testsupport::Events::removeEventListener(d, "x", ids[2]);
         },
         {"1", "2"},
         {"1", "2"}},
        {"an earlier one",
         [](EventDispatcher& d, const auto& ids) {
             testsupport::Events::removeEventListener(d, "x", ids[0]);
         },
         {"1", "2", "3"},
         {"2", "3"}},
        {"unknown id or wrong type",
         [](EventDispatcher& d, const auto& ids) {
             testsupport::Events::removeEventListener(d, "x", 9999);
             // The id exists but is registered for "x", so a removal must match both type and id
             // to have an effect.
             testsupport::Events::removeEventListener(d, "y", ids[2]);
         },
         {"1", "2", "3"},
         {"1", "2", "3"}},
        {"all of the type",
         [](EventDispatcher& d, const auto&) { d.removeEventListeners("x"); },
         {"1", "2"},
         {}},
        {"all at all",
         [](EventDispatcher& d, const auto&) { d.removeEventListeners(); },
         {"1", "2"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventDispatcher d;
        Log log;
        std::vector<ListenerId> ids;
        bool done = false;
        ids.push_back(d.addEventListener("x", [&](Event&) { log.push_back("1"); }).release());
        ids.push_back(d.addEventListener("x", [&](Event&) {
                           log.push_back("2");
                           // The change is made in the first send only; the second send then shows
                           // the state it left behind. The ids are captured by reference, so the
                           // list is complete by the time this runs although "3" is registered
                           // later.
                           if (!done) {
                               done = true;
                               c.during(d, ids);
                           }
                       }).release());
        ids.push_back(d.addEventListener("x", [&](Event&) { log.push_back("3"); }).release());
        d.dispatchEventWith("x");
        EXPECT_EQ(log, c.firstSend);
        log.clear();
        d.dispatchEventWith("x");
        EXPECT_EQ(log, c.secondSend);
        EXPECT_EQ(d.hasEventListener("x"), !c.secondSend.empty());
    }
}

// While the outer "x" send waits in its first listener, the "y" send removes the second. The outer
// send has to notice this when it resumes, so x2 is never logged.
TEST_F(EventDispatcherTest, RemovalInsideANestedSendReachesTheOuterSend) {
    ListenerId later = 0;
    d.addEventListener("x", [&](Event&) {
         log.push_back("x1");
         d.dispatchEventWith("y");
     }).release();
    later = d.addEventListener("x", logs("x2")).release();
    d.addEventListener("y", [&](Event&) {
         testsupport::Events::removeEventListener(d, "x", later);
     }).release();
    EXPECT_EQ(send("x"), Log{"x1"});
}

TEST_F(EventDispatcherTest, ListenerAddedDuringASendWaitsForTheNextSend) {
    bool added = false;
    d.addEventListener("x", [&](Event&) {
         log.push_back("first");
         // Without the flag each send would register one more listener, and the second send would
         // no longer show the effect of a single addition.
         if (!added) {
             added = true;
             d.addEventListener("x", logs("added")).release();
         }
     }).release();
    EXPECT_EQ(send("x"), Log{"first"});
    EXPECT_EQ(send("x"), (Log{"first", "added"}));
}

// The new "x" listener is registered while a "y" send is the innermost one, but the "x" send
// around it started earlier and must leave it out too. The first send therefore logs nothing, and
// the second logs one entry, as the flag prevents another addition.
TEST_F(EventDispatcherTest, ListenerAddedInANestedSendIsNotCalledByTheOuterSend) {
    bool added = false;
    d.addEventListener("x", [&](Event&) {
         if (!added) {
             added = true;
             d.dispatchEventWith("y");
         }
     }).release();
    d.addEventListener("y", [&](Event&) {
         d.addEventListener("x", logs("added")).release();
     }).release();
    EXPECT_EQ(send("x"), Log{});
    EXPECT_EQ(send("x"), Log{"added"});
}

// The dispatcher is held by a pointer so that a listener can destroy it in mid-send. The running
// listener finishes, and the one registered after it is not called.
TEST(EventDispatcherLifetime, DestroyedByItsOwnListener) {
    auto d = std::make_unique<EventDispatcher>();
    Log log;
    // The listener's captured state must stay alive while it runs, after the dispatcher died.
    const std::string name = std::string(40, 'n');
    d->addEventListener("x", [&d, &log, name](Event&) {
         d.reset();
         log.push_back(name);
     }).release();
    d->addEventListener("x", [&log](Event&) { log.push_back("after destruction"); }).release();
    d->dispatchEventWith("x");
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(log, Log{name});
}

// The "y" listener destroys the dispatcher two sends deep. Both sends must then end without
// calling inner-2 or outer-2, while the outer listener, already running, continues after its
// nested call. It touches only the log from there on, because d is null by then.
TEST(EventDispatcherLifetime, DestroyedInsideANestedSend) {
    auto d = std::make_unique<EventDispatcher>();
    Log log;
    d->addEventListener("x", [&](Event&) {
         d->dispatchEventWith("y");
         log.push_back("outer goes on");
     }).release();
    d->addEventListener("x", [&](Event&) { log.push_back("outer-2"); }).release();
    d->addEventListener("y", [&](Event&) { d.reset(); }).release();
    d->addEventListener("y", [&](Event&) { log.push_back("inner-2"); }).release();
    d->dispatchEventWith("x");
    EXPECT_EQ(log, Log{"outer goes on"});
}

struct StopCase {
    const char* name;
    std::function<void(Event&)> stop;
    Log expected;
};

// Listener "2" stops the event, so the log shows whether "3", on the same dispatcher, is still
// reached.
TEST_F(EventDispatcherTest, StoppingPropagation) {
    const StopCase cases[] = {
        {"immediate",
         [](Event& e) { testsupport::Events::stopImmediatePropagation(e); },
         {"1", "2"}},
        // Stops only the way to further objects; this object's listeners all run.
        {"plain", [](Event& e) { e.stopPropagation(); }, {"1", "2", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventDispatcher d;
        Log log;
        d.addEventListener("x", [&](Event&) { log.push_back("1"); }).release();
        d.addEventListener("x", [&](Event& e) {
             log.push_back("2");
             c.stop(e);
         }).release();
        d.addEventListener("x", [&](Event&) { log.push_back("3"); }).release();
        d.dispatchEventWith("x");
        EXPECT_EQ(log, c.expected);
    }
}

// The stop belongs to the "y" event alone: y2 is skipped, but the "x" event around it goes on to
// x2.
TEST_F(EventDispatcherTest, ImmediateStopInANestedSendDoesNotStopTheOuterEvent) {
    d.addEventListener("x", [&](Event&) { d.dispatchEventWith("y"); }).release();
    d.addEventListener("x", logs("x2")).release();
    d.addEventListener("y", [](Event& e) {
         testsupport::Events::stopImmediatePropagation(e);
     }).release();
    d.addEventListener("y", logs("y2")).release();
    EXPECT_EQ(send("x"), Log{"x2"});
}

// The second listener throws after "1" has been logged, so "3" is not reached. Sent through
// "outer", the exception crosses two sends and must still arrive at the caller. The flag is
// captured by reference, so the same listeners can be tried again without failing.
TEST_F(EventDispatcherTest, ExceptionFromAListenerReachesTheSender) {
    bool fail = true;
    d.addEventListener("x", logs("1")).release();
    d.addEventListener("x", [&](Event&) {
         if (fail) throw std::runtime_error("listener failed");
     }).release();
    d.addEventListener("x", logs("3")).release();
    d.addEventListener("outer", [&](Event&) { d.dispatchEventWith("x"); }).release();

    EXPECT_THROW(d.dispatchEventWith("x"), std::runtime_error);
    EXPECT_EQ(log, Log{"1"});
    log.clear();
    EXPECT_THROW(d.dispatchEventWith("outer"), std::runtime_error);
    EXPECT_EQ(log, Log{"1"});

    // Nothing is left half-done: the next send reaches everyone.
    fail = false;
    EXPECT_EQ(send("x"), (Log{"1", "3"}));
}

// Ids differ across types as well as within one. Zero is kept out because a disconnected
// connection reports it as its id.
TEST_F(EventDispatcherTest, ListenerIdsAreDistinctAndNeverZero) {
    const ListenerId a = d.addEventListener("x", logs("a")).release();
    const ListenerId b = d.addEventListener("y", logs("b")).release();
    const ListenerId c = d.addEventListener("x", logs("c")).release();
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(b, c);
    testsupport::Events::removeEventListener(d, "x", a);
    EXPECT_TRUE(d.hasEventListener("x"));
    testsupport::Events::removeEventListener(d, "x", c);
    EXPECT_FALSE(d.hasEventListener("x"));
    EXPECT_TRUE(d.hasEventListener("y"));
}

}  // namespace
}  // namespace events
