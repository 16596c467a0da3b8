#pragma once

// JSON that comes from outside the program: server replies and the small files the program
// keeps or is given. Such a document is parsed with its nesting bounded (a deep one is refused
// whole, so nothing recursive ever walks an outside value of unknown depth), and its members
// are read with their type checked: a member of another type counts as missing. Nothing here
// throws for any input.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace codec {

/// Deeper than any document the program reads (the ad configuration nests ten levels).
constexpr int kMaxJsonDepth = 64;

/// The document, or none when the text is not JSON or nests more than `maxDepth` arrays and
/// objects inside each other.
std::optional<nlohmann::json> parseOutsideJson(std::string_view text, int maxDepth = kMaxJsonDepth);
std::optional<nlohmann::json> parseOutsideJson(std::istream& in, int maxDepth = kMaxJsonDepth);

/// An object's member; none when `object` is not an object or the member is missing or null.
const nlohmann::json* jsonMember(const nlohmann::json& object, std::string_view key);

/// Typed reads of an object's member: none when it is missing, null or of another type.
std::optional<bool> jsonBool(const nlohmann::json& object, std::string_view key);
std::optional<double> jsonNumber(const nlohmann::json& object, std::string_view key);
std::optional<std::string> jsonString(const nlohmann::json& object, std::string_view key);
/// A text or a number (a number in its shortest decimal form, whole numbers without a
/// fraction: 12 reads "12", 2.5 reads "2.5"); none for any other type.
std::optional<std::string> jsonText(const nlohmann::json& object, std::string_view key);
/// The same rule for a value itself.
std::optional<std::string> jsonTextOf(const nlohmann::json& value);

}  // namespace codec
