/*
 * Holds the ad configuration, the rules for its values and its mapping to AMF for the stored copy.
 * The setters pass raw values through the small validators, while amfFields() hands the fields
 * themselves to a visitor and so goes round those checks. Fullscreen sizes take their own codec,
 * which turns them into text and back. Remote attributes sit in the nested parameter block and are
 * looked up by name through attribute().
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mobile/ads/service/FullbannerSize.h"
#include "platform/codec/AmfTyped.h"

namespace amf {

/// A fullscreen ad size is stored as its text, none as null. A stored text that names no size
/// reads as none: that placement is not made, and the rest of the model still holds.
template <>
struct Codec<std::optional<FullbannerSize>> {
    // C++ requires this specialization to be declared before anything would instantiate the
    // general codec for the same type, so it stands above the model. The text comes from
    // toString(), so SIZE_300x250 is stored as "SIZE_300_x_250".
    static Value encode(const std::optional<FullbannerSize>& v, EncodeContext&, ListKind) {
        return v ? Value(std::string(toString(*v))) : Value(Null{});
    }
    // The optional string codec reads the value first, then the text must match exactly:
    // "SIZE_300_x_250" gives that size, "size_300_x_250" gives none. validateFullbannerSize()
    // differs on purpose of use: it answers the stretched size for such a text. out is assigned in
    // either case, so no earlier size remains.
    static void decode(const Value& in, std::optional<FullbannerSize>& out, DecodeContext& ctx,
                       ListKind kind) {
        std::optional<std::string> text;
        Codec<std::optional<std::string>>::decode(in, text, ctx, kind);
        out = text ? parseFullbannerSize(*text) : std::nullopt;
    }
};

}  // namespace amf

/// One named attribute of the remote ad configuration.
struct BannerAttributeConfig {
    std::string value;
    // The key that SmartAdModel::attribute() compares; value is what it returns, and description
    // plays no part in the lookup.
    std::string attribute;
    std::string description;

    // Hands each field to the visitor by reference under its name. A new field has to be added
    // here too, or the visitor does not see it.
    template <class V>
    void amfFields(V& v) {
        v("value", value);
        v("attribute", attribute);
        v("description", description);
    }
};

/// The configuration's parameter block: the country it was answered for and the attributes.
struct Parameter {
    std::optional<std::string> countryISO2;
    // No list and an empty list are kept apart here, though attribute() finds nothing in either.
    std::optional<std::vector<BannerAttributeConfig>> bannerAttributeConfig;

    template <class V>
    void amfFields(V& v) {
        v("countryISO2", countryISO2);
        v("bannerAttributeConfig", bannerAttributeConfig);
    }
};

/// How the in-game fullscreen is timed.
struct FullbannerType {
    static constexpr const char* TIME_IN_SECONDS = "TIME_IN_SECONDS";
    static constexpr const char* TOTAL_ITERATIONS = "TOTAL_ITERATIONS";
    // A missing or empty text gives "", which setFullBannerType() later turns into
    // TIME_IN_SECONDS. Any other text is compared without regard to case: "total_iterations" gives
    // "TOTAL_ITERATIONS", while "rounds" gives "TIME_IN_SECONDS".
    static std::string validateIntertitialType(const std::optional<std::string>& value) {
        if (!value || value->empty()) return "";
        std::string upper = *value;
        // The lambda takes unsigned char because std::toupper is undefined for negative char
        // values other than EOF.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (upper != TIME_IN_SECONDS && upper != TOTAL_ITERATIONS) return TIME_IN_SECONDS;
        return upper;
    }
    // Raises 0 or -5 to 1 and leaves 7 alone; there is no upper limit.
    static int validateIntertitialValue(int value) { return value < 1 ? 1 : value; }
};

/// Banner groups.
struct BannerType {
    static constexpr const char* MENU = "MENU";
    static constexpr const char* IN_GAME_SINGLEPLAYER = "INGAME_SP";
    static constexpr const char* IN_GAME_MULTIPLAYER = "INGAME_MP";
    // The lower bound for all three banner times, so a time that went through its setter is at
    // least 1.
    static int validateBannerValue(int value) { return value < 1 ? 1 : value; }
};

/// Ad networks; only the units of ADX and ADMOB are kept.
struct BannerNetwork {
    static constexpr const char* ADX = "ADX";
    static constexpr const char* ADMOB = "ADMOB";
    static constexpr const char* FACEBOOK = "FACEBOOK";
    static constexpr const char* ADSENSE = "ADSENSE";
    // The comparison is exact, so "admob" is refused just like "FACEBOOK" and "ADSENSE".
    static bool isValid(const std::string& value) { return value == ADX || value == ADMOB; }
};

/// The ad configuration: ad units, times, probabilities and switches of every placement, the
/// remote attributes and the test-environment flag. The fresh values below are what a
/// document leaves unsaid. Only the banner times and the in-game fullscreen's type and value
/// are checked, by their setters.
struct SmartAdModel {
    // The type's name for the AMF code, kept apart from the C++ name, so renaming the struct does
    // not require changing it.
    static constexpr const char* kAmfAlias = "com.nuvaro.mobile.ads.service::SmartAdModel";

    std::vector<std::string> bannerTagsInGameSP;
    // The setter cannot produce -1, so this value shows that no time was set through it. The same
    // holds for the other two banner times and fullBannerValue.
    int bannerTimeInGameSP = -1;
    bool bannerActiveInGameSP = true;
    std::vector<std::string> bannerTagsInGameMP;
    int bannerTimeInGameMP = -1;
    bool bannerActiveInGameMP = true;
    std::vector<std::string> bannerTagsMenu;
    int bannerTimeMenu = -1;
    bool bannerActiveMenu = true;

    std::vector<std::string> fullBannerTags;
    // Empty until set; the setter leaves only TIME_IN_SECONDS or TOTAL_ITERATIONS here.
    std::string fullBannerType;
    int fullBannerValue = -1;
    // None until a size is assigned, which is not the same as the stretched size that
    // validateFullbannerSize() gives for a missing text.
    std::optional<FullbannerSize> fullBannerSize;
    bool fullBannerActive = true;

    // This block and the three after it have the same shape, for match start and match end in SP
    // and MP. A field added to one usually belongs in all four and in amfFields(). Their numbers
    // have no setter, so whoever fills them in decides the range.
    std::vector<std::string> matchStartInterstitialTagsSP;
    std::optional<FullbannerSize> matchStartInterstitialSizeSP;
    int matchStartInterstitialProbabilitySP = 100;
    int matchStartInterstitialBlockingProbabilitySP = 0;
    int matchStartInterstitialBlockingTimeSP = 0;
    bool matchStartInterstitialActiveSP = true;

    std::vector<std::string> matchEndInterstitialTagsSP;
    std::optional<FullbannerSize> matchEndInterstitialSizeSP;
    int matchEndInterstitialProbabilitySP = 100;
    int matchEndInterstitialBlockingProbabilitySP = 0;
    int matchEndInterstitialBlockingTimeSP = 0;
    bool matchEndInterstitialActiveSP = true;

    std::vector<std::string> matchStartInterstitialTagsMP;
    std::optional<FullbannerSize> matchStartInterstitialSizeMP;
    int matchStartInterstitialProbabilityMP = 100;
    int matchStartInterstitialBlockingProbabilityMP = 0;
    int matchStartInterstitialBlockingTimeMP = 0;
    bool matchStartInterstitialActiveMP = true;

    std::vector<std::string> matchEndInterstitialTagsMP;
    std::optional<FullbannerSize> matchEndInterstitialSizeMP;
    int matchEndInterstitialProbabilityMP = 100;
    int matchEndInterstitialBlockingProbabilityMP = 0;
    int matchEndInterstitialBlockingTimeMP = 0;
    bool matchEndInterstitialActiveMP = true;

    std::vector<std::string> mediumRectTags;
    int mediumRectProbability = 100;
    bool mediumRectActive = true;

    // Both of its fields start as none, so attribute() returns none for every name on a fresh
    // model.
    Parameter parameters;
    int version = -1;
    bool intranetEnvironmentIsQA = false;

    // Assigning the field directly skips the lower bound; setBannerTimeInGameSP(0) stores 1.
    void setBannerTimeInGameSP(int v) { bannerTimeInGameSP = BannerType::validateBannerValue(v); }
    void setBannerTimeInGameMP(int v) { bannerTimeInGameMP = BannerType::validateBannerValue(v); }
    void setBannerTimeMenu(int v) { bannerTimeMenu = BannerType::validateBannerValue(v); }
    // The second check catches the "" that the validator returns for a missing or empty text. No
    // value, "" and "rounds" therefore all end as TIME_IN_SECONDS, and "Total_Iterations" ends as
    // TOTAL_ITERATIONS.
    void setFullBannerType(const std::optional<std::string>& v) {
        const std::string checked = FullbannerType::validateIntertitialType(v);
        fullBannerType = (checked == FullbannerType::TIME_IN_SECONDS ||
                          checked == FullbannerType::TOTAL_ITERATIONS)
                             ? checked
                             : FullbannerType::TIME_IN_SECONDS;
    }
    void setFullBannerValue(int v) {
        fullBannerValue = FullbannerType::validateIntertitialValue(v);
    }

    /// The value of the attribute's last entry, or none.
    std::optional<std::string> attribute(const std::string& name) const {
        // The loop does not stop at a match, so later entries win: with a=1, b=2, a=3 the result
        // for "a" is "3". An entry whose value is empty still returns a string and not none.
        std::optional<std::string> found;
        if (parameters.bannerAttributeConfig)
            for (const auto& entry : *parameters.bannerAttributeConfig)
                if (entry.attribute == name) found = entry.value;
        return found;
    }

    /// A one-line summary for the log.
    std::string toString() const;

    // The visitor gets the fields and not the setters, so a fresh -1 is passed on as -1 and is not
    // raised to 1. The quoted names identify the fields to the visitor: renaming a C++ member is
    // harmless as long as its text here stays the same.
    template <class V>
    void amfFields(V& v) {
        v("bannerTagsInGameSP", bannerTagsInGameSP);
        v("bannerTimeInGameSP", bannerTimeInGameSP);
        v("bannerActiveInGameSP", bannerActiveInGameSP);
        v("bannerTagsInGameMP", bannerTagsInGameMP);
        v("bannerTimeInGameMP", bannerTimeInGameMP);
        v("bannerActiveInGameMP", bannerActiveInGameMP);
        v("bannerTagsMenu", bannerTagsMenu);
        v("bannerTimeMenu", bannerTimeMenu);
        v("bannerActiveMenu", bannerActiveMenu);
        v("fullBannerTags", fullBannerTags);
        v("fullBannerType", fullBannerType);
        v("fullBannerValue", fullBannerValue);
        // Uses the codec at the top of the header, as do the four match sizes, so a size travels
        // as text or null.
        v("fullBannerSize", fullBannerSize);
        v("fullBannerActive", fullBannerActive);
        v("matchStartInterstitialTagsSP", matchStartInterstitialTagsSP);
        v("matchStartInterstitialSizeSP", matchStartInterstitialSizeSP);
        v("matchStartInterstitialProbabilitySP", matchStartInterstitialProbabilitySP);
        v("matchStartInterstitialBlockingProbabilitySP",
          matchStartInterstitialBlockingProbabilitySP);
        v("matchStartInterstitialBlockingTimeSP", matchStartInterstitialBlockingTimeSP);
        v("matchStartInterstitialActiveSP", matchStartInterstitialActiveSP);
        v("matchEndInterstitialTagsSP", matchEndInterstitialTagsSP);
        v("matchEndInterstitialSizeSP", matchEndInterstitialSizeSP);
        v("matchEndInterstitialProbabilitySP", matchEndInterstitialProbabilitySP);
        v("matchEndInterstitialBlockingProbabilitySP", matchEndInterstitialBlockingProbabilitySP);
        v("matchEndInterstitialBlockingTimeSP", matchEndInterstitialBlockingTimeSP);
        v("matchEndInterstitialActiveSP", matchEndInterstitialActiveSP);
        v("matchStartInterstitialTagsMP", matchStartInterstitialTagsMP);
        v("matchStartInterstitialSizeMP", matchStartInterstitialSizeMP);
        v("matchStartInterstitialProbabilityMP", matchStartInterstitialProbabilityMP);
        v("matchStartInterstitialBlockingProbabilityMP",
          matchStartInterstitialBlockingProbabilityMP);
        v("matchStartInterstitialBlockingTimeMP", matchStartInterstitialBlockingTimeMP);
        v("matchStartInterstitialActiveMP", matchStartInterstitialActiveMP);
        v("matchEndInterstitialTagsMP", matchEndInterstitialTagsMP);
        v("matchEndInterstitialSizeMP", matchEndInterstitialSizeMP);
        v("matchEndInterstitialProbabilityMP", matchEndInterstitialProbabilityMP);
        v("matchEndInterstitialBlockingProbabilityMP", matchEndInterstitialBlockingProbabilityMP);
        v("matchEndInterstitialBlockingTimeMP", matchEndInterstitialBlockingTimeMP);
        v("matchEndInterstitialActiveMP", matchEndInterstitialActiveMP);
        v("mediumRectTags", mediumRectTags);
        v("mediumRectProbability", mediumRectProbability);
        v("mediumRectActive", mediumRectActive);
        // A nested object: Parameter and its attribute entries list their fields in their own
        // amfFields().
        v("parameters", parameters);
        v("version", version);
        v("intranetEnvironmentIsQA", intranetEnvironmentIsQA);
    }
};

/// Reads the configuration service's JSON answer.
class SmartAdModelParser {
public:
    /// The model of the document, or null when the document is unusable in any part.
    static std::shared_ptr<SmartAdModel> toSmartAdModel(const std::string& jsonString);
};
