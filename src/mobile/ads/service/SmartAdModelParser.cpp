/*
 * Turns the text of the ad configuration into a SmartAdModel, or into null when the document as a
 * whole cannot be used. parse walks the placements in document order and hands each known banner
 * type to a reader, which writes straight into the model. The readers share a few value rules: an
 * odd or missing number becomes 0, while a broken structure throws Unusable and ends the whole
 * read. A group's active flag is settled before its tags are looked at, so a switched-off group
 * needs no tags. toSmartAdModel is where the exceptions stop, and toString gives a one-line
 * summary of a model.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "mobile/ads/service/SmartAdModel.h"
#include "mobile/util/Logger.h"
#include "platform/codec/OutsideJson.h"
#include "platform/runtime/Console.h"

namespace {

using nlohmann::json;

constexpr const char* TAG = "SmartAdModelParser";

/// Any fault of the document: nothing of it is used.
struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const json* member(const json& object, const char* key) {
    return codec::jsonMember(object, key);
}

/// A text member: a text, or a number in its decimal form; any other kind counts as missing.
std::optional<std::string> optionalText(const json& object, const char* key) {
    return codec::jsonText(object, key);
}

// Truthiness of "active", with a missing flag counting as on but an explicit null as off. A text
// is judged by being non-empty alone, so "false" and "0" both switch the group on, while the
// number 0 and the Boolean false switch it off. Lists and objects count as on.
bool activeRule(const json& object) {
    if (!object.is_object()) return true;
    auto it = object.find("active");
    if (it == object.end()) return true;
    const json& v = *it;
    if (v.is_null()) return false;
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string()) return !v.get<std::string>().empty();
    return true;
}

// Wraps a double into 32 bits modulo 2^32, dropping the fraction first: 4294967297 gives 1,
// 3000000000 gives -1294967296 and -1.5 gives -1. The range has to be reduced before the casts,
// since converting an out-of-range double to an integer is undefined in C++. Infinity and NaN give
// 0.
std::int32_t wrap32(double d) {
    if (!std::isfinite(d)) return 0;
    const double t = std::trunc(d);
    const double m = std::fmod(t, 4294967296.0);
    const double u = m < 0 ? m + 4294967296.0 : m;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
}

/// A whole-text number as the runtime reads one ("" and blanks read as 0), or none.
std::optional<double> wholeNumber(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return 0.0;
    const std::string trimmed = text.substr(b, e - b);
    char* end = nullptr;
    const double d = std::strtod(trimmed.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12abc" ends early and gives none
    // instead of 12.
    if (end != trimmed.c_str() + trimmed.size()) return std::nullopt;
    // strtod also takes hex, "inf" and "nan"; the documents only hold decimal numbers.
    if (trimmed.find_first_of("xXnNiIpP") != std::string::npos) return std::nullopt;
    // May be infinite for a text such as "1e999"; wrap32 turns that into 0.
    return d;
}

/// The integer rule (and the blocking rule): numbers, Booleans and wholly numeric texts.
int integerRule(const json& object, const char* key) {
    const json* v = member(object, key);
    if (!v) return 0;
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_number()) return wrap32(v->get<double>());
    if (v->is_string()) {
        // The whole text must be a number: " 12 " gives 12, but "50%" gives none and falls through
        // to 0.
        if (auto d = wholeNumber(v->get<std::string>())) return wrap32(*d);
    }
    return 0;
}

/// The probability rule: the integer at the start of the value's text.
int probabilityRule(const json& object, const char* key) {
    const json* v = member(object, key);
    if (!v) return 0;
    const std::string text = codec::jsonTextOf(*v).value_or("");
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Summed as a double so that a long run of digits cannot overflow an int; wrap32 brings the
    // result into range at the end.
    double value = 0;
    bool any = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        any = true;
        value = value * 10 + (text[i++] - '0');
    }
    if (!any) return 0;
    return wrap32(negative ? -value : value);
}

// A missing list is acceptable and comes back as null, which callers must check; a value of
// another kind makes the whole document unusable.
const json* listMember(const json& object, const char* key) {
    const json* v = member(object, key);
    if (v && !v->is_array()) throw Unusable(std::string(key) + " is not a list");
    return v;
}

// Placements other than STANDARD are described by their first group alone; further groups are not
// read. The reference points into the parsed document and is valid only as long as that is.
const json& firstGroup(const json& banner) {
    const json* groups = member(banner, "tagsGroup");
    if (!groups || !groups->is_array() || groups->empty())
        throw Unusable("a placement without a group");
    return (*groups)[0];
}

/// The first tag of an active group, or null when its list is empty.
const json* firstTag(const json& group) {
    // Two cases are kept apart: a missing or mistyped list throws, while an empty one is a legal
    // "nothing to show". Callers test the active flag first, so the throw concerns active groups
    // only.
    const json* tags = member(group, "tags");
    if (!tags || !tags->is_array()) throw Unusable("an active placement without tags");
    if (tags->empty()) return nullptr;
    return &(*tags)[0];
}

// Adds to the list without clearing it, in document order and with duplicates kept. Two placements
// that feed the same list therefore join their units. A bad entry is skipped and the rest are
// still read.
void appendUnits(const json& tag, std::vector<std::string>& units) {
    const json* list = member(tag, "tagValueList");
    if (!list || !list->is_array()) return;
    for (const json& entry : *list) {
        const auto network = optionalText(entry, "network");
        if (!network || !BannerNetwork::isValid(*network)) continue;
        const auto value = optionalText(entry, "value");
        if (!value) continue;  // an entry without an ad unit gives none
        units.push_back(*value);
        Logger::d(TAG, "        tag: " + runtime::Console::excerpt(*value));
    }
}

// References to the model's fields for one match placement, so that readMatch can serve start and
// end, single-player and multiplayer alike. It must not outlive the model. The callers fill it by
// position, and the three int references in a row would compile in any order, so keep their order
// in step with the calls in parse.
struct MatchFields {
    std::vector<std::string>& tags;
    std::optional<FullbannerSize>& size;
    int& probability;
    int& blockingProbability;
    int& blockingTime;
    bool& active;
};

void readMatch(const json& banner, MatchFields f, const char* label) {
    const json& group = firstGroup(banner);
    // Written before any early return, so the model learns that a placement is off even though its
    // other fields keep the values they had.
    f.active = activeRule(group);
    if (!f.active) return;
    const json* tag = firstTag(group);
    if (!tag) return;
    Logger::d(TAG, label);
    f.probability = probabilityRule(*tag, "displayProbability");
    f.size = validateFullbannerSize(optionalText(*tag, "bannerSize"));
    f.blockingProbability = integerRule(*tag, "blockingProbability");
    f.blockingTime = integerRule(*tag, "blockingTime");
    appendUnits(*tag, f.tags);
}

// One STANDARD placement carries several groups, told apart by "groupName". Each known name
// selects a tag list, an active flag and a time setter, and the code after the selection is common
// to all three. Groups with no name or an unknown one are passed over without touching the model.
void readStandard(const json& banner, SmartAdModel& m) {
    const json* groups = listMember(banner, "tagsGroup");
    if (!groups) return;
    for (const json& group : *groups) {
        const auto name = optionalText(group, "groupName");
        if (!name) continue;
        std::vector<std::string>* tags = nullptr;
        bool* active = nullptr;
        void (SmartAdModel::*setTime)(int) = nullptr;
        if (*name == BannerType::IN_GAME_SINGLEPLAYER) {
            tags = &m.bannerTagsInGameSP;
            active = &m.bannerActiveInGameSP;
            setTime = &SmartAdModel::setBannerTimeInGameSP;
        } else if (*name == BannerType::IN_GAME_MULTIPLAYER) {
            tags = &m.bannerTagsInGameMP;
            active = &m.bannerActiveInGameMP;
            setTime = &SmartAdModel::setBannerTimeInGameMP;
        } else if (*name == BannerType::MENU) {
            tags = &m.bannerTagsMenu;
            active = &m.bannerActiveMenu;
            setTime = &SmartAdModel::setBannerTimeMenu;
        } else {
            continue;
        }
        *active = activeRule(group);
        // Leaves this group only; the groups after it are still read.
        if (!*active) continue;
        const json* tag = firstTag(group);
        if (!tag) continue;
        Logger::d(TAG, *name);
        (m.*setTime)(integerRule(*tag, "criteriaValue"));
        appendUnits(*tag, *tags);
    }
}

void readFullIngame(const json& banner, SmartAdModel& m) {
    const json& group = firstGroup(banner);
    m.fullBannerActive = activeRule(group);
    if (!m.fullBannerActive) return;
    const json* tag = firstTag(group);
    if (!tag) return;
    Logger::d(TAG, "SP_FULL_INGAME");
    // Type and value go through the model's setters, unlike the fields assigned directly around
    // them; a missing type is passed on as an empty optional.
    m.setFullBannerType(optionalText(*tag, "criteriaType"));
    m.setFullBannerValue(integerRule(*tag, "criteriaValue"));
    m.fullBannerSize = validateFullbannerSize(optionalText(*tag, "bannerSize"));
    appendUnits(*tag, m.fullBannerTags);
}

void readMediumRect(const json& banner, SmartAdModel& m) {
    const json& group = firstGroup(banner);
    m.mediumRectActive = activeRule(group);
    if (!m.mediumRectActive) return;
    const json* tag = firstTag(group);
    if (!tag) return;
    Logger::d(TAG, "MEDIUM_RECTANGLE");
    m.mediumRectProbability = probabilityRule(*tag, "displayProbability");
    appendUnits(*tag, m.mediumRectTags);
}

std::shared_ptr<SmartAdModel> parse(const std::string& text) {
    // Must stay alive for the whole function: root, config and the pointers the readers work with
    // all point into it. The model receives its own strings.
    const auto document = codec::parseOutsideJson(text);
    if (!document) throw Unusable("not JSON, or nested too deeply");
    const json& root = *document;
    const json* config = member(root, "s3MobileBannerConfiguration");
    if (!config) throw Unusable("no s3MobileBannerConfiguration");

    // Filled step by step. If a later step throws, this half-filled model is dropped with its
    // pointer and no caller sees it.
    auto m = std::make_shared<SmartAdModel>();
    // Read from the root, beside the configuration and not inside it. Anything but the exact text
    // "QA" gives false.
    if (const json* env = member(root, "environment"))
        m->intranetEnvironmentIsQA = env->is_string() && env->get<std::string>() == "QA";

    // Only the first entry counts. A missing or empty list leaves the model's parameters as they
    // were created.
    if (const json* params = listMember(*config, "parameters"); params && !params->empty()) {
        const json& first = (*params)[0];
        const json* attributes = member(first, "bannerAttributeConfig");
        if (!attributes || !attributes->is_array())
            throw Unusable("parameters without bannerAttributeConfig");
        Parameter p;
        p.countryISO2 = optionalText(first, "countryISO2");
        // Creates the list even when no attribute follows, so "parameters with no attributes"
        // differs from "no parameters".
        p.bannerAttributeConfig.emplace();
        for (const json& entry : *attributes) {
            BannerAttributeConfig a;
            // An attribute with missing parts is kept, with empty texts in their place.
            a.attribute = optionalText(entry, "attribute").value_or("");
            a.value = optionalText(entry, "value").value_or("");
            a.description = optionalText(entry, "description").value_or("");
            p.bannerAttributeConfig->push_back(std::move(a));
        }
        m->parameters = std::move(p);
    }

    m->version = integerRule(*config, "configurationVersion");

    const json* banners = listMember(*config, "banners");
    // No banners is still a valid configuration: version, environment and parameters are returned.
    if (!banners) return m;
    for (const json& banner : *banners) {
        const auto type = optionalText(banner, "bannerType");
        // A placement without a type is skipped, as is one whose type matches no branch below.
        if (!type) continue;
        if (*type == "STANDARD") {
            readStandard(banner, *m);
        } else if (*type == "SINGLE_PLAYER_FULL_INGAME") {
            readFullIngame(banner, *m);
        } else if (*type == "SINGLE_PLAYER_FULL_MATCHSTART") {
            readMatch(banner,
                      {m->matchStartInterstitialTagsSP, m->matchStartInterstitialSizeSP,
                       m->matchStartInterstitialProbabilitySP,
                       m->matchStartInterstitialBlockingProbabilitySP,
                       m->matchStartInterstitialBlockingTimeSP, m->matchStartInterstitialActiveSP},
                      "SP_FULL_MATCHSTART");
        } else if (*type == "SINGLE_PLAYER_FULL_MATCHEND") {
            readMatch(
                banner,
                {m->matchEndInterstitialTagsSP, m->matchEndInterstitialSizeSP,
                 m->matchEndInterstitialProbabilitySP, m->matchEndInterstitialBlockingProbabilitySP,
                 m->matchEndInterstitialBlockingTimeSP, m->matchEndInterstitialActiveSP},
                "SP_FULL_MATCHEND");
        } else if (*type == "MULTI_PLAYER_FULL_MATCHSTART") {
            readMatch(banner,
                      {m->matchStartInterstitialTagsMP, m->matchStartInterstitialSizeMP,
                       m->matchStartInterstitialProbabilityMP,
                       m->matchStartInterstitialBlockingProbabilityMP,
                       m->matchStartInterstitialBlockingTimeMP, m->matchStartInterstitialActiveMP},
                      "MP_FULL_MATCHSTART");
        } else if (*type == "MULTI_PLAYER_FULL_MATCHEND") {
            readMatch(
                banner,
                {m->matchEndInterstitialTagsMP, m->matchEndInterstitialSizeMP,
                 m->matchEndInterstitialProbabilityMP, m->matchEndInterstitialBlockingProbabilityMP,
                 m->matchEndInterstitialBlockingTimeMP, m->matchEndInterstitialActiveMP},
                "MP_FULL_MATCHEND");
        } else if (*type == "MEDIUM_RECTANGLE") {
            readMediumRect(banner, *m);
        }
    }
    return m;
}

std::string list(const std::vector<std::string>& units) {
    std::string out = "[";
    for (std::size_t i = 0; i < units.size(); ++i) out += (i ? "," : "") + units[i];
    return out + "]";
}

}  // namespace

// Returns null for any fault that throws, so callers must test the result.
std::shared_ptr<SmartAdModel> SmartAdModelParser::toSmartAdModel(const std::string& jsonString) {
    try {
        return parse(jsonString);
    } catch (const std::exception& e) {
        // Unusable, or a JSON value of an unexpected kind: no configuration from it.
        Logger::d(TAG, std::string("the configuration cannot be read: ") + e.what());
        return nullptr;
    }
}

// Covers the single-player placements, the medium rectangle and the attribute count; the menu and
// multiplayer values are left out. An attribute count of 0 stands both for an empty list and for
// none.
std::string SmartAdModel::toString() const {
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    return "[SmartAdModel version=" + std::to_string(version) +
           ", qa=" + b(intranetEnvironmentIsQA) + ", bannerInGameSP=" + b(bannerActiveInGameSP) +
           "/" + std::to_string(bannerTimeInGameSP) + "s" + list(bannerTagsInGameSP) +
           ", fullIngame=" + b(fullBannerActive) + "/" + fullBannerType + "/" +
           std::to_string(fullBannerValue) + "/" + sizeText(fullBannerSize) + list(fullBannerTags) +
           ", matchStartSP=" + b(matchStartInterstitialActiveSP) + "/" +
           std::to_string(matchStartInterstitialProbabilitySP) + "%" +
           list(matchStartInterstitialTagsSP) + ", matchEndSP=" + b(matchEndInterstitialActiveSP) +
           "/" + std::to_string(matchEndInterstitialProbabilitySP) + "%" +
           list(matchEndInterstitialTagsSP) + ", mediumRect=" + b(mediumRectActive) + "/" +
           std::to_string(mediumRectProbability) + "%" + list(mediumRectTags) + ", attributes=" +
           std::to_string(
               parameters.bannerAttributeConfig ? parameters.bannerAttributeConfig->size() : 0) +
           "]";
}
