/*
 * Fetches one campaign from the service, keeps it and its picture in a local store, and shows the
 * picture as a panel that slides over the game. The constructor sends the request and restores
 * what was stored, so a showing can work from an earlier run's data. onReply merges the answer
 * into campain_ and starts loadPicture when the picture must be fetched. showPromotion puts the
 * panel up when the date, the picture and the showing limit allow it. Touches and keys lead to
 * hidePromotion, and the owner hears of it through the SHOWED, CLICKED and CLOSED events. shown_
 * ties these together: input counts only while it is true.
 */
#include "mobile/crosspromotion/Crosspromotion.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "App.h"
#include "mahjong/assets/GameAssets.h"
#include "mobile/crosspromotion/CrosspromotionEvent.h"
#include "mobile/crosspromotion/DirectLinkLoader.h"
#include "mobile/crosspromotion/ImageCache.h"
#include "mobile/sharedObject/SharedObjectStore.h"
#include "platform/codec/AmfTyped.h"
#include "platform/codec/OutsideJson.h"
#include "platform/display/Juggler.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/StageSize.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"
#include "platform/display/TweenProperties.h"
#include "platform/extensions/UrlHandler.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Clocks.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Settings.h"

namespace {

// Pictures start just short of opaque, as the game's screens draw theirs.
constexpr double PICTURE_ALPHA = 0.999;
constexpr const char* kCampainKey = "campain";
// The picture's key, as stores written by earlier versions of the app have it.
constexpr const char* kPictureKey = "null";

/// A text of the reply: a text, or a number in its decimal form; any other kind counts as
/// missing.
std::string textOf(const nlohmann::json& object, const char* key) {
    return codec::jsonText(object, key).value_or("");
}

// Reads leniently and gives 0 for whatever is not a number. A text must be numeric to its last
// character: "12" gives 12, "12px" and "12 " give 0.
double numberOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return 0;
    if (it->is_number()) return it->get<double>();
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        char* end = nullptr;
        const double d = std::strtod(s.c_str(), &end);
        return end && *end == '\0' && !s.empty() ? d : 0;
    }
    return 0;
}

int intOf(const nlohmann::json& object, const char* key) {
    return amf::detail::toInt32(numberOf(object, key));
}

// An empty body is blank too, since all_of holds for an empty range.
bool isBlank(const std::string& body) {
    return std::all_of(body.begin(), body.end(), [](unsigned char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    });
}

/// Links from the campaign service are only opened when they are web or store links.
bool isOpenableLink(const std::string& link) {
    for (const char* scheme : {"http://", "https://", "market://"}) {
        if (link.rfind(scheme, 0) == 0) return true;
    }
    return false;
}

/// The display engine's "easeOut" curve.
tween::TweenOptions easeOut() {
    tween::TweenOptions options;
    options.ease = tween::Easing::cubicOut;
    return options;
}

std::string dateText(double ms) {
    // A NaN date must be caught here, as casting it to an integer is undefined.
    if (std::isnan(ms)) return "none";
    return std::to_string(static_cast<long long>(ms));
}

}  // namespace

Crosspromotion::Crosspromotion(std::string appName, std::string lang, bool testMode)
    : appName_(std::move(appName)), lang_(std::move(lang)), testMode_(testMode) {
    log("Crosspromotion init");
    loadCampain();
    store_ = std::make_unique<SharedObjectStore>(kStoreName);
    // The stored types are registered before the first readObject asks for one of them.
    store_->registerTypes<Campain, ImageCache>();
    // Without a stored campaign, campain_ keeps its default NaN date, and so is not due until a
    // reply brings one.
    if (auto stored = store_->readObject<Campain>(kCampainKey)) campain_ = *stored;
    if (auto cache = store_->readObject<ImageCache>(kPictureKey)) picture_ = cache->getBitmap();
}

Crosspromotion::~Crosspromotion() = default;

void Crosspromotion::log(const std::string& message) {
    runtime::Console::log("#CROSSPROMOTION : " + message);
}

