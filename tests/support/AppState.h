#pragma once

// The app's process-wide state above the platform as tests put it back between cases: the
// single instances, the device's classification, the asset registry, the banner sizes and the
// analytics switch, which the program itself makes or sets once per run.

#include <filesystem>
#include <string>
#include <utility>

#include "mahjong/assets/GameAssets.h"
#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/util/LocaleManager.h"
#include "mobile/ads/ane/RuderAri.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/review/ReviewBoxHelper.h"
#include "mobile/util/DeviceInfo.h"
#include "mobile/util/InstallationAudit.h"
#include "mobile/util/ShareMessage.h"

namespace testsupport {

struct AppState {
    /// Forgets the classification, so the next read classifies the device facts anew.
    static void resetDeviceInfo() { DeviceInfo::classified_ = false; }

    /// Where the assets and the texts are read from, in place of the build's asset folder.
    static void setAssetPackageDirectory(std::filesystem::path dir) {
        GameAssets::setPackageDirectory(std::move(dir));
    }
    static void setLocalePackageDirectory(const std::filesystem::path& dir) {
        LocaleManager::setPackageDirectory(dir);
    }

    /// Forgets the registry and any pending tile set requests; a load started before does not
    /// touch what comes after.
    static void resetGameAssets() {
        GameAssets::assetManager().reset();
        GameAssets::State& s = GameAssets::state();
        s.tileLoadRunning = false;
        s.tileRequests.clear();
        ++s.generation;
    }

    /// Forgets init, as at process start.
    static void resetAnalytics() {
        AnalyticsController::supprted = false;
        AnalyticsController::trackerOpened_ = false;
    }

    /// Forgets the prompt, its observer and the configuration.
    static void resetReviewBoxHelper() { ReviewBoxHelper::state() = ReviewBoxHelper::State{}; }

    /// Forget the single instance; the next use makes a new one, as at process start.
    static void resetShareMessage() { ShareMessage::single().reset(); }
    static void resetInstallationAudit() { InstallationAudit::single().reset(); }

    /// Forgets the ads extension's gateway and the application it listens to: its listeners
    /// go, the next getInstance() opens anew.
    static void resetRuderAri() { RuderAri::forgetInstance(); }
    /// The processor the ads extension believes it runs on ("x86" or "ARM"; it runs only on
    /// the latter), for cases that run the extension on the desktop or keep it away.
    static std::string& cpuArchitecture() { return RuderAri::cpuArchitecture; }

    /// Forgets the banner sizes worked out, so the next read works them out for the screen
    /// (and the device facts) of then.
    static void resetBannerSizes() { BannerUtils::reset(); }
};

}  // namespace testsupport
