#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Lifetime.h"
#include "support/Events.h"

namespace events {
namespace {

using runtime::Connection;
using runtime::Connections;
using Log = std::vector<std::string>;

class ConnectionTest : public ::testing::Test {
protected:
    Listener logs(std::string name) {
        return [this, name](Event&) { log.push_back(name); };
    }
    Log send(const std::string& type = "x") {
        log.clear();
        d.dispatchEventWith(type);
        return log;
    }

    EventDispatcher d;
    Log log;
};

TEST_F(ConnectionTest, ADestroyedConnectionTakesItsListenerAwayAndNoOther) {
    Connection kept = d.addEventListener("x", logs("kept"));
    {
        Connection scoped = d.addEventListener("x", logs("scoped"));
        EXPECT_TRUE(scoped.connected());
        EXPECT_EQ(send(), (Log{"kept", "scoped"}));
    }
    EXPECT_EQ(send(), Log{"kept"});
    kept.disconnect();
    EXPECT_FALSE(kept.connected());
    EXPECT_EQ(send(), Log{});
    EXPECT_FALSE(d.hasEventListener("x"));
}

TEST(ConnectionUndo, ARegistrationIsUndoneExactlyOnce) {
    int undone = 0;
    {
        Connection c(7, [&] { ++undone; });
        c.disconnect();
        c.disconnect();
        EXPECT_FALSE(c.connected());
        EXPECT_EQ(c.id(), 0u);
    }  // destroying a disconnected connection undoes nothing more
    EXPECT_EQ(undone, 1);

    // Moving over a disconnected connection, then destroying both, still undoes each once.
    {
        Connection a(1, [&] { ++undone; });
        Connection b(2, [&] { undone += 10; });
        b.disconnect();
        b = std::move(a);
        b.disconnect();
    }
    EXPECT_EQ(undone, 12);
}

TEST_F(ConnectionTest, AMovedConnectionStillRemovesItsListenerOnce) {
    Connection first = d.addEventListener("x", logs("a"));
    const ListenerId id = first.id();
    Connection moved = std::move(first);
    EXPECT_FALSE(first.connected());
    EXPECT_EQ(first.id(), 0u);
    EXPECT_EQ(moved.id(), id);
    first.disconnect();  // a moved-from connection holds nothing to undo
    EXPECT_EQ(send(), Log{"a"});

    // Moving onto a connection that holds a listener takes that one away, and only that one.
    Connection other = d.addEventListener("x", logs("b"));
    EXPECT_EQ(send(), (Log{"a", "b"}));
    other = std::move(moved);
    EXPECT_EQ(send(), Log{"a"});

    // Connections kept in a growing vector move around and keep their listeners.
    std::vector<Connection> many;
    for (int i = 0; i < 20; ++i) many.push_back(d.addEventListener("y", logs("y")));
    EXPECT_EQ(send("y").size(), 20u);
    many.erase(many.begin() + 3);
    EXPECT_EQ(send("y").size(), 19u);
    many.clear();
    EXPECT_FALSE(d.hasEventListener("y"));

    other = Connection();
    EXPECT_EQ(send(), Log{});
}

TEST_F(ConnectionTest, AReleasedListenerStaysAndCanStillBeRemovedById) {
    ListenerId id = 0;
    {
        Connection c = d.addEventListener("x", logs("a"));
        const ListenerId before = c.id();
        id = c.release();
        EXPECT_EQ(id, before);
        EXPECT_NE(id, 0u);
        EXPECT_FALSE(c.connected());
    }
    EXPECT_EQ(send(), Log{"a"});
    testsupport::Events::removeEventListener(d, "x", id);
    EXPECT_EQ(send(), Log{});
}

TEST_F(ConnectionTest, TakingListenersAwayDuringASendIsSafe) {
    // A listener drops a later listener's connection, and its own, while the send runs.
    std::optional<Connection> self;
    Connection later;
    int selfCalls = 0;
    self = d.addEventListener("x", [&](Event&) {
        ++selfCalls;
        log.push_back("self");
        later.disconnect();
        self.reset();  // destroys the connection of the listener that is running
        log.push_back("self goes on");
    });
    later = d.addEventListener("x", logs("later"));
    Connection last = d.addEventListener("x", logs("last"));
    EXPECT_EQ(send(), (Log{"self", "self goes on", "last"}));
    EXPECT_EQ(send(), Log{"last"});
    EXPECT_EQ(selfCalls, 1);
}

TEST(ConnectionLifetime, AConnectionOutlivingItsDispatcherDoesNothing) {
    Connection c;
    bool called = false;
    {
        EventDispatcher d;
        c = d.addEventListener("x", [&](Event&) { called = true; });
    }
    c.disconnect();  // the dispatcher is gone: nothing to reach, nothing touched
    EXPECT_FALSE(called);

    // A listener that destroys its dispatcher, whose connection is dropped afterwards.
    auto owned = std::make_unique<EventDispatcher>();
    Connection mine = owned->addEventListener("x", [&](Event&) { owned.reset(); });
    Connection after = owned->addEventListener("x", [&](Event&) { called = true; });
    owned->dispatchEventWith("x");
    EXPECT_EQ(owned, nullptr);
    EXPECT_FALSE(called);
    mine.disconnect();
}

TEST_F(ConnectionTest, AHolderTakesAllItsListenersAwayNewestFirst) {
    Log undone;
    Connections held;
    held += d.addEventListener("x", logs("a"));
    held += Connection(0, [&] { undone.push_back("first"); });
    held += Connection(0, [&] { undone.push_back("second"); });
    held += d.addEventListener("y", logs("b"));
    EXPECT_EQ(held.size(), 4u);
    EXPECT_EQ(send(), Log{"a"});

    Connections moved = std::move(held);
    EXPECT_TRUE(undone.empty());
    moved.clear();
    EXPECT_EQ(undone, (Log{"second", "first"}));
    EXPECT_FALSE(d.hasEventListener("x"));
    EXPECT_FALSE(d.hasEventListener("y"));
    EXPECT_TRUE(moved.empty());

    {
        Connections scoped;
        scoped += d.addEventListener("x", logs("a"));
    }
    EXPECT_EQ(send(), Log{});
}

}  // namespace
}  // namespace events
