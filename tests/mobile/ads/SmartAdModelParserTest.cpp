#include <gtest/gtest.h>

#include "mobile/ads/AdsFixture.h"
#include "mobile/ads/service/SmartAdModel.h"

namespace {

using testsupport::AdsFixture;

/// A document around the given "banners" list (and extra members of the configuration).
std::string doc(const std::string& banners, const std::string& extra = "") {
    return R"({"environment":"PROD","s3MobileBannerConfiguration":{"configurationVersion":7)" +
           extra + (banners.empty() ? "" : R"(,"banners":)" + banners) + "}}";
}

std::string standard(const std::string& groupBody) {
    return R"([{"bannerType":"STANDARD","tagsGroup":[{"groupName":"INGAME_SP",)" + groupBody +
           "}]}]";
}

std::string single(const std::string& type, const std::string& tag) {
    return R"([{"bannerType":")" + type + R"(","tagsGroup":[{"active":true,"tags":[)" + tag +
           "]}]}]";
}

class SmartAdModelParserTest : public AdsFixture {};

TEST_F(SmartAdModelParserTest, ADocumentWithoutBannersActivatesEverythingWithNoUnits) {
    auto m = SmartAdModelParser::toSmartAdModel(doc(""));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->version, 7);
    EXPECT_FALSE(m->intranetEnvironmentIsQA);
    EXPECT_TRUE(m->bannerActiveInGameSP && m->fullBannerActive && m->mediumRectActive &&
                m->matchStartInterstitialActiveSP);
    EXPECT_TRUE(m->bannerTagsInGameSP.empty() && m->fullBannerTags.empty());
    EXPECT_FALSE(m->parameters.bannerAttributeConfig.has_value());
}

TEST_F(SmartAdModelParserTest, UnusableDocuments) {
    for (const std::string& text :
         {std::string("not json"), std::string(""), std::string(R"({"environment":"QA"})"),
          doc(R"({"a":1})"), doc("", R"(,"parameters":{"x":1})"),
          doc("", R"(,"parameters":[{"countryISO2":"BR"}])"),
          doc(R"([{"bannerType":"STANDARD","tagsGroup":{}}])"),
          doc(R"([{"bannerType":"MEDIUM_RECTANGLE","tagsGroup":[]}])"),
          doc(R"([{"bannerType":"SINGLE_PLAYER_FULL_MATCHEND"}])"),
          doc(standard(R"("active":true)")),
          doc(R"([{"bannerType":"MEDIUM_RECTANGLE","tagsGroup":[{"active":1}]}])")}) {
        console.lines.clear();
        EXPECT_EQ(SmartAdModelParser::toSmartAdModel(text), nullptr) << text;
        EXPECT_TRUE(console.contains("[SmartAdModelParser] the configuration cannot be read: "))
            << "refused without a word: " << text;
    }
}

TEST_F(SmartAdModelParserTest, TheActiveRule) {
    struct Case {
        std::string value;
        bool active;
    } cases[] = {{R"("active":false)", false},
                 {R"("active":0)", false},
                 {R"("active":null)", false},
                 {R"("active":"")", false},
                 {R"("active":"false","tags":[])", true},
                 {R"("active":1,"tags":[])", true},
                 {R"("tags":[])", true}};
    for (const auto& c : cases) {
        auto m = SmartAdModelParser::toSmartAdModel(doc(standard(c.value)));
        ASSERT_TRUE(m) << c.value;
        EXPECT_EQ(m->bannerActiveInGameSP, c.active) << c.value;
        EXPECT_EQ(m->bannerTimeInGameSP, -1) << c.value;
    }
}

