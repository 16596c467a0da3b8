#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Reads the text of a locale file: one "key = text" per line.
class LocaleBundleParser {
public:
    using Table = std::map<std::string, std::string>;

    /// Keys and texts of a whole file. A leading byte-order mark is skipped; lines without
    /// "=" (headers such as "#EN", blank lines) and lines with an empty key add nothing;
    /// blanks, tabs and a carriage return around key and text are trimmed; a second "="
    /// ends the text; a later line replaces an earlier one of the same key. With
    /// `useLinebreak` the two characters "\n" in a text become a line feed.
    static Table parse(std::string_view utf8, bool useLinebreak);

    /// The error message when `bytes` is not UTF-8, nothing when it is.
    static std::optional<std::string> utf8Error(std::string_view bytes);

private:
    static std::string_view trim(std::string_view s);
    static void addLine(Table& table, std::string_view line, bool useLinebreak);
};