// The event goes to the external dispatcher when one is set, otherwise to this object's own
// listeners, not to both.
void Crosspromotion::send(const char* type) {
    CrosspromotionEvent event(type);
    if (dispatcher) {
        dispatcher->dispatchEvent(event);
    } else {
        dispatchEvent(event);
    }
}

// A source set from outside takes precedence over the running app. With neither an app nor an
// engine the result is empty, and callers must check its layer before use.
Crosspromotion::NativeStage Crosspromotion::nativeStage() const {
    if (nativeStageSource) return nativeStageSource();
    App* app = App::current();
    if (!app || !app->engine()) return {};
    return {app->engine()->stage(), &app->engine()->nativeStage()};
}

void Crosspromotion::loadCampain() {
    const std::string host = runtime::Settings::instance().host(testMode_ ? "crosspromotionTestHost"
                                                                          : "crosspromotionHost");
    // No host configured means no request, no retry and no debug panel.
    if (host.empty()) return;
    net::HttpRequest request;
    // The two values go in as they are: the service expects them unencoded.
    request.url =
        host + kPath + "?applicationName=" + appName_ + "&locale=" + lang_ + "&version=1.0";
    net::HttpClient::instance().send(request, lifetime_.guard([this](const net::HttpReply& reply) {
        if (reply.ok) {
            onReply(reply.body);
            return;
        }
        runtime::Console::log("#CROSS-PROMO ERROR: " + std::to_string(reply.errorId) + " - " +
                              reply.errorText);
        // A failed request is repeated after kRetrySeconds for as long as it fails. A reply that
        // arrives but cannot be used is not asked for again.
        display::juggler().delayedCall(kRetrySeconds, lifetime_.guard([this] { loadCampain(); }));
    }));
    if (testMode_) {
        // The stage is looked up when the second has passed, not now, so one that comes up after
        // construction is still found.
        display::juggler().delayedCall(1.0,
                                       lifetime_.guard([this] { showDebugPanel(nativeStage()); }));
    }
}

void Crosspromotion::onReply(const std::string& body) {
    if (isBlank(body)) {
        // Only the store receives the blank campaign; campain_ in memory stays as it is for this
        // run.
        store_->writeObject(kCampainKey, Campain::blank());
        return;
    }
    const auto document = codec::parseOutsideJson(body);
    if (!document || !document->is_object()) {
        // Not a campaign: nothing is kept, and asking again would get the same answer.
        log("the campaign reply is not a JSON object");
        return;
    }
    const nlohmann::json& json = *document;
    Campain next;
    next.id = textOf(json, "campaignId");
    next.crossPromotionEnum = textOf(json, "crossPromotionTypeEnum");
    next.interval = intOf(json, "displayInterval");
    next.crossPromotionValue = textOf(json, "crossPromotionValue");
    next.imageURL = textOf(json, "imageURL");
    next.maxVisualization = intOf(json, "maxVisualization");
    next.lastUpdate = intOf(json, "lastUpdate");
    next.currentVisualization = 0;
    // The receipt counts as the last showing, so a new campaign with an interval of 2 first comes
    // due two days after it arrives.
    next.updateDateToShow = static_cast<double>(runtime::WallClock::nowMs());

    bool pictureChanged = false;
    if (next.id == campain_.id) {
        // Compared before copy runs, because copy overwrites the old URL.
        pictureChanged = next.imageURL != campain_.imageURL;
        // An updated campaign starts its count again, since next carries 0, but copy leaves the
        // date alone. The wait since the last showing is therefore not restarted by an update.
        if (next.lastUpdate != campain_.lastUpdate) campain_.copy(next);
    } else {
        // Another id replaces everything, date and count included, and calls for a new picture
        // whatever its URL.
        campain_ = next;
        pictureChanged = true;
    }
    store_->writeObject(kCampainKey, campain_);
    if (pictureChanged && campain_.crossPromotionEnum == Campain::DIRECT_LINK) loadPicture();
}