TEST_F(SmartAdModelParserTest, BannerTimesUnitsAndNetworks) {
    struct Case {
        std::string criteria;
        int seconds;
    } cases[] = {{R"("criteriaValue":0,)", 1},
                 {"", 1},
                 {R"("criteriaValue":"30",)", 30},
                 {R"("criteriaValue":45.7,)", 45},
                 {R"("criteriaValue":true,)", 1}};
    for (const auto& c : cases) {
        auto m = SmartAdModelParser::toSmartAdModel(doc(standard(
            R"("active":true,"tags":[{)" + c.criteria +
            R"("tagValueList":[{"network":"ADX","value":"a"},{"network":"FACEBOOK","value":"f"},{"network":"ADMOB","value":123},{"network":"ADX"}]}])")));
        ASSERT_TRUE(m) << c.criteria;
        EXPECT_EQ(m->bannerTimeInGameSP, c.seconds) << c.criteria;
        EXPECT_EQ(m->bannerTagsInGameSP, (std::vector<std::string>{"a", "123"}));
    }
}

TEST_F(SmartAdModelParserTest, RepeatedGroupsAddTheirUnits) {
    auto m = SmartAdModelParser::toSmartAdModel(doc(
        R"([{"bannerType":"STANDARD","tagsGroup":[
            {"groupName":"INGAME_SP","tags":[{"criteriaValue":10,"tagValueList":[{"network":"ADX","value":"a"}]}]},
            {"groupName":"OTHER","active":true},
            {"groupName":"INGAME_SP","tags":[{"criteriaValue":20,"tagValueList":[{"network":"ADX","value":"b"}]}]},
            {"groupName":"MENU","active":false}]},
           {"bannerType":"UNKNOWN"}])"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->bannerTagsInGameSP, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m->bannerTimeInGameSP, 20);
    EXPECT_FALSE(m->bannerActiveMenu);
}

TEST_F(SmartAdModelParserTest, InGameFullscreenTypeSizeAndValue) {
    struct Case {
        std::string tag;
        std::string type;
        std::string size;
        int value;
    } cases[] = {
        {R"({"criteriaType":"total_iterations","criteriaValue":12,"bannerSize":"INTERSTITIAL"})",
         "TOTAL_ITERATIONS", "INTERSTITIAL", 12},
        {R"({"criteriaType":"sometimes","bannerSize":"size_300_x_250"})", "TIME_IN_SECONDS",
         "SIZE_300_x_250_STRETCHED", 1},
        {R"({"criteriaValue":45,"bannerSize":"SIZE_300_x_250"})", "TIME_IN_SECONDS",
         "SIZE_300_x_250", 45},
    };
    for (const auto& c : cases) {
        auto m =
            SmartAdModelParser::toSmartAdModel(doc(single("SINGLE_PLAYER_FULL_INGAME", c.tag)));
        ASSERT_TRUE(m) << c.tag;
        EXPECT_EQ(m->fullBannerType, c.type) << c.tag;
        EXPECT_EQ(sizeText(m->fullBannerSize), c.size) << c.tag;
        EXPECT_EQ(m->fullBannerValue, c.value) << c.tag;
    }
}

TEST_F(SmartAdModelParserTest, MatchPlacementsAndMediumRectProbabilities) {
    struct Case {
        std::string probability;
        int percent;
    } cases[] = {{R"("displayProbability":"35.9")", 35},
                 {R"("displayProbability":35.9)", 35},
                 {R"("displayProbability":" -5x")", -5},
                 {R"("displayProbability":"abc")", 0},
                 {R"("blockingTime":1)", 0}};
    for (const auto& c : cases) {
        auto m = SmartAdModelParser::toSmartAdModel(doc(single(
            "SINGLE_PLAYER_FULL_MATCHSTART",
            "{" + c.probability +
                R"(,"blockingProbability":"12","tagValueList":[{"network":"ADMOB","value":"s"}]})")));
        ASSERT_TRUE(m) << c.probability;
        EXPECT_EQ(m->matchStartInterstitialProbabilitySP, c.percent) << c.probability;
        EXPECT_EQ(m->matchStartInterstitialBlockingProbabilitySP, 12);
        EXPECT_EQ(m->matchStartInterstitialSizeSP, FullbannerSize::SIZE_300x250_STRETCHED);
        EXPECT_EQ(m->matchStartInterstitialTagsSP, std::vector<std::string>{"s"});
        EXPECT_EQ(m->matchEndInterstitialProbabilitySP, 100) << "others keep their defaults";
    }
    auto rect = SmartAdModelParser::toSmartAdModel(
        doc(single("MEDIUM_RECTANGLE", R"({"tagValueList":[{"network":"ADX","value":"m"}]})")));
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->mediumRectProbability, 0);
    EXPECT_EQ(rect->mediumRectTags, std::vector<std::string>{"m"});
}

