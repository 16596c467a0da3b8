#pragma once

// Settings the program reads at start-up and never writes: account ids, keys and service host
// names. They live outside the code, in a JSON object of strings (and lists of strings): the
// file named by the environment variable MAHJONG_SETTINGS, else "settings.json" in the private
// storage directory. Every setting is empty by default, and a service whose host or key is
// empty stays off. Values are never logged: a malformed file is reported by its name only.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testsupport {
struct PlatformState;
}

namespace runtime {

class Settings {
public:
    static Settings& instance();

    /// Reads the settings file again (a missing file leaves every setting empty).
    void load();
    /// Reads a given file (tests).
    void loadFile(const std::filesystem::path& file);

    /// The setting's text ("" when unset; the first entry of a list).
    std::string text(const std::string& key) const;
    /// A service's host setting, in its one form: a base address with its scheme, http or
    /// https ("https://host.example"), given back without a trailing "/". Unset, or in any other
    /// form, it reads as "" and the service stays off (the key, never the value, is logged).
    std::string host(const std::string& key) const;
    /// The setting as a list (a single text gives a list of one; unset gives an empty list).
    std::vector<std::string> list(const std::string& key) const;

private:
    friend struct testsupport::PlatformState;

    std::map<std::string, std::vector<std::string>> values_;
};

}  // namespace runtime
