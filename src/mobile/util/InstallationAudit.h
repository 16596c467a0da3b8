#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Lifetime.h"

namespace testsupport {
struct AppState;
}

class SharedObjectStore;

namespace net {
struct HttpReply;
}

/// Reports the installation of the app to the maker's audit service: the moment of the first
/// start is kept in the store "audit", and every start sends one report until the service has
/// acknowledged one. The service's host is the setting "auditHost"; without it nothing is sent.
class InstallationAudit {
public:
    static constexpr const char* kPath = "/site/mobile/audit/installation/v3";

    /// The single instance, created on first use.
    static InstallationAudit& instance();
    /// Direct construction is refused: use instance().
    InstallationAudit();
    ~InstallationAudit();
    InstallationAudit(const InstallationAudit&) = delete;
    InstallationAudit& operator=(const InstallationAudit&) = delete;

    /// The work of one start; returns at once, the reply is handled when it arrives.
    void registerAppStartup(const std::string& appName);

private:
    friend struct testsupport::AppState;

    struct Token {};
    /// Where instance() keeps the instance.
    static std::unique_ptr<InstallationAudit>& single();
    explicit InstallationAudit(Token);

    struct Record {
        double installationDate = 0;
        bool installDataSent = false;
        int attemptNumber = 1;
    };

    void send();
    void onReply(const net::HttpReply& reply);
    void write();

    std::string appName_;
    std::unique_ptr<SharedObjectStore> store_;
    Record record_;
    bool requestInFlight_ = false;
    runtime::Lifetime lifetime_;  // for the request's reply
};