TEST_F(SmartAdModelParserTest, ParametersAndAttributes) {
    auto empty = SmartAdModelParser::toSmartAdModel(doc("", R"(,"parameters":[])"));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->parameters.bannerAttributeConfig.has_value());
    auto none = SmartAdModelParser::toSmartAdModel(
        doc("", R"(,"parameters":[{"countryISO2":"BR","bannerAttributeConfig":[]}])"));
    ASSERT_TRUE(none && none->parameters.bannerAttributeConfig);
    EXPECT_TRUE(none->parameters.bannerAttributeConfig->empty());
    EXPECT_EQ(none->parameters.countryISO2, std::optional<std::string>("BR"));
    auto two = SmartAdModelParser::toSmartAdModel(doc(
        "",
        R"(,"parameters":[{"bannerAttributeConfig":[{"attribute":"fullscreen_fat_finger","value":1},{"attribute":"fullscreen_fat_finger","value":"0","description":"d"}]}])"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->attribute("fullscreen_fat_finger"), std::optional<std::string>("0"));
    EXPECT_EQ(two->parameters.bannerAttributeConfig->at(0).value, "1");
}

TEST_F(SmartAdModelParserTest, QaEnvironment) {
    auto m = SmartAdModelParser::toSmartAdModel(
        R"({"environment":"QA","s3MobileBannerConfiguration":{}})");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->intranetEnvironmentIsQA);
    EXPECT_EQ(m->version, 0);
}

}  // namespace

namespace {

TEST_F(SmartAdModelParserTest, ADeeplyNestedValueMakesTheWholeDocumentUnusable) {
    // Nested arrays where a text is expected, a few hundred KB deep: the document is refused
    // before anything walks the value.
    const std::string deep = std::string(150000, '[') + std::string(150000, ']');
    for (const std::string& text :
         {doc("", R"(,"parameters":[{"countryISO2":)" + deep + R"(,"bannerAttributeConfig":[]}])"),
          doc(single("MEDIUM_RECTANGLE",
                     R"({"displayProbability":)" + deep + R"(,"tagValueList":[]})"))}) {
        EXPECT_EQ(SmartAdModelParser::toSmartAdModel(text), nullptr);
    }
}

TEST_F(SmartAdModelParserTest, ATextOfAnotherTypeCountsAsMissing) {
    auto m = SmartAdModelParser::toSmartAdModel(doc(
        single("MEDIUM_RECTANGLE",
               R"({"displayProbability":[50],"tagValueList":[{"network":"ADX","value":["a"]},)"
               R"({"network":"ADX","value":{"v":1}},{"network":"ADX","value":true},)"
               R"({"network":["ADX"],"value":"n"},{"network":"ADX","value":"kept"}]})"),
        R"(,"parameters":[{"countryISO2":{"c":"BR"},"bannerAttributeConfig":[{"attribute":"a","value":[1]}]}])"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->mediumRectProbability, 0);
    EXPECT_EQ(m->mediumRectTags, std::vector<std::string>{"kept"});
    EXPECT_EQ(m->parameters.countryISO2, std::nullopt);
    EXPECT_EQ(m->attribute("a"), std::optional<std::string>(""));
}

}  // namespace