void Crosspromotion::loadPicture() {
    auto loader = std::make_shared<DirectLinkLoader>(campain_);
    // The listeners capture this plain pointer. Capturing the shared pointer would make the loader
    // own itself through its own listener, and it would never be freed.
    CampainLoader* raw = loader.get();
    // The listeners go with the loader, which may outlive this object by a frame.
    loader
        ->addEventListener(CampainLoader::COMPLETE, lifetime_.guard([this, raw](events::Event&) {
            if (!raw->getBitmapData()) return;
            const ImageCache cache = ImageCache::fromBitmapData(*raw->getBitmapData());
            picture_ = raw->getBitmapData()->toTexture();
            // Tells the next showPromotion to rebuild the panel, which otherwise keeps the image
            // it was built with.
            pictureChanged_ = true;
            store_->writeObject(kPictureKey, cache);
        }))
        .release();
    loader
        ->addEventListener(CampainLoader::IO_ERROR,
                           lifetime_.guard([this, direct = loader.get()](events::Event&) {
                               runtime::Console::log("#CROSS-PROMO ERROR: " + direct->errorText());
                               // A new attempt goes through loadPicture again and so gets a fresh
                               // loader for the campaign held by then.
                               display::juggler().delayedCall(
                                   kRetrySeconds, lifetime_.guard([this] { loadPicture(); }));
                           }))
        .release();
    loader
        ->addEventListener(CampainLoader::INVALID, lifetime_.guard([](events::Event&) {
            // No retry is set up here, unlike after a failed download, and a picture loaded
            // earlier stays in use.
            log("the campaign picture cannot be decoded");
        }))
        .release();
    // The old loader may be the one whose handler is running now: it is let go later.
    if (loader_) {
        auto old = loader_;
        // The empty call does its work by holding the pointer: the loader is released when the
        // juggler drops the call.
        display::juggler().delayedCall(0, [old] {});
    }
    // Held as a member so that the loader outlives this function while the download runs.
    loader_ = std::move(loader);
}

void Crosspromotion::showPromotion() {
    const double now = static_cast<double>(runtime::WallClock::nowMs());
    const double dueMoment = campain_.updateDateToShow + campain_.interval * kDayMs;
    // With an unknown date dueMoment is NaN, and every comparison with NaN is false, so nothing is
    // due. Test mode skips the date but not the picture, the shown_ test or the limit.
    const bool due = testMode_ || dueMoment <= now;
    log("last showing: " + dateText(campain_.updateDateToShow));
    log("due at: " + dateText(dueMoment));
    log("now: " + dateText(now));
    log(std::string("due: ") + (due ? "true" : "false"));
    if (!picture_) {
        log("the campaign picture is not loaded");
        return;
    }
    if (!due || shown_) return;

    const NativeStage stage = nativeStage();
    // When the layer is itself a stage its own size is used, otherwise the general stage size.
    auto* stageObject = stage.layer ? dynamic_cast<display::Stage*>(stage.layer.get()) : nullptr;
    if (!stage.layer) return;
    const double width = stageObject ? stageObject->stageWidth() : display::StageSize::width();
    const double height = stageObject ? stageObject->stageHeight() : display::StageSize::height();
    if (!background_ || pictureChanged_) buildPanel(width, height);
    installHandling(stage);

    // The limit counts the showings after the first: 0 still gives one.
    if (campain_.currentVisualization > campain_.maxVisualization) return;

    // A slide-out still running gives way: its removal must not take the new showing away.
    display::juggler().kill(removeCall_);
    removeCall_ = 0;
    layer_ = stage.layer;
    // The order matters: the dark layer goes in first and so lies under the picture.
    layer_->addChild(background_);
    layer_->addChild(container_);
    background_->setTouchable(true);
    container_->setTouchable(true);
    auto& tweens = display::juggler();
    // Starts one panel height away from its resting place at 0 and slides there.
    container_->setY(panelHeight_);
    tweens.to(container_, kSlideSeconds, {{display::TweenProperties::y(container_), 0.0}},
              easeOut());
    background_->setAlpha(0);
    tweens.to(background_, kSlideSeconds, {{display::TweenProperties::alpha(background_), 0.8}},
              easeOut());
    shown_ = true;
    campain_.updateDateToShow = now;
    // With maxVisualization 2 the counts 0, 1 and 2 pass the limit test, which gives three
    // showings; the third leaves 3 here and a fourth is refused.
    ++campain_.currentVisualization;
    // Stored at the start of the showing, so it counts even if the app ends while the panel is up.
    store_->writeObject(kCampainKey, campain_);
    send(CrosspromotionEvent::SHOWED);
}

