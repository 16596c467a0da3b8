#pragma once

// A home screen's stage with the cross-promotion's services recorded: its HTTP requests, the
// links it opens, the bus events it sends and the keys of the native stage. The wall clock
// follows the timeline, which only the test moves.

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/view/ViewFixture.h"
#include "mobile/crosspromotion/Crosspromotion.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Clocks.h"
#include "platform/runtime/ImageDecoder.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Timeline.h"
#include "support/AssetRegistry.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/doubles/RecordingHttpClient.h"
#include "support/doubles/RecordingUrlHandler.h"

namespace testsupport {

/// PNG bytes of a picture of `w` x `h` pixels drawn by `paint` (x, y -> 0xAARRGGBB).
template <class Paint>
std::string pngBytes(int w, int h, Paint paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = paint(x, y);
    }
    // Written to memory: tests run side by side, and a shared temporary file would mix them.
    std::string bytes(static_cast<std::size_t>(w) * h * 4 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(s, rw, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

inline std::string solidPng(int w, int h, std::uint32_t argb) {
    return pngBytes(w, h, [argb](int, int) { return argb; });
}

class PromotionFixture : public ViewFixture {
protected:
    static constexpr std::int64_t kStart = 1'700'000'000'000;
    static constexpr double kDayMs = 86400000.0;

    void SetUp() override {
        ViewFixture::SetUp();
        setDevice("Android Linux", 1136, 640, 320);
        testsupport::AssetRegistry::addTexture(*GameAssets::assetManager(), "BtnPopupHdClose",
                                               display::Texture::solid(60, 60, 0xFFFFFFFF));
        testsupport::PlatformState::wallClockFollowsTimeline(kStart);
        testsupport::PlatformState::setSettings({{"crosspromotionHost", {"https://promo.test"}}});
        testsupport::Services::installHttpClient(http);
        testsupport::Services::install<extensions::UrlHandler>(urls);
        Crosspromotion::nativeStageSource = [this] {
            return Crosspromotion::NativeStage{stage, &keys};
        };
        for (const char* type : {"promo_showed", "promo_closed", "promo_clicked"}) {
            bus->addEventListener(type, [this](events::Event& e) { heard.push_back(e.type()); })
                .release();
        }
    }
    void TearDown() override {
        promo.reset();
        Crosspromotion::nativeStageSource = nullptr;
        testsupport::Services::install<extensions::UrlHandler>(nullptr);
        testsupport::Services::installHttpClient(nullptr);
        testsupport::PlatformState::setSettings({});
        testsupport::PlatformState::wallClockUsesRealTime();
        ViewFixture::TearDown();
    }

    /// One start of the app: a new component on the bus.
    Crosspromotion& start() {
        promo = std::make_unique<Crosspromotion>("VURODOR_UZUDOVA_RODUR", "en");
        promo->dispatcher = bus;
        return *promo;
    }
    /// The campaign service's answer to the latest campaign request.
    void answerCampaign(const std::string& json) {
        http->reply(lastRequestTo("getCampaign"), json);
    }
    /// The picture server's answer to the latest picture request, decoded and handed over.
    void answerPicture(const std::string& bytes) {
        http->reply(lastRequestTo(".png"), bytes);
        finishDecoding();
    }
    /// The decoder's worker is done, and its result comes back on the runtime clock.
    static void finishDecoding() {
        runtime::ImageDecoder::drain();
        runtime::Timeline::instance().advance(0);
    }
    std::size_t lastRequestTo(const std::string& part) const {
        for (std::size_t i = http->sent.size(); i-- > 0;) {
            if (http->sent[i].request.url.find(part) != std::string::npos &&
                !http->sent[i].answered) {
                return i;
            }
        }
        ADD_FAILURE() << "no open request to " << part;
        return 0;
    }
    int requestsTo(const std::string& part) const {
        int n = 0;
        for (const auto& s : http->sent) n += s.request.url.find(part) != std::string::npos;
        return n;
    }
    static std::string campaign(const std::string& id, int interval, int maxVisualization,
                                const std::string& image = "https://img.test/a.png",
                                long long lastUpdate = 1) {
        return R"({"campaignId":")" + id + R"(","crossPromotionTypeEnum":"DIRECT_LINK",)" +
               R"("displayInterval":)" + std::to_string(interval) +
               R"(,"crossPromotionValue":"market://details?id=other.game","imageURL":")" + image +
               R"(","maxVisualization":)" + std::to_string(maxVisualization) + R"(,"lastUpdate":)" +
               std::to_string(lastUpdate) + "}";
    }
    /// A start that receives `json` and the picture.
    void startWith(const std::string& json, std::uint32_t colour = 0xFF3366CC) {
        start();
        answerCampaign(json);
        answerPicture(solidPng(400, 300, colour));
    }
    /// A visit of the home screen that ends with the panel's slide-in done.
    bool visit() {
        promo->showPromotion();
        runFor(0.6);
        return promo->isShown();
    }
    void tapAt(double x, double y) { gesture({{x, y}, {x, y}}); }
    void closeByBackground() {
        tapAt(5, 5);
        runFor(0.6);
    }

    std::shared_ptr<net::RecordingHttpClient> http = std::make_shared<net::RecordingHttpClient>();
    std::shared_ptr<extensions::RecordingUrlHandler> urls =
        std::make_shared<extensions::RecordingUrlHandler>();
    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    events::EventDispatcher keys;
    std::vector<std::string> heard;
    TempStorage storage;
    ConsoleCapture console;
    std::unique_ptr<Crosspromotion> promo;
};

}  // namespace testsupport
