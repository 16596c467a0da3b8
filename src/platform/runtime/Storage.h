#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {
struct PlatformState;
}

namespace runtime {

/// What reading a file found. Only Ok carries bytes.
enum class ReadStatus {
    Ok,
    /// No file of that name: it may be created.
    Missing,
    /// A file (or something else, such as a directory) is there but could not be read: it must
    /// be neither overwritten nor moved, or what it holds would be lost.
    Unreadable,
    /// The file is larger than any record the caller reads; it was not read.
    TooLarge,
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::vector<std::uint8_t> bytes;
    /// Why the file was not read, for the log; empty when it was.
    std::string error;

    bool ok() const { return status == ReadStatus::Ok; }
};

/// Raised for a file name that could leave the storage directory.
class StorageNameError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The application's private storage: one directory (SDL's preference path unless a test or
/// a tool sets another) holding plain files by name. Names are single path components of
/// letters, digits, '.', '_' and '-' that do not start with '.'; anything else is refused with
/// StorageNameError, so no name can reach outside the directory. Every write is whole and
/// atomic: the bytes go to a temporary file that is flushed to disk and then renamed over the
/// old file, so a crash leaves either the old file or the new one, never a mix.
class Storage {
public:
    static Storage& instance();

    /// The directory, created on first use.
    const std::filesystem::path& directory();

    static bool isSafeName(std::string_view name);

    /// Far above any record the game stores (a few kilobytes to a few hundred); a larger file is
    /// refused before it is read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    /// Reads the file whole, telling a missing file from one that cannot be read or is larger
    /// than `maxBytes`. Never throws for what it finds on disk (only StorageNameError for a name
    /// that is not a storage name).
    ReadResult load(std::string_view name, std::size_t maxBytes = kMaxFileBytes);
    /// The same for any path (a settings file named by the environment, say).
    static ReadResult loadPath(const std::filesystem::path& path,
                               std::size_t maxBytes = kMaxFileBytes);
    /// The file's bytes, or nullopt when it is missing, unreadable or too large.
    std::optional<std::vector<std::uint8_t>> read(std::string_view name);
    /// Replaces the file atomically, through a temporary file of a name no other write (of
    /// this process or another sharing the directory) uses. False (and a console line) when it
    /// could not be written; the old file is then untouched.
    bool writeAtomic(std::string_view name, std::span<const std::uint8_t> bytes);
    bool exists(std::string_view name);
    /// Deletes the file; true when it is gone afterwards.
    bool remove(std::string_view name);
    /// Renames the file to a new name beside it ("<name>.bad", "<name>.bad1", ...) so that it is
    /// kept for inspection but no longer read. Returns the new name, or nullopt.
    std::optional<std::string> moveAside(std::string_view name);

    std::filesystem::path pathOf(std::string_view name);

private:
    friend struct testsupport::PlatformState;

    std::optional<std::filesystem::path> dir_;
};

}  // namespace runtime