// May be called with nothing on show: it then only removes the listeners and touch handling, with
// no slide and no CLOSED.
void Crosspromotion::hidePromotion() {
    const bool wasShown = shown_;
    // Cleared before the slide begins, so further touches during it are ignored.
    shown_ = false;
    auto& tweens = display::juggler();
    if (wasShown) {
        tweens.to(container_, kSlideSeconds,
                  {{display::TweenProperties::y(container_), panelHeight_}}, easeOut());
        tweens.to(background_, kSlideSeconds, {{display::TweenProperties::alpha(background_), 0.0}},
                  easeOut());
        // The call holds its own pointers to the parts. If buildPanel replaces the members in the
        // meantime, the old parts are still the ones taken off the stage.
        auto background = background_;
        auto container = container_;
        // The id is kept so that showPromotion can cancel the removal when the panel is wanted
        // again.
        removeCall_ = tweens.delayedCall(kSlideSeconds, [background, container] {
            for (const auto& part : {background, container}) {
                if (part->parent()) part->parent()->removeChild(part.get());
            }
        });
    }
    removeHandling();
    // The screens below take touches again while the panel slides out.
    if (background_) background_->setTouchable(false);
    if (container_) container_->setTouchable(false);
    if (wasShown) {
        // CLOSED waits for the slide to end, so after a tap on the picture CLICKED comes first.
        tweens.delayedCall(kSlideSeconds,
                           lifetime_.guard([this] { send(CrosspromotionEvent::CLOSED); }));
    }
}

// Builds new parts for the current picture and replaces the old ones. picture_ must be set, which
// showPromotion has checked.
void Crosspromotion::buildPanel(double width, double height) {
    pictureChanged_ = false;
    panelHeight_ = height;
    // The layout is the one of the native stage, in its pixels; the stage shows it in units.
    const auto& facts = runtime::Device::facts();
    // Pixels per stage unit: a screen 1920 pixels high shown as 480 units gives 4. Sizes are
    // worked out in pixels and divided by this when they are set.
    const double ppu = facts.screenHeightPx > 0 ? facts.screenHeightPx / height : 2.0;
    const double W = width * ppu;
    const double H = height * ppu;

    background_ = std::make_shared<display::Sprite>();
    auto shade = std::make_shared<display::Quad>(width, height, 0x000000);
    shade->setAlpha(0.8);
    background_->addChild(shade);

    container_ = std::make_shared<display::Sprite>();
    pictureImage_ = std::make_shared<display::Image>(picture_);
    const double pw = picture_->width();  // pixels: the picture has one pixel per unit
    const double ph = picture_->height();
    // The picture fills 80% of the shorter screen side. In portrait with W 1000, H 2000 and a
    // picture 400 by 500, s is 0.8 * 1000 / 400 = 2, so it is drawn 800 by 1000 with px 100 and py
    // 500.
    const double s = H <= W ? 0.8 * H / ph : 0.8 * W / pw;
    const double px = (W - pw * s) / 2;
    const double py = (H - ph * s) / 2;
    pictureImage_->setAlpha(PICTURE_ALPHA);
    pictureImage_->setScale(s / ppu);
    pictureImage_->setPosition(px / ppu, py / ppu);
    container_->addChild(pictureImage_);

    auto texture = assets->manager ? assets->manager->getTexture("BtnPopupHdClose") : nullptr;
    if (texture) {
        closeButton_ = std::make_shared<display::Image>(texture);
        closeButton_->setAlpha(PICTURE_ALPHA);
        const double bw = texture->width() * texture->scale();
        const double bh = texture->height() * texture->scale();
        // Puts the button over the picture's top right corner. With the numbers above and a button
        // of 100 pixels, its left edge is at 100 + 800 - 50 = 850 and its top at 450.
        closeButton_->setPosition((px + pw * s - bw / 2) / ppu, (py - bh / 2) / ppu);
        // The button shrinks along with a reduced picture but is not enlarged with a magnified
        // one.
        closeButton_->setScale(std::min(s, 1.0) * texture->scale() / ppu);
        container_->addChild(closeButton_);
    } else {
        // A button left from an earlier panel must not be tested for touches. Without one, a tap
        // elsewhere on the panel still closes it.
        closeButton_.reset();
    }
}

