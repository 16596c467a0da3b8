/*
 * Stores whole files by name in one directory, which is resolved on first use and remembered in
 * dir_. Operations on a name go through pathOf(), which checks the name before joining it to the
 * directory; loadPath() takes a full path and has no such check. Reads report what went wrong as a
 * status with a reason. Writes build a complete temporary file, flush it, rename it over the
 * target and then sync the directory, in that order.
 */
#include "platform/runtime/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <random>

#include "platform/runtime/Console.h"

namespace runtime {

namespace {

constexpr const char* kOrganisation = "nuvaro";
constexpr const char* kApplication = "mahjong";

// The reason is taken from errno, so call this straight after the failing call, before another one
// can overwrite it.
void logFailure(const std::string& what, const std::filesystem::path& path) {
    Console::log("Storage", what + " " + path.string() + ": " + std::strerror(errno));
}

// write() may accept only part of the data: if it takes 4 of 10 bytes, the next round offers the 6
// from offset 4. Empty input succeeds without a write.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is recorded in the directory, so the directory needs its own fsync to make it last
// through a crash. Failure is ignored, as the rename has already taken effect.
void syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

/// ".tmp-<process>-<count>-<random>": two instances sharing the directory, or two writes of one
/// process, never write the same temporary file. O_EXCL catches what is left.
std::string uniqueTempSuffix() {
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t salt = [] {
        std::random_device rd;
        return (std::uint64_t{rd()} << 32) ^ rd();
    }();
    // The longest suffix is 63 characters (5 for the tag, 20 for the process, 20 for the count, 16
    // hex digits and two dashes) plus the terminator.
    char text[80];
    std::snprintf(text, sizeof text, ".tmp-%ld-%llu-%llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(++counter),
                  static_cast<unsigned long long>(salt));
    return text;
}

}  // namespace

Storage& Storage::instance() {
    static Storage storage;
    return storage;
}

const std::filesystem::path& Storage::directory() {
    // A directory that is already set is kept, so SDL is asked at most once per object.
    if (!dir_) {
        char* pref = SDL_GetPrefPath(kOrganisation, kApplication);
        if (pref != nullptr) {
            dir_ = std::filesystem::path(pref);
            SDL_free(pref);
        } else {
            dir_ = std::filesystem::temp_directory_path() / "mahjong-storage";
        }
    }
    // Repeated on each call, so a directory deleted while the program runs is made again. An error
    // is dropped here and shows up when a file is opened.
    std::error_code ec;
    std::filesystem::create_directories(*dir_, ec);
    return *dir_;
}

bool Storage::isSafeName(std::string_view name) {
    // Refusing a leading dot rules out "." and "..". A name such as "a..b" passes, since without a
    // separator it is still one component.
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::filesystem::path Storage::pathOf(std::string_view name) {
    if (!isSafeName(name)) {
        throw StorageNameError("refused storage name '" + std::string(name) + "'");
    }
    return directory() / std::string(name);
}

ReadResult Storage::loadPath(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadResult result;
    // Clears bytes already read, which keeps the rule that only Ok carries bytes. The explicit
    // move is needed because result is captured by reference and would otherwise be copied.
    auto fail = [&](ReadStatus status, std::string why) {
        result.status = status;
        result.error = std::move(why);
        result.bytes.clear();
        return std::move(result);
    };
    // O_NONBLOCK keeps the open from hanging on a pipe without a writer; the type check below then
    // refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return fail(ReadStatus::Missing, "no such file");
        return fail(ReadStatus::Unreadable, std::strerror(err));
    }
    // Closes the descriptor on every way out from here on, including an exception.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks apply to the very file being
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return fail(ReadStatus::Unreadable, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) {
        return fail(ReadStatus::Unreadable,
                    S_ISDIR(info.st_mode) ? "a directory is in its place" : "not a regular file");
    }
    // The sign is tested before the cast, which would turn a negative size into a huge one.
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return fail(ReadStatus::TooLarge, std::to_string(info.st_size) + " bytes, more than " +
                                              std::to_string(maxBytes) + " allowed");
    }
    try {
        result.bytes.resize(static_cast<std::size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        return fail(ReadStatus::Unreadable,
                    "no memory for " + std::to_string(info.st_size) + " bytes");
    }
    std::size_t done = 0;
    for (;;) {
        if (done == result.bytes.size()) {
            // The file may have grown since fstat: one more byte tells.
            std::uint8_t extra = 0;
            ssize_t n = ::read(fd, &extra, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return fail(ReadStatus::Unreadable, std::strerror(errno));
            if (n == 0) break;
            // With a limit of 100 and a file of 100 bytes at fstat, one more byte makes 101 and
            // the read is refused.
            if (result.bytes.size() + 1 > maxBytes) {
                return fail(ReadStatus::TooLarge,
                            "grew beyond " + std::to_string(maxBytes) + " bytes while being read");
            }
            result.bytes.push_back(extra);
            ++done;
            continue;
        }
        ssize_t n = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ReadStatus::Unreadable, std::strerror(errno));
        }
        if (n == 0) {
            result.bytes.resize(done);  // shrank since fstat
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    result.status = ReadStatus::Ok;
    return result;
}

ReadResult Storage::load(std::string_view name, std::size_t maxBytes) {
    auto path = pathOf(name);
    ReadResult result = loadPath(path, maxBytes);
    // Missing is left out of the log because it is an expected answer, such as before the first
    // save.
    if (result.status == ReadStatus::Unreadable || result.status == ReadStatus::TooLarge) {
        Console::log("Storage", "cannot read " + path.string() + ": " + result.error);
    }
    return result;
}

// Folds all failures into nullopt. A caller that must tell a missing file from an unreadable one,
// for instance before overwriting it, needs load().
std::optional<std::vector<std::uint8_t>> Storage::read(std::string_view name) {
    ReadResult result = load(name);
    if (!result.ok()) return std::nullopt;
    return std::move(result.bytes);
}

bool Storage::writeAtomic(std::string_view name, std::span<const std::uint8_t> bytes) {
    auto path = pathOf(name);
    auto temp = path;
    // The suffix keeps the temporary file in the target's directory, hence on the same file
    // system, which rename() needs.
    temp += uniqueTempSuffix();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        logFailure("cannot create", temp);
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) logFailure("cannot write", temp);
    // Closes even after a failed write, but reports a close error only if nothing failed earlier.
    if (::close(fd) != 0 && ok) {
        logFailure("cannot close", temp);
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        logFailure("cannot rename over", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(path.parent_path());
    return true;
}

bool Storage::exists(std::string_view name) {
    std::error_code ec;
    // A directory of that name does not count, and an error while looking gives false.
    return std::filesystem::is_regular_file(pathOf(name), ec);
}

bool Storage::remove(std::string_view name) {
    auto path = pathOf(name);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // Checks afterwards because the library's remove() returns false for a file that was never
    // there, which counts as success here.
    return !std::filesystem::exists(path, ec);
}

std::optional<std::string> Storage::moveAside(std::string_view name) {
    auto path = pathOf(name);
    std::error_code ec;
    for (int n = 0; n < 1000; ++n) {
        std::string aside = std::string(name) + ".bad" + (n == 0 ? "" : std::to_string(n));
        auto target = directory() / aside;
        // rename() would silently replace an existing file, so taken names are skipped: with
        // "x.bad" present, "x" becomes "x.bad1".
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(path, target, ec);
        if (ec) {
            Console::log("Storage", "cannot move aside " + path.string() + ": " + ec.message());
            return std::nullopt;
        }
        return aside;
    }
    return std::nullopt;
}

}  // namespace runtime
