/*
 * Follows the ad configuration from the request to the announced model, with the cache stepping in
 * when no usable answer comes. start() creates the service, listens for its event and calls
 * initialize(); the test then plays the server through the callbacks held by the scripted
 * transport. The service announces the parsed model, else the cached one, else null. The static
 * readCache() and writeCache() work without a service, so a test can fill the cache before a start
 * and inspect it afterwards.
 */
#include <gtest/gtest.h>

#include "mobile/ads/AdsFixture.h"
#include "mobile/ads/service/RuderArIervice.h"
#include "mobile/sharedObject/SharedObjectStore.h"
#include "platform/runtime/Console.h"
#include "support/PlatformState.h"

namespace {

using testsupport::AdsFixture;

// Usable although its banner list is empty. Version 3 marks a model as coming from the answer,
// since the cached models in the fallback tests carry 9 and 4.
constexpr const char* USABLE =
    R"({"s3MobileBannerConfiguration":{"configurationVersion":3,"banners":[]}})";

class RuderArIerviceTest : public AdsFixture {
protected:
    void SetUp() override {
        // Has to run first: it empties the settings and would wipe out the host set below.
        AdsFixture::SetUp();
        testsupport::PlatformState::setSettings(
            {{"adConfigurationHost", {"http://ads.example.test"}}});
        testsupport::PlatformState::setPreferredLocales(std::vector<std::string>{"pt-BR", "en-US"});
    }

    /// Starts a request and records the models it announces.
    void start(const std::string& name = "APP") {
        // Replaces the service of an earlier start, so one test can make several requests. The
        // list of announced models is not emptied here; a test that counts again clears it first.
        service = std::make_unique<RuderArIervice>(name, "1.2.26");
        service
            ->addEventListener(
                RuderArIerviceEvent::TAG_RECEIVED,
                [this](events::Event& e) {
                    announced.push_back(static_cast<RuderArIerviceEvent&>(e).smartAdModel);
                })
            .release();
        // Comes after the listener is added, so no announcement can be missed.
        service->initialize();
    }

    std::unique_ptr<RuderArIervice> service;
    // One entry for each announcement; a null entry means that neither the answer nor the cache
    // gave a model.
    std::vector<std::shared_ptr<SmartAdModel>> announced;
};

// The blank and the ampersand of the name are expected in the address just as they are, so
// encoding the name would fail this test. BR comes from pt-BR, the first of the two locales set
// up.
TEST_F(RuderArIerviceTest, TheAddressCarriesNameRegionAndVersionUnencoded) {
    start("MY APP&CO");
    ASSERT_EQ(transport->urls.size(), 1u);
    EXPECT_EQ(transport->urls[0],
              "http://ads.example.test/site/mobile/configuration/v2?applicationName=MY APP&CO"
              "&country=BR&version=1.2.26");
    EXPECT_TRUE(console.contains("URL: http://ads.example.test"));
}

// A language without a region, like an empty list, gives ZZ. In zh-Hant-TW the second part is a
// script, so the region cannot simply be whatever follows the first hyphen.
TEST_F(RuderArIerviceTest, RegionOfTheFirstPreferredLanguage) {
    struct Case {
        std::vector<std::string> locales;
        std::string country;
    } cases[] = {{{"pt-BR"}, "BR"}, {{"en"}, "ZZ"}, {{}, "ZZ"}, {{"zh-Hant-TW"}, "TW"}};
    for (const auto& c : cases) {
        testsupport::PlatformState::setPreferredLocales(c.locales);
        EXPECT_EQ(RuderArIervice::country(), c.country);
    }
}

TEST_F(RuderArIerviceTest, AUsableAnswerIsAnnouncedAndCached) {
    start();
    transport->answer(USABLE);
    ASSERT_EQ(announced.size(), 1u);
    ASSERT_TRUE(announced[0]);
    EXPECT_EQ(announced[0]->version, 3);
    // Read back from the store, so this 3 shows that the answer was written there and not just
    // announced.
    auto cached = RuderArIervice::readCache();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->version, 3);
}