void Crosspromotion::installHandling(const NativeStage& stage) {
    // Removes the listeners of an earlier showing first; otherwise a single tap would be handled
    // twice.
    removeHandling();
    if (stage.keys) {
        handling_ += stage.keys->addEventListener(display::KeyboardEvent::KEY_DOWN,
                                                  [this](events::Event& e) { onKey(e); });
    }
    // Touches of the dark layer and of the picture's container alike.
    for (const auto& part : {background_, container_}) {
        handling_ += part->addEventListener(display::TouchEvent::TOUCH,
                                            [this](events::Event& e) { onPanelTouch(e); });
    }
}

void Crosspromotion::removeHandling() {
    handling_.clear();
}

void Crosspromotion::onPanelTouch(events::Event& e) {
    auto* event = dynamic_cast<display::TouchEvent*>(&e);
    if (!event) return;
    // The panel lies over the screens as a layer of its own: its touches go no further, so the
    // stage's listeners (the ad mediator counts touches there) never hear of them.
    event->stopPropagation();
    if (!shown_) return;
    // The button and the picture lie inside container_, so they are tested before it; the other
    // way round, a tap on them could pass for a tap on the surroundings.
    if (closeButton_ && event->getTouch(closeButton_.get(), display::TouchPhase::ENDED)) {
        hidePromotion();
    } else if (event->getTouch(pictureImage_.get(), display::TouchPhase::ENDED)) {
        hidePromotion();
        // A link that is not openable is skipped, yet the panel still closes and CLICKED is still
        // sent.
        if (isOpenableLink(campain_.crossPromotionValue)) {
            extensions::UrlHandler::instance().navigateToURL(campain_.crossPromotionValue);
        }
        send(CrosspromotionEvent::CLICKED);
    } else if (event->getTouch(background_.get(), display::TouchPhase::ENDED) ||
               event->getTouch(container_.get(), display::TouchPhase::ENDED)) {
        // A tap beside the picture closes the panel without CLICKED.
        hidePromotion();
    }
}

void Crosspromotion::onKey(events::Event& e) {
    auto* key = dynamic_cast<display::KeyboardEvent*>(&e);
    if (!key || !shown_) return;
    if (key->keyCode() != display::KeyboardEvent::BACK &&
        key->keyCode() != display::KeyboardEvent::MENU) {
        return;
    }
    // Reached only for BACK or MENU with the panel up. Other keys, and these two while nothing is
    // shown, keep their usual effect.
    key->preventDefault();
    hidePromotion();
}

void Crosspromotion::showDebugPanel(const NativeStage& stage) {
    if (!stage.layer) return;
    auto panel = std::make_shared<display::Sprite>();
    auto square = std::make_shared<display::Quad>(200, 200, 0xCCCCCC);
    square->setAlpha(0.6);
    panel->addChild(square);
    panel->addChild(std::make_shared<display::TextField>(200, 200, "CROSSPROMOTION \n DEBUG MODE",
                                                         "Helvetica", 15, 0xFF0000, true));
    // Lets touches through to the game beneath the notice.
    panel->setTouchable(false);
    stage.layer->addChild(panel);
    display::juggler().delayedCall(2.0, [panel] {
        // The parent is checked because the panel may have been taken off before the two seconds
        // are over.
        if (panel->parent()) panel->parent()->removeChild(panel.get());
    });
}
