#include "platform/codec/OutsideJson.h"

#include <new>

#include "platform/runtime/NumberText.h"

namespace codec {

namespace {

using nlohmann::json;

/// Refuses every array or object that would open deeper than `maxDepth`. The parser itself
/// walks the text without recursion; the flag makes the refusal one of the whole document
/// rather than a quiet cut of its deep part.
struct DepthGuard {
    int maxDepth;
    bool tooDeep = false;
    bool operator()(int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start ||
             event == json::parse_event_t::array_start) &&
            depth >= maxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    }
};

template <class Input>
std::optional<json> parseGuarded(Input&& input, int maxDepth) {
    DepthGuard guard{maxDepth};
    json document;
    try {
        document = json::parse(
            std::forward<Input>(input),
            [&guard](int depth, json::parse_event_t event, json& value) {
                return guard(depth, event, value);
            },
            /*allow_exceptions=*/false);
    } catch (const std::bad_alloc&) {
        return std::nullopt;  // a document too large for memory is as unusable as a broken one
    }
    if (guard.tooDeep || document.is_discarded()) return std::nullopt;
    return document;
}

}  // namespace

std::optional<json> parseOutsideJson(std::string_view text, int maxDepth) {
    return parseGuarded(text, maxDepth);
}

std::optional<json> parseOutsideJson(std::istream& in, int maxDepth) {
    return parseGuarded(in, maxDepth);
}

const json* jsonMember(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

std::optional<bool> jsonBool(const json& object, std::string_view key) {
    const json* v = jsonMember(object, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<double> jsonNumber(const json& object, std::string_view key) {
    const json* v = jsonMember(object, key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<std::string> jsonString(const json& object, std::string_view key) {
    const json* v = jsonMember(object, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<std::string> jsonTextOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return runtime::numberText(value.get<double>());
    return std::nullopt;
}

std::optional<std::string> jsonText(const json& object, std::string_view key) {
    const json* v = jsonMember(object, key);
    return v ? jsonTextOf(*v) : std::nullopt;
}

}  // namespace codec
