#include "App.h"

#include <algorithm>
#include <cmath>

#include "RootMain.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/util/LocaleManager.h"
#include "mahjong/util/Utils.h"
#include "mahjong/view/BaseView.h"
#include "mobile/util/DeviceInfo.h"
#include "mobile/util/InstallationAudit.h"
#include "platform/display/StageSize.h"
#include "platform/extensions/KeepAwake.h"
#include "platform/extensions/SocialNetworkExtension.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Timeline.h"

Config App::config;
std::shared_ptr<display::Texture> App::Splash568h;
std::shared_ptr<display::Texture> App::Splash480h;

namespace {

App* currentApp = nullptr;

}  // namespace

App* App::current() {
    return currentApp;
}

App::App() {
    currentApp = this;
    rootClass_ = [] { return std::make_shared<RootMain>(); };
    const runtime::DeviceFacts& facts = runtime::Device::facts();
    screenW_ = facts.screenWidthPx;
    screenH_ = facts.screenHeightPx;
    // The window (the native stage) is there from the start: init runs on the next timer step,
    // after the constructor of the build's entry class has filled the configuration.
    auto& clock = runtime::Timeline::instance().runtimeClock();
    connections_ += clock.hold(clock.delayedCallMs(1, [this] { init(); }));
}

App::~App() {
    lifetime_.end();
    connections_.clear();
    if (root_ && root_->parent()) root_->parent()->removeChild(root_.get());
    root_.reset();
    engine_.reset();
    if (currentApp == this) currentApp = nullptr;
}

int App::frameRate() const {
    return engine_ ? engine_->frameRate() : nativeFrameRate_;
}

void App::init() {
    auto& social = extensions::SocialNetworkExtension::instance();
    if (social.isSupported() && social.supportsFacebook()) {
        social.initFacebook(config.facebookAppId);
        runtime::Console::log("FB Publish install " + config.facebookAppId);
        social.publishInstall(config.facebookAppId);
    }
    nativeFrameRate_ = 10;
    createSplash();
    // The splash shows on this frame: the rest of start-up runs at the start of the next one.
    // (A call scheduled now would fall due within this frame's step; one scheduled by a ticker,
    // which runs after the step, waits for the next.)
    auto& clock = runtime::Timeline::instance().runtimeClock();
    splashTicker_ = clock.hold(clock.addTicker([this](double) {
        splashTicker_.disconnect();
        auto& runtimeClock = runtime::Timeline::instance().runtimeClock();
        connections_ +=
            runtimeClock.hold(runtimeClock.delayedCallMs(0, [this] { initAfterSplash(); }));
    }));
}

void App::initAfterSplash() {
    GameAssets::create(2);
    const std::string language = Utils::getDeviceLanguage();
    GameAssets::createLocalizedTextures(language);

    LocaleManager::initLocaleManager();
    LocaleManager::setBundleName("resources");
    LocaleManager::addBundle(
        language, false,
        lifetime_.guard([this](const std::string& locale, const std::string& bundle, bool success) {
            localeBundlesLoaded(locale, bundle, success);
        }));
    LocaleManager::setLanguage(language);
    extensions::KeepAwake::instance().setKeepAwake(true);
}

void App::createSplash() {
    const std::filesystem::path lobby = GameAssets::packageDirectory() / "textures/lobby";
    if (!Splash568h)
        Splash568h = display::Texture::fromFile((lobby / "Splash568h.png").string(), 1);
    if (!Splash480h)
        Splash480h = display::Texture::fromFile((lobby / "Splash480h.png").string(), 1);
    double dpi = runtime::Device::facts().dpi;
    if (!(dpi > 0)) dpi = 160;  // unknown density: the baseline of the point
    const double longSidePoints = std::max(screenW_, screenH_) * 160.0 / dpi;
    const bool tall = DeviceInfo::deviceType() == DeviceInfo::IPHONE_5 || longSidePoints > 520;
    splashClass_ = tall ? Splash568h : Splash480h;
    if (!splashClass_) {
        runtime::Console::log("the splash picture is missing");
        return;
    }
    splash_ = std::make_shared<display::Image>(splashClass_);
    layoutSplash();
    nativeLayer_->addChild(splash_);
}

void App::layoutSplash() {
    if (!splash_) return;
    // Portrait art turned by -90 degrees fills the landscape screen.
    splash_->setRotation(0);
    splash_->setWidth(std::min(screenW_, screenH_));
    splash_->setHeight(std::max(screenW_, screenH_));
    splash_->setRotation(-M_PI / 2);
    splash_->setY(screenH_);
}

void App::onOrientationChange(int widthPx, int heightPx) {
    screenW_ = widthPx;
    screenH_ = heightPx;
    if (splash_) {
        splash_->setRotation(0);
        splash_->setWidth(heightPx);
        splash_->setHeight(widthPx);
        splash_->setRotation(-M_PI / 2);
        splash_->setY(heightPx);
    }
    if (engine_) {
        engine_->stage()->setStageSize(display::DisplayEngine::stageWidthFor(widthPx, heightPx),
                                       320);
    }
}

void App::localeBundlesLoaded(const std::string&, const std::string&, bool) {
    // Whatever the bundle's fate, start-up goes on: missing texts show their key.
    const double stageWidth = display::DisplayEngine::stageWidthFor(screenW_, screenH_);
    engine_ = std::make_unique<display::DisplayEngine>(stageWidth, 320.0);
    // The screens lay themselves out from this size, so it must be the stage's before the
    // first of them is built.
    display::StageSize::set(stageWidth, 320.0);
    engine_->setFrameRate(nativeFrameRate_);
    root_ = rootClass_();
    root_->setEngine(engine_.get(), screenH_ / 320.0);
    engine_->stage()->addChild(root_);
    // The runtime's orientation notification arrives on the native stage, which exists from
    // here on; the screen's new size is in the device facts.
    connections_ += engine_->nativeStage().addEventListener(
        events::Event::ORIENTATION_CHANGE, [this](events::Event&) {
            const auto& facts = runtime::Device::facts();
            onOrientationChange(facts.screenWidthPx, facts.screenHeightPx);
        });
    auto& clock = runtime::Timeline::instance().runtimeClock();
    connections_ += clock.hold(clock.delayedCallMs(0, [this] { onRootCreated(); }));

    std::optional<std::string> analytics;
    if (!config.googleAnalytics.empty()) analytics = config.googleAnalytics;
    AnalyticsController::init(analytics, config.pelorikaAppName, config.appVersion);
    InstallationAudit::instance().registerAppStartup(config.pelorikaAppName);
}

void App::onRootCreated() {
    engine_->start();
    // The GPU copy of the splash: the same picture, drawn at the stage's scale.
    std::shared_ptr<display::Texture> texture;
    if (splashClass_) texture = std::make_shared<display::Texture>(splashClass_->source(), 2.0);
    root_->start(texture);
}

void App::removeSplash() {
    App* app = currentApp;
    if (app) {
        if (app->splash_ && app->splash_->parent())
            app->splash_->parent()->removeChild(app->splash_.get());
        app->splash_.reset();
        app->splashClass_.reset();
    }
    Splash568h.reset();
    Splash480h.reset();
}
