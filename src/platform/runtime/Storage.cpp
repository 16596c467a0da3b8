#include "platform/runtime/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/runtime/Console.h"

namespace runtime {

namespace {

constexpr const char* kOrganisation = "nuvaro";
constexpr const char* kApplication = "mahjong";

void logFailure(const std::string& what, const std::filesystem::path& path) {
    Console::log("[Storage] " + what + " " + path.string() + ": " + std::strerror(errno));
}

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

void syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Storage& Storage::instance() {
    static Storage storage;
    return storage;
}

const std::filesystem::path& Storage::directory() {
    if (!dir_) {
        char* pref = SDL_GetPrefPath(kOrganisation, kApplication);
        if (pref != nullptr) {
            dir_ = std::filesystem::path(pref);
            SDL_free(pref);
        } else {
            dir_ = std::filesystem::temp_directory_path() / "mahjong-storage";
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(*dir_, ec);
    return *dir_;
}

void Storage::setDirectory(std::filesystem::path dir) { dir_ = std::move(dir); }

bool Storage::isSafeName(std::string_view name) {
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

std::optional<std::vector<std::uint8_t>> Storage::read(std::string_view name) {
    auto path = pathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
        logFailure("cannot read", path);
        return std::nullopt;
    }
    return bytes;
}

bool Storage::writeAtomic(std::string_view name, std::span<const std::uint8_t> bytes) {
    auto path = pathOf(name);
    auto temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        logFailure("cannot create", temp);
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) logFailure("cannot write", temp);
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
    return std::filesystem::is_regular_file(pathOf(name), ec);
}

bool Storage::remove(std::string_view name) {
    auto path = pathOf(name);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !std::filesystem::exists(path, ec);
}

std::optional<std::string> Storage::moveAside(std::string_view name) {
    auto path = pathOf(name);
    std::error_code ec;
    for (int n = 0; n < 1000; ++n) {
        std::string aside = std::string(name) + ".bad" + (n == 0 ? "" : std::to_string(n));
        auto target = directory() / aside;
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(path, target, ec);
        if (ec) {
            Console::log("[Storage] cannot move aside " + path.string() + ": " + ec.message());
            return std::nullopt;
        }
        return aside;
    }
    return std::nullopt;
}

}  // namespace runtime