TEST_F(RuderArIerviceTest, AnUnusableAnswerFallsBackToTheCacheAndWritesItBack) {
    SmartAdModel model;
    model.version = 9;
    model.parameters.bannerAttributeConfig =
        std::vector<BannerAttributeConfig>{{"10", "levels_to_enable_fullscreen", "d"}};
    RuderArIervice::writeCache(model);
    start();
    // An empty text yields no model, so the service turns to the cache and announces version 9.
    // attribute() finds the entry by its second field and returns the first, "10".
    transport->answer("");
    ASSERT_EQ(announced.size(), 1u);
    ASSERT_TRUE(announced[0]);
    EXPECT_EQ(announced[0]->version, 9);
    EXPECT_EQ(announced[0]->attribute("levels_to_enable_fullscreen"),
              std::optional<std::string>("10"));
    EXPECT_TRUE(
        console.contains("Failed to load tags from URL, trying to load from shared object"));
    // The log line is the evidence for the write, because the cached content is the same before
    // and after it.
    EXPECT_TRUE(console.contains("Updating shared object: "));
}

TEST_F(RuderArIerviceTest, OnlyTheStartOfALongAnswerIsLogged) {
    start();
    // A usable document padded with blanks to 500 KB, under the transport's cap.
    const std::string body = std::string(USABLE) + std::string(500000, ' ');
    transport->answer(body);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0]);
    EXPECT_TRUE(console.contains(
        "[RuderArIervice] received: " + body.substr(0, runtime::Console::kExcerptBytes) + "... (" +
        std::to_string(body.size()) + " bytes)"));
    for (const auto& line : console.lines) EXPECT_LT(line.size(), 1000u);

    // An answer of ten thousand long ad units: no line of the log grows with it.
    console.lines.clear();
    announced.clear();
    std::string units;
    // Each unit is over 300 bytes, so the whole answer passes 3 MB. The comma goes before every
    // unit but the first, as JSON allows none after the last.
    for (int i = 0; i < 10000; ++i) {
        units += std::string(i ? "," : "") + R"({"network":"ADX","value":")" +
                 std::string(300, 'u') + "\"}";
    }
    start();
    transport->answer(
        R"({"s3MobileBannerConfiguration":{"banners":[{"bannerType":"STANDARD","tagsGroup":[{"groupName":"INGAME_SP","tags":[{"tagValueList":[)" +
        units + "]}]}]}]}}");
    ASSERT_EQ(announced.size(), 1u);
    ASSERT_TRUE(announced[0]);
    // Nothing is cut from the model itself; shortening concerns the log alone.
    EXPECT_EQ(announced[0]->bannerTagsInGameSP.size(), 10000u);
    for (const auto& line : console.lines) EXPECT_LT(line.size(), 1100u);
}

TEST_F(RuderArIerviceTest, AFailedRequestWithoutCacheAnnouncesNone) {
    start();
    transport->error("ioError");
    ASSERT_EQ(announced.size(), 1u);
    // The event goes out even without a model, so a listener has to accept null and go on with its
    // default values.
    EXPECT_EQ(announced[0], nullptr);
    EXPECT_TRUE(console.contains("onError - code: ioError"));
    EXPECT_TRUE(console.contains("No previous configuration found, will use default values"));
    EXPECT_EQ(RuderArIervice::readCache(), nullptr) << "a failure writes nothing";

    // A later start with a usable answer caches that one.
    announced.clear();
    start();
    transport->answer(USABLE);
    EXPECT_TRUE(RuderArIervice::readCache());
}

TEST_F(RuderArIerviceTest, WithoutAHostNoRequestIsMadeAndTheCacheServes) {
    // Takes away the host that SetUp() has set.
    testsupport::PlatformState::setSettings({});
    SmartAdModel model;
    model.version = 4;
    RuderArIervice::writeCache(model);
    start();
    EXPECT_TRUE(transport->urls.empty());
    EXPECT_TRUE(announced.empty()) << "the answer comes between frames, not inside initialize";
    // With no request there is no transport callback to bring the model, so the service hands it
    // over through the timeline; one step is enough.
    runtime::Timeline::instance().advance(1);
    ASSERT_EQ(announced.size(), 1u);
    ASSERT_TRUE(announced[0]);
    EXPECT_EQ(announced[0]->version, 4);
}

