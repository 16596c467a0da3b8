#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

/// One campaign of the maker's cross-promotion, as the campaign service describes it, with
/// the showings it has had here.
struct Campain {
    static constexpr const char* kAmfAlias = "com.nuvaro.mobile.crosspromotion::Campain";
    /// The one type whose picture is downloaded.
    static constexpr const char* DIRECT_LINK = "DIRECT_LINK";

    std::string id;
    std::string crossPromotionEnum;
    /// Days from one showing to the next.
    int interval = 0;
    /// The link opened when the picture is tapped.
    std::string crossPromotionValue;
    std::string imageURL;
    /// Showings allowed beyond the first.
    int maxVisualization = 0;
    int currentVisualization = 0;
    /// The service's version mark of the campaign.
    std::int32_t lastUpdate = 0;
    /// Ms since 1970 of the last showing, or of the receipt; NaN (never due) when unknown.
    double updateDateToShow = std::numeric_limits<double>::quiet_NaN();

    template <class V>
    void amfFields(V& v) {
        v("id", id);
        v("crossPromotionEnum", crossPromotionEnum);
        v("interval", interval);
        v("crossPromotionValue", crossPromotionValue);
        v("imageURL", imageURL);
        v("maxVisualization", maxVisualization);
        v("currentVisualization", currentVisualization);
        v("lastUpdate", lastUpdate);
        v("updateDateToShow", updateDateToShow);
    }

    /// Takes over everything of `other` but the id and the showing date.
    void copy(const Campain& other) {
        interval = other.interval;
        crossPromotionEnum = other.crossPromotionEnum;
        crossPromotionValue = other.crossPromotionValue;
        imageURL = other.imageURL;
        maxVisualization = other.maxVisualization;
        lastUpdate = other.lastUpdate;
        currentVisualization = other.currentVisualization;
    }
    void dispose() {}

    /// Stored when the service has no campaign: due at every visit and never shown, since its
    /// count 0 is already above its limit -1.
    static Campain blank() {
        Campain c;
        c.id = "-1";
        c.interval = -1;
        c.updateDateToShow = -1;
        c.maxVisualization = -1;
        return c;
    }
};
