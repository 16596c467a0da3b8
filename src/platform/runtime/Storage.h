#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

/// Raised for a file name that could leave the storage directory.
class StorageNameError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The application's private storage: one directory (SDL's preference path unless a test or
/// the host sets another) holding plain files by name. Names are single path components of
/// letters, digits, '.', '_' and '-' that do not start with '.'; anything else is refused with
/// StorageNameError, so no name can reach outside the directory. Every write is whole and
/// atomic: the bytes go to a temporary file that is flushed to disk and then renamed over the
/// old file, so a crash leaves either the old file or the new one, never a mix.
class Storage {
public:
    static Storage& instance();

    /// The directory, created on first use.
    const std::filesystem::path& directory();
    void setDirectory(std::filesystem::path dir);

    static bool isSafeName(std::string_view name);

    /// The file's bytes, or nullopt when it is missing or cannot be read.
    std::optional<std::vector<std::uint8_t>> read(std::string_view name);
    /// Replaces the file atomically. False (and a console line) when it could not be written;
    /// the old file is then untouched.
    bool writeAtomic(std::string_view name, std::span<const std::uint8_t> bytes);
    bool exists(std::string_view name);
    /// Deletes the file; true when it is gone afterwards.
    bool remove(std::string_view name);
    /// Renames the file to a new name beside it ("<name>.bad", "<name>.bad1", ...) so that it is
    /// kept for inspection but no longer read. Returns the new name, or nullopt.
    std::optional<std::string> moveAside(std::string_view name);

    std::filesystem::path pathOf(std::string_view name);

private:
    std::optional<std::filesystem::path> dir_;
};

}  // namespace runtime
