#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Config.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

class RootMain;
namespace display {
class Painter;
}

/// The entry of the program: it shows the native splash, starts loading the first assets and
/// the texts of the device language, then creates the display engine with its root, which
/// takes the start-up from there. One app exists per process.
class App {
public:
    /// The configuration record, filled by Main before init runs.
    static Config config;
    /// The running app, or null.
    static App* current();

    App();
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Takes the native splash away and lets go of the splash pictures.
    static void removeSplash();

    /// The engine, once the locale texts have loaded; null before.
    display::DisplayEngine* engine() const { return engine_.get(); }
    const std::shared_ptr<RootMain>& root() const { return root_; }
    /// The native layer above the engine's stage, in screen pixels: the splash while shown.
    const std::shared_ptr<display::Sprite>& nativeLayer() const { return nativeLayer_; }
    /// The native frame rate (10 until the components are wired, then 45).
    int frameRate() const;
    /// The full-screen size in pixels the app lays itself out for.
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    /// The screen changed size or orientation.
    void onOrientationChange(int widthPx, int heightPx);

    /// The splash pictures, read from the package.
    static std::shared_ptr<display::Texture> Splash568h;
    static std::shared_ptr<display::Texture> Splash480h;

protected:
    /// Makes the root of the stage; RootMain unless a build sets its own.
    std::function<std::shared_ptr<RootMain>()> rootClass_;

private:
    void init();
    void initAfterSplash();
    void createSplash();
    void localeBundlesLoaded(const std::string& locale, const std::string& bundle, bool success);
    void onRootCreated();
    void layoutSplash();

    std::unique_ptr<display::DisplayEngine> engine_;
    std::shared_ptr<RootMain> root_;
    std::shared_ptr<display::Sprite> nativeLayer_ = std::make_shared<display::Sprite>();
    std::shared_ptr<display::Image> splash_;
    std::shared_ptr<display::Texture> splashClass_;
    int nativeFrameRate_ = 10;
    int screenW_ = 1136;
    int screenH_ = 640;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
