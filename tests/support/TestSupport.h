#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/Console.h"
#include "platform/runtime/Storage.h"
#include "support/PlatformState.h"

namespace testsupport {

/// Points the private storage at a fresh empty directory for the life of the object.
class TempStorage {
public:
    TempStorage() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("mahjong-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        testsupport::PlatformState::setStorageDirectory(dir_);
    }
    ~TempStorage() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

/// Makes every write to a file fail (EFBIG) while it lives, or until lift(): the file size
/// limit of the process is 0. Unlike a permission, it holds for root too.
class FailingWrites {
public:
    FailingWrites() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FailingWrites() { lift(); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    void lift() {
        if (lifted_) return;
        lifted_ = true;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
    bool lifted_ = false;
};

/// Collects console lines for the life of the object.
class ConsoleCapture {
public:
    ConsoleCapture() {
        testsupport::PlatformState::setConsoleSink(
            [this](std::string_view line) { lines.emplace_back(line); });
    }
    ~ConsoleCapture() { testsupport::PlatformState::setConsoleSink({}); }
    bool contains(std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

}  // namespace testsupport
