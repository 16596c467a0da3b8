/*
 * Tests a map that registers listeners on event dispatchers and remembers them, so that they can
 * be taken off one by one, all at once, or when the map is destroyed. Dispatcher, event type,
 * owner and method together identify an entry. The tests add and remove entries, dispatch on the
 * targets and read what the owners heard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/ListenerMap.h"

namespace {

struct Owner {
    std::vector<std::string> heard;
    void onA(events::Event& e) { heard.push_back("a:" + e.type()); }
    void onB(events::Event& e) { heard.push_back("b:" + e.type()); }
};

class ListenerMapTest : public ::testing::Test {
protected:
    std::shared_ptr<events::EventDispatcher> target = std::make_shared<events::EventDispatcher>();
    std::shared_ptr<events::EventDispatcher> other = std::make_shared<events::EventDispatcher>();
    Owner owner;
    Owner second;
    // Declared last and so destroyed first, while the owners and dispatchers it was given still
    // exist.
    di::ListenerMap map;
};

TEST_F(ListenerMapTest, ATripleIsMappedOnce) {
    map.addMap(target, "x", &owner, &Owner::onA);
    map.addMap(target, "x", &owner, &Owner::onA);
    map.addMap(target, "x", &owner, &Owner::onB);
    map.addMap(target, "y", &owner, &Owner::onA);
    map.addMap(other, "x", &owner, &Owner::onA);
    map.addMap(target, "x", &second, &Owner::onA);
    // Six calls make five entries: the second repeats the first in full, while the others differ
    // in method, type, dispatcher or owner. The repeat adds no second listener either, as "a:x" is
    // heard once.
    EXPECT_EQ(map.size(), 5u);

    target->dispatchEventWith("x");
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"a:x", "b:x"}));
    EXPECT_EQ(second.heard, std::vector<std::string>{"a:x"});
}

TEST_F(ListenerMapTest, UnmapsOneTripleOrEverything) {
    map.addMap(target, "x", &owner, &Owner::onA);
    map.addMap(target, "x", &owner, &Owner::onB);
    map.addMap(other, "y", &owner, &Owner::onA);

    map.removeMap(target, "x", &owner, &Owner::onA);
    map.removeMap(target, "x", &second, &Owner::onA);  // never mapped: nothing happens
    target->dispatchEventWith("x");
    EXPECT_EQ(owner.heard, std::vector<std::string>{"b:x"});

    map.removeAllMappedEvents();
    target->dispatchEventWith("x");
    other->dispatchEventWith("y");
    EXPECT_EQ(owner.heard, std::vector<std::string>{"b:x"});
    EXPECT_EQ(map.size(), 0u);
    EXPECT_FALSE(target->hasEventListener("x"));
}

TEST_F(ListenerMapTest, SurvivesTargetsThatAreGoneAndCleansUpWhenItGoes) {
    {
        di::ListenerMap scoped;
        scoped.addMap(target, "x", &owner, &Owner::onA);
        scoped.addMap(other, "x", &owner, &Owner::onA);
        // Drops the last owner of this dispatcher, so the scoped map is destroyed with one target
        // dead and one alive, and must still unhook the live one.
        other.reset();
    }
    target->dispatchEventWith("x");
    EXPECT_TRUE(owner.heard.empty());
}

TEST_F(ListenerMapTest, ANewDispatcherAtTheAddressOfADeadOneIsMappedAfresh) {
    // Made apart from its control block, which the map's weak reference keeps alive, so that
    // the dispatcher's own memory is freed when it goes.
    std::shared_ptr<events::EventDispatcher> old(new events::EventDispatcher);
    const events::EventDispatcher* address = old.get();
    map.addMap(old, "x", &owner, &Owner::onA);
    old.reset();
    // The allocator hands the freed place out again, most often at once.
    std::vector<std::shared_ptr<events::EventDispatcher>> tries;
    std::shared_ptr<events::EventDispatcher> fresh;
    for (int i = 0; i < 16 && !fresh; ++i) {
        std::shared_ptr<events::EventDispatcher> next(new events::EventDispatcher);
        if (next.get() == address) {
            fresh = next;
        } else {
            // Misses are kept alive so that the allocator cannot offer the same wrong place again.
            tries.push_back(next);
        }
    }
    if (!fresh) GTEST_SKIP() << "the allocator did not reuse the address";
    // If entries were compared by address alone, this call would pass for a duplicate and the new
    // dispatcher would get no listener.
    map.addMap(fresh, "x", &owner, &Owner::onA);
    fresh->dispatchEventWith("x");
    EXPECT_EQ(owner.heard, std::vector<std::string>{"a:x"});
}

}  // namespace
