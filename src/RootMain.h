#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ProgressBar.h"
#include "mahjong/configuration/ModelConfig.h"
#include "platform/di/BeanList.h"
#include "platform/di/Container.h"
#include "platform/di/ViewManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Timeline.h"

/// The root of the drawn stage and of the component container. It shows the loading screen
/// while the first assets load, then wires every component and opens the first screen: the
/// home screen, or the saved match once its tiles and the game textures are both loaded. It
/// also carries the app through suspend and resume.
class RootMain : public display::Sprite {
public:
    /// Seconds from a full loading bar to the wiring of the components (frame clock).
    static constexpr double INIT_DELAY = 0.15;
    /// Milliseconds from "activate" to the resumed game.
    static constexpr double RESUME_DELAY_MS = 300;

    RootMain();
    ~RootMain() override;

    /// Made by start-up; null before the loading bar is full.
    std::unique_ptr<di::Container> container;

    /// The engine this root is drawn by; set by the app before start().
    void setEngine(display::DisplayEngine* engine, double contentScale) {
        engine_ = engine;
        contentScale_ = contentScale;
    }
    /// Shows the loading screen over `background` and loads the first asset queue.
    void start(std::shared_ptr<display::Texture> background);

    /// The stores the model is built on; when empty, the singletons, first touched where the
    /// model's list names them.
    static std::function<ModelConfig::Stores()> modelStores;

    const std::shared_ptr<ProgressBar>& progressBar() const { return progressBar_; }
    const std::shared_ptr<display::Image>& loadingImage() const { return loadingImage_; }
    const std::shared_ptr<display::Sprite>& contentLayer() const { return contentLayer_; }
    const std::shared_ptr<di::ViewManager>& viewManager() const { return viewManager_; }
    bool gameAssetsLoaded() const { return gameAssetsLoaded_; }
    bool tilesLoaded() const { return tilesLoaded_; }
    /// Immediate garbage collections asked of the runtime so far (it has none to run).
    int collectionsRequested() const { return collections_; }

protected:
    void onAppSuspend(events::Event& event);
    void onAppResume(events::Event& event);
    void cancelPendingResumes();

    /// Tears the loading screen down and installs the permanent layers and services; a second
    /// call only logs that it has nothing left to remove.
    void removeSplash();

    /// The beans of this build that come before the providers'.
    di::BeanList beans_;

private:
    void onLoadProgress(double ratio);
    void initClass();
    void onGameAssetsLoaded(double ratio);
    void onTilesLoaded();
    void announce(events::Event& event, bool added);
    void send(events::Event&& event);
    void requestCollection() { ++collections_; }

    display::DisplayEngine* engine_ = nullptr;
    double contentScale_ = 2.0;
    std::shared_ptr<ProgressBar> progressBar_;
    std::shared_ptr<display::Image> loadingImage_;
    std::shared_ptr<display::Sprite> contentLayer_;
    std::shared_ptr<display::Texture> splashTexture_;
    std::shared_ptr<di::ViewManager> viewManager_;
    bool gameAssetsLoaded_ = false;
    bool tilesLoaded_ = false;
    bool initScheduled_ = false;
    int collections_ = 0;
    bool collectedAtThird_ = false;
    bool collectedAtTwoThirds_ = false;
    runtime::Connection tilesListener_;
    runtime::Connections connections_;              // the activation listeners, the init call
    std::vector<runtime::Connection> resumeCalls_;  // one per activation still waiting
    runtime::Lifetime lifetime_;                    // for the asset loaders' progress
};