TEST_F(RuderArIerviceTest, ACacheThatHoldsNoModelCountsAsNone) {
    SharedObjectStore store(RuderArIervice::STORE_NAME);
    // A plain text stands where the encoded bytes of a model belong. Reading it gives null and
    // does not throw.
    store.writeObject(RuderArIervice::STORE_KEY, amf::Value("not a model"));
    EXPECT_EQ(RuderArIervice::readCache(), nullptr);
}

TEST_F(RuderArIerviceTest, TheCacheKeepsTheFullscreenSizesAsTheirTexts) {
    SmartAdModel model;
    model.fullBannerSize = FullbannerSize::SIZE_300x250;
    model.matchStartInterstitialSizeSP = FullbannerSize::INTERSTITIAL;
    model.matchEndInterstitialSizeSP = FullbannerSize::SIZE_300x250_STRETCHED;
    RuderArIervice::writeCache(model);
    auto cached = RuderArIervice::readCache();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->fullBannerSize, FullbannerSize::SIZE_300x250);
    EXPECT_EQ(cached->matchStartInterstitialSizeSP, FullbannerSize::INTERSTITIAL);
    EXPECT_EQ(cached->matchEndInterstitialSizeSP, FullbannerSize::SIZE_300x250_STRETCHED);
    // A size that was not set comes back as absent, not as some default size.
    EXPECT_EQ(cached->matchStartInterstitialSizeMP, std::nullopt);

    // What is stored is the text itself, as earlier runs wrote it.
    const amf::Value stored = amf::toValue(model);
    ASSERT_EQ(stored.type(), amf::Value::Type::Object);
    const amf::Value* size = stored.asObject()->get("fullBannerSize");
    ASSERT_TRUE(size && size->isString());
    // The stored text has underscores around the x that the enumerator SIZE_300x250 lacks.
    // Building the text from the enumerator's name would make existing caches unreadable for this
    // field.
    EXPECT_EQ(size->asString(), "SIZE_300_x_250");
}

TEST_F(RuderArIerviceTest, ACachedSizeOfAnUnknownTextReadsAsNoneAndTheRestHolds) {
    SmartAdModel model;
    model.version = 7;
    model.fullBannerSize = FullbannerSize::SIZE_300x250;
    model.matchEndInterstitialSizeSP = FullbannerSize::INTERSTITIAL;
    // This test encodes the model by hand and does not go through writeCache(), so it registers
    // the class itself.
    amf::ClassRegistry::instance().registerClass<SmartAdModel>();
    amf::Value value = amf::toValue(model);
    SharedObjectStore store(RuderArIervice::STORE_NAME);
    // Swaps the size inside the one shared value, encodes it and stores it as a byte array, the
    // form readCache() accepts. Each call overwrites the size of the call before; version 7 and
    // the match end size stay as they are.
    const auto cacheWith = [&](const amf::Value& size) {
        value.asObject()->set("fullBannerSize", size);
        auto bytes = std::make_shared<amf::ByteArray>();
        bytes->bytes = amf::encode(value);
        store.writeObject(RuderArIervice::STORE_KEY, amf::Value(bytes));
        return RuderArIervice::readCache();
    };

    // A text no size has: that placement is not made, as when the text reached the factory.
    for (const char* text : {"SIZE_999", "", "interstitial"}) {
        // The lower-case "interstitial" is among the unknown texts, so matching is case-sensitive.
        // Only the one field is lost, and the record around it still loads.
        auto cached = cacheWith(amf::Value(std::string(text)));
        ASSERT_TRUE(cached) << '"' << text << '"';
        EXPECT_EQ(cached->fullBannerSize, std::nullopt) << '"' << text << '"';
        EXPECT_EQ(cached->version, 7);
        EXPECT_EQ(cached->matchEndInterstitialSizeSP, FullbannerSize::INTERSTITIAL);
    }
    auto known = cacheWith(amf::Value(std::string("SIZE_300_x_250_STRETCHED")));
    ASSERT_TRUE(known);
    EXPECT_EQ(known->fullBannerSize, FullbannerSize::SIZE_300x250_STRETCHED);
    // A value that is no text at all spoils the record, as for every text member.
    EXPECT_EQ(cacheWith(amf::Value(3.0)), nullptr);
}

}  // namespace
