#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/ListenerMap.h"

namespace {

struct Owner {
    std::vector<std::string> heard;
    void onA(display::Event& e) { heard.push_back("a:" + e.type()); }
    void onB(display::Event& e) { heard.push_back("b:" + e.type()); }
};

class ListenerMapTest : public ::testing::Test {
protected:
    std::shared_ptr<display::EventDispatcher> target = std::make_shared<display::EventDispatcher>();
    std::shared_ptr<display::EventDispatcher> other = std::make_shared<display::EventDispatcher>();
    Owner owner;
    Owner second;
    di::ListenerMap map;
};

TEST_F(ListenerMapTest, ATripleIsMappedOnce) {
    map.mapListener(target, "x", &owner, &Owner::onA);
    map.mapListener(target, "x", &owner, &Owner::onA);
    map.mapListener(target, "x", &owner, &Owner::onB);
    map.mapListener(target, "y", &owner, &Owner::onA);
    map.mapListener(other, "x", &owner, &Owner::onA);
    map.mapListener(target, "x", &second, &Owner::onA);
    EXPECT_EQ(map.size(), 5u);

    target->dispatchEventWith("x");
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"a:x", "b:x"}));
    EXPECT_EQ(second.heard, std::vector<std::string>{"a:x"});
}

TEST_F(ListenerMapTest, UnmapsOneTripleOrEverything) {
    map.mapListener(target, "x", &owner, &Owner::onA);
    map.mapListener(target, "x", &owner, &Owner::onB);
    map.mapListener(other, "y", &owner, &Owner::onA);

    map.unmapListener(target, "x", &owner, &Owner::onA);
    map.unmapListener(target, "x", &second, &Owner::onA);  // never mapped: nothing happens
    target->dispatchEventWith("x");
    EXPECT_EQ(owner.heard, std::vector<std::string>{"b:x"});

    map.unmapListeners();
    target->dispatchEventWith("x");
    other->dispatchEventWith("y");
    EXPECT_EQ(owner.heard, std::vector<std::string>{"b:x"});
    EXPECT_EQ(map.size(), 0u);
    EXPECT_FALSE(target->hasEventListener("x"));
}

TEST_F(ListenerMapTest, SurvivesTargetsThatAreGoneAndCleansUpWhenItGoes) {
    {
        di::ListenerMap scoped;
        scoped.mapListener(target, "x", &owner, &Owner::onA);
        scoped.mapListener(other, "x", &owner, &Owner::onA);
        other.reset();
    }
    target->dispatchEventWith("x");
    EXPECT_TRUE(owner.heard.empty());
}

}  // namespace
