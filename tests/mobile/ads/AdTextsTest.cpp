/*
 * Pins the texts of the banner positions, ad sizes and fullscreen sizes in both directions. Each
 * table is written out by hand, so a changed text fails here even if the two conversions still
 * agree with each other. Parsing gives an empty optional for an unknown text, and only the reader
 * of the configuration turns that case into a default size.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "mobile/ads/ane/AdSize.h"
#include "mobile/ads/ane/BannerPosition.h"
#include "mobile/ads/service/FullbannerSize.h"

namespace {

// The texts below are what the extension, the configuration and the stored model speak: a
// value that changes its text, or a text that no longer reads back, breaks one of them.

TEST(AdTextsTest, EveryBannerPositionHasItsTextAndBack) {
    const struct {
        BannerPosition value;
        std::string_view text;
    } table[] = {
        {BannerPosition::TOP_LEFT, "topLeft"},
        {BannerPosition::TOP_CENTER, "topCenter"},
        {BannerPosition::TOP_RIGHT, "topRight"},
        {BannerPosition::MIDDLE_LEFT, "middleLeft"},
        {BannerPosition::MIDDLE_CENTER, "middleCenter"},
        {BannerPosition::MIDDLE_RIGHT, "middleRight"},
        {BannerPosition::BOTTOM_LEFT, "bottomLeft"},
        {BannerPosition::BOTTOM_CENTER, "bottomCenter"},
        {BannerPosition::BOTTOM_RIGHT, "bottomRight"},
    };
    // Compares the table with the list the code keeps, so a value added to that list fails until
    // its text is added here.
    EXPECT_EQ(kBannerPositions.size(), std::size(table)) << "a position missing from the table";
    for (const auto& row : table) {
        EXPECT_EQ(toString(row.value), row.text);
        // The parser returns an optional, so this fails both for a wrong value and for a text that
        // is not recognised.
        EXPECT_EQ(parseBannerPosition(row.text), row.value) << row.text;
    }
}

TEST(AdTextsTest, EveryAdSizeHasItsTextAndBack) {
    const struct {
        AdSize value;
        std::string_view text;
    } table[] = {
        {AdSize::BANNER, "banner"},
        {AdSize::IAB_BANNER, "iabBanner"},
        {AdSize::IAB_LEADERBOARD, "iabLeaderboard"},
        {AdSize::IAB_MRECT, "iabMrect"},
        {AdSize::SMART_BANNER_PORTRAIT, "smartBannerPortrait"},
        {AdSize::SMART_BANNER_LANDSCAPE, "smartBannerLandscape"},
    };
    // The loop below visits only the table's rows; without this count a new size in kAdSizes would
    // go untested.
    EXPECT_EQ(kAdSizes.size(), std::size(table)) << "a size missing from the table";
    for (const auto& row : table) {
        EXPECT_EQ(toString(row.value), row.text);
        EXPECT_EQ(parseAdSize(row.text), row.value) << row.text;
    }
}

TEST(AdTextsTest, EveryFullbannerSizeHasItsTextAndBack) {
    // The texts cannot be derived from the enumerator names: SIZE_300x250 is written
    // SIZE_300_x_250, with underscores around the x.
    const struct {
        FullbannerSize value;
        std::string_view text;
    } table[] = {
        {FullbannerSize::INTERSTITIAL, "INTERSTITIAL"},
        {FullbannerSize::SIZE_300x250, "SIZE_300_x_250"},
        {FullbannerSize::SIZE_300x250_STRETCHED, "SIZE_300_x_250_STRETCHED"},
    };
    EXPECT_EQ(kFullbannerSizes.size(), std::size(table)) << "a size missing from the table";
    for (const auto& row : table) {
        EXPECT_EQ(toString(row.value), row.text);
        EXPECT_EQ(parseFullbannerSize(row.text), row.value) << row.text;
        // For a real value sizeText must agree with toString; it differs only in also accepting a
        // missing one.
        EXPECT_EQ(sizeText(row.value), row.text);
    }
    // This text goes one way only: parsing "null" gives no size.
    EXPECT_EQ(sizeText(std::nullopt), "null");
}

TEST(AdTextsTest, AnUnknownTextIsRefused) {
    // Near misses (case, blanks, the code's own names) name nothing rather than a neighbour.
    for (std::string_view text : {"", "BottomCenter", "bottomcenter", "bottomCenter ", " topLeft",
                                  "BOTTOM_CENTER", "center", "null"}) {
        EXPECT_EQ(parseBannerPosition(text), std::nullopt) << '"' << text << '"';
    }
    // The match is on the whole text: "smartBanner" begins two valid sizes and still names
    // neither.
    for (std::string_view text :
         {"", "Banner", "banner ", "IAB_LEADERBOARD", "iableaderboard", "smartBanner", "null"}) {
        EXPECT_EQ(parseAdSize(text), std::nullopt) << '"' << text << '"';
    }
    // One blank or underscore too many is refused as well; nothing is trimmed and no longest match
    // is taken.
    for (std::string_view text :
         {"", "interstitial", "SIZE_300x250", "SIZE_300_x_250 ", "size_300_x_250_stretched",
          "SIZE_300_x_250_STRETCHED_", "null"}) {
        EXPECT_EQ(parseFullbannerSize(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(AdTextsTest, TheConfigurationsUnknownSizeIsTheStretchedFullscreenAd) {
    // Reading the configuration is the one place where an unknown size gets a value: its own
    // rule, not the text conversion's.
    const struct {
        // An absent optional stands for a configuration without the entry, which is treated like
        // an unknown text.
        std::optional<std::string> text;
        FullbannerSize size;
    } table[] = {
        {std::nullopt, FullbannerSize::SIZE_300x250_STRETCHED},
        {"", FullbannerSize::SIZE_300x250_STRETCHED},
        {"interstitial", FullbannerSize::SIZE_300x250_STRETCHED},
        {"SIZE_300x250", FullbannerSize::SIZE_300x250_STRETCHED},
        {"INTERSTITIAL", FullbannerSize::INTERSTITIAL},
        {"SIZE_300_x_250", FullbannerSize::SIZE_300x250},
        {"SIZE_300_x_250_STRETCHED", FullbannerSize::SIZE_300x250_STRETCHED},
    };
    // The fallback applies to near misses too: "SIZE_300x250" gives the stretched size, while
    // "SIZE_300_x_250" gives the plain one. For the stretched size's own text the result alone
    // does not tell a match from the fallback.
    for (const auto& row : table)
        EXPECT_EQ(validateFullbannerSize(row.text), row.size) << row.text.value_or("(none)");
}

}  // namespace
