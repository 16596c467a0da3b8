/*
 * Fills one process-wide map of setting names to string lists from a JSON file and answers lookups
 * out of it. Loading empties the map first, so after a missing, unreadable or malformed file
 * lookups come back empty, not with older values. A single string is stored as a list of one, so
 * text(), host() and list() all read the same entries. Lookups do not trigger a load; load() or
 * loadFile() has to run first.
 */
#include "platform/runtime/Settings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/codec/OutsideJson.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Storage.h"

namespace runtime {

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

void Settings::load() {
    // A variable that is set but empty counts as unset.
    if (const char* file = std::getenv("MAHJONG_SETTINGS"); file != nullptr && *file != '\0') {
        loadFile(file);
        return;
    }
    loadFile(Storage::instance().directory() / "settings.json");
}

void Settings::loadFile(const std::filesystem::path& file) {
    values_.clear();
    ReadResult read = Storage::loadPath(file);
    // Having no file is a normal state, so it leaves no console line.
    if (read.status == ReadStatus::Missing) return;
    if (!read.ok()) {
        Console::log("Settings",
                     "cannot read " + file.string() + ": " + read.error + "; no settings");
        return;
    }
    const auto json = codec::parseOutsideJson(
        std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
    if (!json || !json->is_object()) {
        Console::log("Settings", file.filename().string() + " is not a JSON object; no settings");
        return;
    }
    for (const auto& [key, value] : json->items()) {
        std::vector<std::string> entries;
        if (value.is_string()) {
            entries.push_back(value.get<std::string>());
        } else if (value.is_array()) {
            for (const auto& item : value) {
                // Items of other types are dropped singly: ["a", 5, "b"] gives a and b.
                if (item.is_string()) entries.push_back(item.get<std::string>());
            }
        } else {
            continue;
        }
        values_[key] = std::move(entries);
    }
}

std::string Settings::text(const std::string& key) const {
    auto it = values_.find(key);
    // An empty JSON array is stored as an entry without strings, so front() needs the second test.
    return it == values_.end() || it->second.empty() ? std::string() : it->second.front();
}

std::string Settings::host(const std::string& key) const {
    std::string value = text(key);
    if (value.empty()) return value;
    while (!value.empty() && value.back() == '/') value.pop_back();
    // The search starts after the prefix, so the scheme's own slashes do not count; a port passes,
    // a path does not.
    for (const char* scheme : {"https://", "http://"}) {
        const std::string prefix = scheme;
        if (value.size() > prefix.size() && value.compare(0, prefix.size(), prefix) == 0 &&
            value.find_first_of("/?# ", prefix.size()) == std::string::npos) {
            return value;
        }
    }
    Console::log("Settings",
                 key + " is not a base address with http:// or https://; the service stays off");
    return {};
}

std::vector<std::string> Settings::list(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::vector<std::string>() : it->second;
}

}  // namespace runtime
