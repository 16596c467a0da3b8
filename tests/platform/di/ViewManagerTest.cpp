/*
 * Checks that a view manager passes an add or a removal on to its layer only when it changes what
 * the layer holds. The layer used here keeps its views in adding order and logs the calls that
 * reach it. The test drives the manager and then compares both records, so a needless call shows
 * up in the log even when the views come out right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/di/ViewManager.h"

namespace {

class RecordingLayer : public di::ViewLayer {
public:
    void addView(const std::shared_ptr<di::ViewObject>& view) override {
        children.push_back(view);
        calls.push_back("add");
    }
    void removeView(const std::shared_ptr<di::ViewObject>& view, bool dispose) override {
        // The view has to be among the children: erasing end() is undefined, so a removal may
        // reach this layer only for a view it holds.
        children.erase(std::find(children.begin(), children.end(), view));
        calls.push_back(dispose ? "remove+dispose" : "remove");
    }
    bool holdsView(const di::ViewObject& view) const override {
        return std::any_of(children.begin(), children.end(),
                           [&](const auto& c) { return c.get() == &view; });
    }
    std::vector<std::shared_ptr<di::ViewObject>> children;
    std::vector<std::string> calls;
};

TEST(ViewManagerTest, AddsOnTopAndRemovesOnlyWhatTheLayerHolds) {
    auto layer = std::make_shared<RecordingLayer>();
    di::ViewManager manager(layer);
    auto home = std::make_shared<di::ViewObject>();
    auto info = std::make_shared<di::ViewObject>();
    auto stranger = std::make_shared<di::ViewObject>();

    manager.addView(home);
    manager.addView(info);
    manager.addView(home);  // already held: nothing happens, it does not move up
    manager.removeView(stranger);
    manager.removeView(nullptr);
    EXPECT_EQ(layer->children, (std::vector<std::shared_ptr<di::ViewObject>>{home, info}));
    EXPECT_EQ(layer->calls, (std::vector<std::string>{"add", "add"}));

    // The dispose flag is passed through to the layer, while the removal without it logs a plain
    // "remove". The repeated removal of info adds no entry.
    manager.removeView(home, true);
    manager.removeView(info);
    manager.removeView(info);
    EXPECT_TRUE(layer->children.empty());
    EXPECT_EQ(layer->calls, (std::vector<std::string>{"add", "add", "remove+dispose", "remove"}));
    EXPECT_FALSE(manager.holdsView(*home));
}

}  // namespace
